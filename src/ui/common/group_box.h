#pragma once

#include <QString>

class QGroupBox;
class QLayout;
class QWidget;

namespace sonalyne {

// A group box with a bold caption whose contents keep the normal font; the
// contents are laid out by `layout`. The caption is shown with a space on
// either side (" Options: "), as the designed captions are; translators
// see the words alone.
QGroupBox* MakeGroupBox(const char* objectName, const QString& caption, QLayout* layout, QWidget* parent);

// Keeps a dialog at its size (grown to what its contents need) so it cannot
// be resized: the dialogs have a single border.
void FixDialogSize(QWidget& dialog);

}  // namespace sonalyne
