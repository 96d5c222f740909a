#pragma once

#include <QLabel>
#include <QSlider>

namespace sonalyne {

// The time display of the playback panel: a sunken panel that can be
// clicked, or reached with Tab and pressed with Space or Enter. Tag 0 shows
// the elapsed time, 1 the remaining time.
class TPositionPanel : public QLabel {
  Q_OBJECT

 public:
  explicit TPositionPanel(QWidget* parent);
  int Tag = 0;

 signals:
  void Clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// The position bar. Tag is 1 while the program itself moves it, so that its
// change handler can tell a move by the user from one by the program. A
// click beside the handle jumps to the point clicked (not a page towards it),
// and the handle can be dragged on from there.
class TPositionTrackBar : public QSlider {
  Q_OBJECT

 public:
  explicit TPositionTrackBar(QWidget* parent);
  int Tag = 0;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace sonalyne
