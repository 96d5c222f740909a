#pragma once

#include <QLabel>

namespace sonalyne {

// A label that acts as a link: drawn in the link colour with a hand pointer,
// underlined while the pointer is over it, and clicked with the left button.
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
};

}  // namespace sonalyne
