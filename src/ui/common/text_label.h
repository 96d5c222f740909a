#pragma once

#include <QLabel>

namespace sonalyne {

// A wrapping label that shows its text as it is: file names and counts may
// contain characters that rich text would interpret.
QLabel* MakeTextLabel(const char* objectName, const QString& text, QWidget* parent);

}  // namespace sonalyne
