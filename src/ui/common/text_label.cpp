/*
 * Builds a named, word-wrapped label that shows its text literally, never as rich text; the parent
 * owns it.
 */
#include "ui/common/text_label.h"

namespace sonalyne {

QLabel* MakeTextLabel(const char* objectName, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(objectName));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

}  // namespace sonalyne
