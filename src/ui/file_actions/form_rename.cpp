/*
 * Builds the rename dialog: an edit preset to the current name, a note shown only for a name not
 * shown exactly, a problem line, and OK and Cancel. Each edit reruns NewNameProblem. Its message
 * fills the problem line, and OK is enabled only when that message is empty.
 */
#include "ui/file_actions/form_rename.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/file_actions/rename_file.h"

namespace sonalyne {

TFormRename::TFormRename(QWidget* parent, const QString& currentName, bool shownExactly) : QDialog(parent) {
  setObjectName(QStringLiteral("FormRename"));
  setWindowTitle(tr("Rename"));
  auto* layout = new QVBoxLayout(this);
  auto* caption = new QLabel(tr("&New name:"), this);
  layout->addWidget(caption);
  EditNewName = new QLineEdit(currentName, this);
  EditNewName->setObjectName(QStringLiteral("EditNewName"));
  caption->setBuddy(EditNewName);
  layout->addWidget(EditNewName);
  //: %1 is the sign that stands for bytes that cannot be shown.
  LabelInexactName =
      new QLabel(tr("The current name is not valid UTF-8: %1 stands for bytes that cannot be shown. "
                    "Leaving the name as it is renames nothing.")
                     .arg(QChar(0xFFFD)),
                 this);
  LabelInexactName->setObjectName(QStringLiteral("LabelInexactName"));
  LabelInexactName->setWordWrap(true);
  LabelInexactName->setVisible(!shownExactly);
  layout->addWidget(LabelInexactName);
  LabelProblem = new QLabel(this);
  LabelProblem->setObjectName(QStringLiteral("LabelProblem"));
  LabelProblem->setTextFormat(Qt::PlainText);
  layout->addWidget(LabelProblem);
  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(Buttons);
  connect(EditNewName, &QLineEdit::textChanged, this, &TFormRename::EditNewNameChange);
  resize(420, sizeHint().height());

  // The name without its extension is what is usually changed.
  const qsizetype dot = currentName.lastIndexOf(QLatin1Char('.'));
  // Example: for "song.mp3" only "song" is selected. A name such as ".hidden" or one without a dot
  // selects everything, since the dot must lie past index 0.
  if (dot > 0)
    EditNewName->setSelection(0, static_cast<int>(dot));
  else
    EditNewName->selectAll();
  // Run once by hand, because setting the text and the selection fires no textChanged here.
  // Without this call an invalid starting name, such as an empty one, would leave OK enabled.
  EditNewNameChange();
}

QString TFormRename::NewName() const {
  return EditNewName->text();
}

void TFormRename::EditNewNameChange() {
  const QString problem = NewNameProblem(EditNewName->text());
  LabelProblem->setText(problem);
  Buttons->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}

}  // namespace sonalyne
