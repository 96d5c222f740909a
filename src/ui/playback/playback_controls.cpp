#include "ui/playback/playback_controls.h"

#include <QMouseEvent>

namespace sonalyne {

TPositionPanel::TPositionPanel(QWidget* parent) : QLabel(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setAlignment(Qt::AlignCenter);
  setTextFormat(Qt::PlainText);
}

void TPositionPanel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
}

TPositionTrackBar::TPositionTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

}  // namespace sonalyne
