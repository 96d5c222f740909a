#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace sonalyne {

// Asks for the new name of a file, in its own folder. OK stays disabled
// while the name could not be a file name. A current name that cannot be
// shown exactly (not valid UTF-8) is shown as near as text allows, with a
// note that leaving it unchanged renames nothing.
class TFormRename : public QDialog {
  Q_OBJECT

 public:
  TFormRename(QWidget* parent, const QString& currentName, bool shownExactly = true);

  QString NewName() const;

  QLineEdit* EditNewName;
  QLabel* LabelProblem;
  QLabel* LabelInexactName;  // shown only for a name that cannot be shown exactly
  QDialogButtonBox* Buttons;

 private:
  void EditNewNameChange();
};

}  // namespace sonalyne
