/*
 * Shows the last entry of the debug file, which is the file being decoded when debug mode last
 * crashed, and offers links to open that file, show its folder, or move it to the trash. The
 * constructor reads the entry once into FFileName, and each link's handler then acts on that path.
 * Each handler is reached through GuardSlot under its own name. Moving the file to the trash also
 * deletes the debug file, so the reminder stops; a failed move keeps both. OK only accepts the
 * dialog.
 */
#include "ui/location/form_dialog_debug_load.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <system_error>

#include "search/workers/debug_file.h"
#include "ui/common/desktop_open.h"
#include "ui/common/display_scaling.h"
#include "ui/common/display_text.h"
#include "ui/common/group_box.h"
#include "ui/common/link_label.h"
#include "ui/common/message_service.h"
#include "ui/common/slot_guard.h"
#include "ui/common/text_label.h"
#include "ui/file_actions/trash.h"

namespace sonalyne {
namespace {

// The size the form was laid out at; the constructor scales it for the display and then fixes it.
constexpr int kDesignedWidth = 402;
constexpr int kDesignedHeight = 324;

}  // namespace

TFormDialogDebugLoad::TFormDialogDebugLoad(QWidget* parent, std::filesystem::path debugFile)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      FDebugFile(std::move(debugFile)),
      FFileName(ReadLastDebugEntry(FDebugFile)) {
  setObjectName(QStringLiteral("FormDialogDebugLoad"));
  setWindowTitle(tr("Reminder"));

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  const int iconSize = 48;
  Image1->setPixmap(
      QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(iconSize, iconSize));
  Image1->setFixedSize(iconSize, iconSize);
  Image1->setAccessibleName(tr("Information"));
  // The designed texts start with two spaces, which indent them.
  const QString indent = QStringLiteral("  ");
  LabelDays = MakeTextLabel(
      "LabelDays",
      indent +
          tr("Last time debug mode was used and the application crashed when processing the following file:"),
      this);
  LabelFileName = MakeTextLabel("LabelFileName", PathToDisplay(FFileName), this);
  Label2 = MakeTextLabel("Label2",
                         indent + tr("Please remove this file from the folder structure where searching for "
                                     "duplicate audio files and run the scan again!"),
                         this);
  LabelLinkOpenFile = new TLinkLabel("LabelLinkOpenFile",
                                     tr("Open this audio file with the system default application"), this);
  LabelOpenFolder =
      new TLinkLabel("LabelOpenFolder", tr("Show the folder where this audio file is located"), this);
  LabelDelete = new TLinkLabel("LabelDelete", tr("Delete this audio file..."), this);

  auto* texts = new QVBoxLayout;
  // The texts stack in this order beside the icon, which keeps to the top.
  for (QWidget* widget : std::initializer_list<QWidget*>{LabelDays, LabelFileName, Label2, LabelLinkOpenFile,
                                                         LabelOpenFolder, LabelDelete})
    texts->addWidget(widget);
  auto* information = new QHBoxLayout;
  information->addWidget(Image1, 0, Qt::AlignTop);
  information->addLayout(texts, 1);

  ButtonOK = new QPushButton(tr("OK"), this);
  ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
  ButtonOK->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ButtonOK);

  auto* dialog = new QVBoxLayout(this);
  dialog->addWidget(MakeGroupBox("GroupBoxInformation", tr("Information:"), information, this));
  dialog->addLayout(buttons);

  // Each link runs its handler through GuardSlot under the handler's name.
  connect(LabelLinkOpenFile, &TLinkLabel::clicked, this,
          [this] { GuardSlot(this, "LabelLinkOpenFileClick", [this] { LabelLinkOpenFileClick(); }); });
  connect(LabelOpenFolder, &TLinkLabel::clicked, this,
          [this] { GuardSlot(this, "LabelOpenFolderClick", [this] { LabelOpenFolderClick(); }); });
  connect(LabelDelete, &TLinkLabel::clicked, this,
          [this] { GuardSlot(this, "LabelDeleteClick", [this] { LabelDeleteClick(); }); });
  connect(ButtonOK, &QPushButton::clicked, this,
          [this] { GuardSlot(this, "ButtonOKClick", [this] { ButtonOKClick(); }); });

  // The form is resized to the designed size first because scaling starts from it, and the scaled
  // size is then fixed.
  resize(kDesignedWidth, kDesignedHeight);
  ScaleFormForDisplay(*this, QSize(kDesignedWidth, kDesignedHeight), DisplayScaling());
  FixDialogSize(*this);
}

void TFormDialogDebugLoad::LabelLinkOpenFileClick() {
  OpenWithDesktop(FFileName);
}

void TFormDialogDebugLoad::LabelOpenFolderClick() {
  // Hands the desktop the folder part of the path rather than the file itself.
  OpenWithDesktop(FolderPart(FFileName));
}

void TFormDialogDebugLoad::LabelDeleteClick() {
  // Like every other removal of the program, the file goes to the trash, from
  // where it can be restored.
  const QString question = tr("Are you sure you want to move the following file to the trash?") +
                           QStringLiteral("\r\n") + PathToDisplay(FFileName);
  // Cancel is the default answer, so anything but an explicit Yes leaves both the file and the
  // debug file untouched.
  if (TMessageService::Question(this, question, QMessageBox::Yes | QMessageBox::Cancel,
                                QMessageBox::Cancel) != QMessageBox::Yes)
    return;
  // Failed is the only outcome that keeps the debug file; Moved and Missing both go on to delete
  // it.
  const TTrashOutcome outcome = MoveFileToTrash(FFileName);
  if (outcome.Kind == TTrashOutcome::TKind::Failed) {
    // The debug file stays, so the report comes again at the next start.
    TMessageService::Error(this, tr("The file could not be moved to the trash:") + QStringLiteral("\r\n") +
                                     PathToDisplay(FFileName) + QStringLiteral("\r\n") + outcome.Reason);
    return;
  }
  // A file that is already gone needs no more reminding either.
  std::error_code error;
  // The error_code overload reports failure instead of throwing, and removing a debug file that is
  // already gone is not an error for std::filesystem::remove.
  std::filesystem::remove(FDebugFile, error);
  if (error)
    TMessageService::Error(this, tr("The debug file could not be deleted:") + QStringLiteral("\r\n") +
                                     PathToDisplay(FDebugFile) + "\r\n" + ToQString(error.message()));
}

void TFormDialogDebugLoad::ButtonOKClick() {
  // Only closes the dialog as accepted; the debug file is kept.
  accept();
}

}  // namespace sonalyne
