#pragma once

#include <QLabel>
#include <QStyledItemDelegate>

namespace sonalyne {

// A one-line label that shows a text too long for it with its middle left
// out ("/home/me/Mu…/Album/"), so the start and the end of a path stay in
// view; text() stays the whole text.
class TElidedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TElidedLabel(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Cells of a list column drawn the same way.
class TElideMiddleDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace sonalyne
