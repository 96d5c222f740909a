/*
 * Asks the widget's style to draw its focus-rectangle primitive, inset one pixel on each side,
 * only while the widget has focus.
 */
#include "ui/common/focus_frame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace sonalyne {

void DrawFocusFrame(const QWidget& widget, QPainter& painter) {
  if (!widget.hasFocus()) return;
  QStyleOptionFocusRect option;
  option.initFrom(&widget);
  option.rect = widget.rect().adjusted(1, 1, -1, -1);
  option.backgroundColor = widget.palette().color(widget.backgroundRole());
  widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
}

}  // namespace sonalyne
