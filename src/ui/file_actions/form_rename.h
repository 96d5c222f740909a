#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace sonalyne {

// Asks for the new name of a file, in its own folder. OK stays disabled
// while the name could not be a file name.
class TFormRename : public QDialog {
  Q_OBJECT

 public:
  TFormRename(QWidget* parent, const QString& currentName);

  QString NewName() const;

  QLineEdit* EditNewName;
  QLabel* LabelProblem;
  QDialogButtonBox* Buttons;

 private:
  void EditNewNameChange();
};

}  // namespace sonalyne
