#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QStyledItemDelegate>

namespace sonalyne {

// Item data of a rating cell: its value in half stars, 1 to 10. The cell's
// text keeps the same value as star characters.
inline constexpr int kHalfStarsRole = Qt::UserRole + 1;

// Draws rating cells as five stars, filled in half-star steps; every other
// cell as usual.
class TStarDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// A five-pointed star filling a square, its first point up.
QPainterPath StarPath(const QRectF& square);

}  // namespace sonalyne
