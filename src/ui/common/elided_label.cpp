/*
 * Draws a label's text elided in the middle to the width of its contents rectangle, and gives list
 * cells the same elision through a delegate that changes only the style option's elide mode.
 */
#include "ui/common/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace sonalyne {

TElidedLabel::TElidedLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
}

void TElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = contentsRect();
  const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
  style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                        foregroundRole());
}

void TElideMiddleDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  option->textElideMode = Qt::ElideMiddle;
}

}  // namespace sonalyne
