#pragma once

#include <QLabel>

namespace sonalyne {

// A label that acts as a link: drawn in the link colour with a hand pointer,
// underlined while the pointer is over it, and clicked with the left button.
// It is reached with Tab and followed with Space or Enter (its focus frame
// shows), and screen readers know it as a link named by its text.
class TLinkLabel : public QLabel {
  Q_OBJECT

 public:
  TLinkLabel(const char* objectName, const QString& text, QWidget* parent);

  void LabelHint1LinkMouseEnter();
  void LabelHint1LinkMouseLeave();

 signals:
  void clicked();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace sonalyne
