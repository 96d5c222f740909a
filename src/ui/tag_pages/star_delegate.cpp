/*
 * Paints item-view cells that carry a positive half-star count as a row of five outlined stars,
 * filling whole stars and at most one left half. Cells without such a count are handed to the base
 * delegate unchanged. StarPath builds the outline for one square. paint lays five squares side by
 * side at a size taken from the row height. sizeHint widens the cell so five stars of the largest
 * size fit.
 */
#include "ui/tag_pages/star_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QtMath>
#include <algorithm>

namespace sonalyne {
namespace {

constexpr int kStars = 5;
constexpr int kMaxStarSize = 16;
constexpr int kStarGap = 2;
// The inner corners' distance from the centre, relative to the points'.
constexpr double kInnerRadius = 0.4;

// Leaves two pixels above and below the stars, then clamps to 8..16: a 20-pixel row gives 16, a
// 10-pixel row gives 8 rather than 6, and a 30-pixel row stays at 16.
int StarSize(const QStyleOptionViewItem& option) {
  return std::clamp(option.rect.height() - 4, 8, kMaxStarSize);
}

}  // namespace

QPainterPath StarPath(const QRectF& square) {
  const QPointF centre = square.center();
  const double outer = std::min(square.width(), square.height()) / 2.0;
  QPainterPath path;
  for (int corner = 0; corner < 2 * kStars; ++corner) {
    const double radius = corner % 2 == 0 ? outer : outer * kInnerRadius;
    // Corners alternate between a point and an inner corner, each turned π/5 from the one before,
    // so ten corners close the star; corner 0 sits at −90°, which is straight up because screen y
    // grows downward.
    const double angle = -M_PI / 2.0 + corner * M_PI / kStars;
    const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    if (corner == 0)
      path.moveTo(point);
    else
      path.lineTo(point);
  }
  path.closeSubpath();
  return path;
}

void TStarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
  // Counts above 10 draw five full stars; negative or missing data clamps to 0 and takes the
  // ordinary painting path.
  const int halfStars = std::clamp(index.data(kHalfStarsRole).toInt(), 0, 2 * kStars);
  if (halfStars == 0) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // Background and selection as any cell, without the text.
  QStyleOptionViewItem cell(option);
  initStyleOption(&cell, index);
  // The text holds the same rating as star characters, so it is cleared to keep the style from
  // painting it under the drawn stars.
  cell.text.clear();
  const QStyle* style = cell.widget != nullptr ? cell.widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

  const bool selected = (option.state & QStyle::State_Selected) != 0;
  const QColor line =
      selected ? option.palette.color(QPalette::HighlightedText) : option.palette.color(QPalette::Text);
  const int size = StarSize(option);
  const int top = option.rect.top() + (option.rect.height() - size) / 2;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(line, 1.0));
  for (int star = 0; star < kStars; ++star) {
    const QRectF square(option.rect.left() + 4 + star * (size + kStarGap), top, size, size);
    const QPainterPath path = StarPath(square);
    // For halfStars 7: stars 0 to 2 get 7, 5 and 3 and are filled whole, star 3 gets 1 and is
    // filled on its left half, and star 4 gets −1 and stays an outline.
    const int filled = halfStars - 2 * star;  // 2 or more: whole, 1: left half
    if (filled > 0) {
      painter->save();
      // The clip limits only the fill; the inner restore removes it again, so the outline drawn
      // below is always the whole star.
      if (filled == 1) painter->setClipRect(QRectF(square.left(), square.top(), square.width() / 2, size));
      painter->fillPath(path, line);
      painter->restore();
    }
    painter->drawPath(path);
  }
  painter->restore();
}

QSize TStarDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QSize text = QStyledItemDelegate::sizeHint(option, index);
  if (index.data(kHalfStarsRole).toInt() <= 0) return text;
  // Uses the largest star size rather than the row's, so the width always fits: 8 + 5 × (16 + 2) =
  // 98 pixels, which also covers the 4-pixel left offset used in paint.
  return QSize(std::max(text.width(), 8 + kStars * (kMaxStarSize + kStarGap)), text.height());
}

}  // namespace sonalyne
