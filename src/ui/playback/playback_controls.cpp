/*
 * Two controls of the playback panel. The first is a label that emits Clicked when the left button
 * is released inside it, or when Space or Enter is pressed while it has focus. The second is a
 * slider: a press beside its handle jumps straight to the pointer, and then normal dragging takes
 * over.
 */
#include "ui/playback/playback_controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include "ui/common/focus_frame.h"

namespace sonalyne {

TPositionPanel::TPositionPanel(QWidget* parent) : QLabel(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setAlignment(Qt::AlignCenter);
  setTextFormat(Qt::PlainText);
  // Strong focus lets Tab reach the panel, which the key handling below needs.
  setFocusPolicy(Qt::StrongFocus);
}

void TPositionPanel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Only unmodified keys count. Key_Enter is the keypad key and Key_Return the main one.
  if (event->modifiers() == Qt::NoModifier &&
      (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    emit Clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

void TPositionPanel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  QPainter painter(this);
  DrawFocusFrame(*this, painter);
}

void TPositionPanel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // A press that is dragged off the label and released outside it emits nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
}

TPositionTrackBar::TPositionTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void TPositionTrackBar::mousePressEvent(QMouseEvent* event) {
  // An empty range has no position to jump to, so the slider's own handling is used.
  if (event->button() != Qt::LeftButton || maximum() <= minimum()) {
    QSlider::mousePressEvent(event);
    return;
  }
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
  const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
  const QPoint point = event->position().toPoint();
  if (!handle.contains(point)) {
    // The handle's centre goes under the pointer, within the groove.
    const int span = groove.width() - handle.width();
    // Example: a groove at x 10 that is 210 wide, with a handle 10 wide, gives a span of 200. A
    // click at x 115 gives an offset of 100, half the span, so a 0..1000 range goes to 500.
    const int offset = point.x() - groove.x() - handle.width() / 2;
    setValue(QStyle::sliderValueFromPosition(minimum(), maximum(), offset, span, option.upsideDown));
  }
  // With the handle under the pointer, the press grabs it for dragging.
  QSlider::mousePressEvent(event);
}

}  // namespace sonalyne
