#include "ui/common/link_label.h"

#include <QMouseEvent>

namespace sonalyne {

TLinkLabel::TLinkLabel(const char* objectName, const QString& text, QWidget* parent) : QLabel(text, parent) {
  setObjectName(QString::fromLatin1(objectName));
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  setForegroundRole(QPalette::Link);
}

void TLinkLabel::LabelHint1LinkMouseEnter() {
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
}

void TLinkLabel::LabelHint1LinkMouseLeave() {
  QFont plain = font();
  plain.setUnderline(false);
  setFont(plain);
}

void TLinkLabel::enterEvent(QEnterEvent* event) {
  LabelHint1LinkMouseEnter();
  QLabel::enterEvent(event);
}

void TLinkLabel::leaveEvent(QEvent* event) {
  LabelHint1LinkMouseLeave();
  QLabel::leaveEvent(event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  QLabel::mouseReleaseEvent(event);
}

}  // namespace sonalyne
