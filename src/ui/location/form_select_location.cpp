/*
 * Builds the dialog that picks where to search: four exclusive radio choices, a folder box with a
 * picker button, and a debug-mode check with its explanation. Every radio toggle goes to
 * RadioButtonMyDocumentsClick, which enables the folder box and its button only while the folder
 * choice is checked. The constructor and showEvent also call it. The picker opens at
 * FolderToStartIn and stores each chosen folder in FLastChosenFolder. Start accepts the dialog and
 * Cancel rejects it.
 */
#include "ui/location/form_select_location.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "platform/settings/settings_folder.h"
#include "ui/common/display_scaling.h"
#include "ui/common/display_text.h"
#include "ui/common/group_box.h"
#include "ui/common/icons.h"
#include "ui/common/message_service.h"
#include "ui/common/slot_guard.h"

namespace sonalyne {
namespace {

// Designed size; the constructor scales it for the display, then fixes it.
constexpr int kDesignedWidth = 624;
constexpr int kDesignedHeight = 256;

QRadioButton* MakeRadioButton(const char* name, const QString& text, QWidget* parent) {
  auto* button = new QRadioButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

TFormSelectLocation::TFormSelectLocation(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormSelectLocation"));
  setWindowTitle(tr("Location to search"));

  ImageIcon = new QLabel(this);
  ImageIcon->setObjectName(QStringLiteral("ImageIcon"));
  const int iconSize = 48;
  ImageIcon->setPixmap(ApplicationIcon().pixmap(iconSize, iconSize));
  ImageIcon->setFixedSize(iconSize, iconSize);
  ImageIcon->setAccessibleName(QStringLiteral("Sonalyne"));
  Label1 = new QLabel(tr("Please select a location to search:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));

  //: The user's music folder (XDG_MUSIC_DIR).
  RadioButtonMyMusic = MakeRadioButton("RadioButtonMyMusic", tr("My Music"), this);
  //: The user's documents folder (XDG_DOCUMENTS_DIR).
  RadioButtonMyDocuments = MakeRadioButton("RadioButtonMyDocuments", tr("My Documents"), this);
  RadioButtonWholeComputer = MakeRadioButton("RadioButtonWholeComputer", tr("Whole computer"), this);
  RadioButtonFolder = MakeRadioButton("RadioButtonFolder", tr("Specified folder and its subfolders:"), this);
  // Music is checked first, so the group starts with one choice; a QButtonGroup is exclusive by
  // default, so checking one button unchecks the others.
  RadioButtonMyMusic->setChecked(true);
  auto* group = new QButtonGroup(this);
  for (QRadioButton* button :
       {RadioButtonMyMusic, RadioButtonMyDocuments, RadioButtonWholeComputer, RadioButtonFolder})
    group->addButton(button);

  // The box starts at the root folder and is enabled only while the folder choice is checked.
  EditFolder = new QLineEdit(QStringLiteral("/"), this);
  EditFolder->setObjectName(QStringLiteral("EditFolder"));
  EditFolder->setAccessibleName(tr("Folder to search"));
  ButtonSelectFolder = new QPushButton(QStringLiteral("..."), this);
  ButtonSelectFolder->setObjectName(QStringLiteral("ButtonSelectFolder"));
  ButtonSelectFolder->setAccessibleName(tr("Choose the folder to search"));
  ButtonSelectFolder->setToolTip(ButtonSelectFolder->accessibleName());
  // With auto-default off, Enter triggers Start even while this button has focus.
  ButtonSelectFolder->setAutoDefault(false);
  ButtonSelectFolder->setMaximumWidth(32);

  auto* folder = new QHBoxLayout;
  folder->addWidget(EditFolder);
  folder->addWidget(ButtonSelectFolder);
  auto* options = new QVBoxLayout;
  options->addWidget(RadioButtonMyMusic);
  options->addWidget(RadioButtonMyDocuments);
  options->addWidget(RadioButtonWholeComputer);
  options->addWidget(RadioButtonFolder);
  options->addLayout(folder);

  CheckBoxDebugMode = new QCheckBox(tr("Debug mode"), this);
  CheckBoxDebugMode->setObjectName(QStringLiteral("CheckBoxDebugMode"));
  const QString debugHint =
      tr("If the audio load process stage crashes activate debug mode and run the scan again. After the "
         "crash, the next time the application is started, it will report the audio file that caused "
         "the crash. In debug mode only a single loading thread is used so it's much slower, only use "
         "this option when needed.");
  // The same hint serves as the checkbox's accessible description and as the visible label beside
  // it.
  CheckBoxDebugMode->setAccessibleDescription(debugHint);
  // The designed text starts with two spaces, which set it apart from the box.
  Label2 = new QLabel(QStringLiteral("  ") + debugHint, this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  auto* debug = new QHBoxLayout;
  debug->addWidget(CheckBoxDebugMode, 0, Qt::AlignTop);
  debug->addWidget(Label2, 1);

  //: Starts the search.
  Button2 = new QPushButton(tr("Start"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setDefault(true);
  Button1 = new QPushButton(tr("Cancel"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button2);
  buttons->addWidget(Button1);

  auto* right = new QVBoxLayout;
  right->addWidget(Label1);
  right->addWidget(MakeGroupBox("GroupBoxOptions", tr("Options:"), options, this));
  right->addLayout(debug);
  right->addStretch();
  right->addLayout(buttons);
  auto* dialog = new QHBoxLayout(this);
  dialog->addWidget(ImageIcon, 0, Qt::AlignTop);
  dialog->addLayout(right, 1);

  // A change of choice emits toggled twice, once for the button going off and once for the one
  // going on; the handler reads only the folder button's state, so both calls leave the same
  // result.
  for (QRadioButton* button :
       {RadioButtonMyMusic, RadioButtonMyDocuments, RadioButtonWholeComputer, RadioButtonFolder})
    connect(button, &QRadioButton::toggled, this, [this] {
      GuardSlot(this, "RadioButtonMyDocumentsClick", [this] { RadioButtonMyDocumentsClick(); });
    });
  connect(ButtonSelectFolder, &QPushButton::clicked, this,
          [this] { GuardSlot(this, "ButtonSelectFolderClick", [this] { ButtonSelectFolderClick(); }); });
  // Start and Cancel close the window with their results; Escape is Cancel.
  connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

  resize(kDesignedWidth, kDesignedHeight);
  ScaleFormForDisplay(*this, QSize(kDesignedWidth, kDesignedHeight), DisplayScaling());
  FixDialogSize(*this);
  // Sets the starting enabled state: with Music checked, the folder box and its button start
  // disabled.
  RadioButtonMyDocumentsClick();
}

void TFormSelectLocation::RadioButtonMyDocumentsClick() {
  const bool folder = RadioButtonFolder->isChecked();
  EditFolder->setEnabled(folder);
  ButtonSelectFolder->setEnabled(folder);
}

void TFormSelectLocation::ButtonSelectFolderClick() {
  // An empty result leaves the box and the remembered folder as they were.
  const QString chosen = TMessageService::ChooseFolder(this, FolderToStartIn());
  if (chosen.isEmpty()) return;
  EditFolder->setText(chosen);
  // Remembered so the next picker can open here if the box later holds no usable folder.
  FLastChosenFolder = chosen;
}

QString TFormSelectLocation::FolderToStartIn() const {
  // The folder in the box, or the nearest folder above it that is still
  // there (a typed path may name one that is not), else the last folder
  // chosen, else the home folder.
  std::error_code error;
  std::filesystem::path folder = PathFromDisplay(EditFolder->text());
  // Climbs toward the root until a folder exists, stopping at the root, whose parent is itself;
  // with only /music present, "/music/gone/x" yields "/music". Relative text skips this loop and
  // the check below.
  while (folder.is_absolute() && !std::filesystem::is_directory(folder, error) &&
         folder != folder.parent_path())
    folder = folder.parent_path();
  // Example: "/nosuch/dir" climbs to "/", which the box does not hold, so the picker opens at the
  // last chosen folder or home; a box holding "/" opens at "/".
  if (folder.is_absolute() && std::filesystem::is_directory(folder, error)) {
    // "/" only counts when it is what the box holds.
    if (folder != folder.root_path() || PathFromDisplay(EditFolder->text()) == folder.root_path())
      return PathToDisplay(folder);
  }
  // The remembered folder is checked again, since it may have been removed after it was chosen.
  if (!FLastChosenFolder.isEmpty() &&
      std::filesystem::is_directory(PathFromDisplay(FLastChosenFolder), error))
    return FLastChosenFolder;
  return PathToDisplay(HomeFolder());
}

void TFormSelectLocation::showEvent(QShowEvent* event) {
  // Re-syncs the folder box's enabled state each time the dialog shows, since the choice may have
  // been set while it was hidden.
  GuardSlot(this, "FormShow", [this] { RadioButtonMyDocumentsClick(); });
  QDialog::showEvent(event);
}

}  // namespace sonalyne
