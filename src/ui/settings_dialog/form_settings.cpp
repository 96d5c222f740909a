/*
 * The settings dialog, built in code as four tab pages. The constructor builds the widgets,
 * connects their signals, fills the file-type list and then loads the settings file. LoadSettings
 * reads the file and ShowSettings puts the values into the controls and refreshes the labels and
 * enabled states that depend on them. CurrentSettings reads the controls back, and SaveSettings
 * writes them, the protected folders and the update addresses to the file in one update. OK saves,
 * while Cancel and Escape reload the file so the controls match the last save. File-type flags are
 * matched to list rows by index, so they follow the sorted row order.
 */
#include "ui/settings_dialog/form_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <string>

#include "platform/settings/ini_file.h"
#include "platform/settings/settings_folder.h"
#include "search/cache/fingerprint_cache.h"
#include "search/cleanup/protected_folders.h"
#include "search/text/search_texts.h"
#include "ui/albums/album_settings.h"
#include "ui/common/display_scaling.h"
#include "ui/common/display_text.h"
#include "ui/common/group_box.h"
#include "ui/common/message_service.h"
#include "ui/common/slot_guard.h"
#include "ui/update/version_update.h"

namespace sonalyne {
namespace {

// The order the rows are added in; the list is sorted afterwards.
constexpr std::array<const char*, kFileTypeCount> kInsertionOrder = {
    "*.MP3",  "*.MP2", "*.MP1", "*.MPG",  "*.MPA", "*.OGG", "*.WAV",  "*.AIFF", "*.AIF",
    "*.AIFC", "*.AAC", "*.MP4", "*.M4A",  "*.M4B", "*.AC3", "*.ALAC", "*.APE",  "*.MPC",
    "*.OPUS", "*.SPX", "*.TTA", "*.FLAC", "*.FLA", "*.FLC", "*.OGA",  "*.WMA",  "*.WV"};

// Looks up an extension by exact text in kFileTypes; a missing one leaves its row without a
// description.
const char* DescriptionOf(const char* extension) {
  for (const TFileType& type : kFileTypes)
    if (std::string(type.Extension) == extension) return type.Description;
  return "";
}

QLabel* MakeHint(const QString& text, QWidget* parent) {
  auto* hint = new QLabel(text, parent);
  hint->setWordWrap(true);
  // With word wrap on, the minimum width keeps a hint at least 300 pixels wide.
  hint->setMinimumWidth(300);
  return hint;
}

QSlider* MakeTrackBar(const char* name, TSettingRange range, int tickInterval, QWidget* parent) {
  auto* trackBar = new QSlider(Qt::Horizontal, parent);
  trackBar->setObjectName(QString::fromLatin1(name));
  trackBar->setRange(range.Min, range.Max);
  // A step of 1 both ways makes a groove click or an arrow key move one unit. Ticks are drawn
  // every tickInterval units.
  trackBar->setPageStep(1);
  trackBar->setSingleStep(1);
  trackBar->setTickInterval(tickInterval);
  trackBar->setTickPosition(QSlider::TicksBelow);
  trackBar->setMinimumWidth(200);
  return trackBar;
}

QLabel* MakeValueLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

// The caption of a control, which screen readers take for the control's name.
QLabel* MakeCaption(const QString& text, QWidget* control, QWidget* parent) {
  auto* caption = new QLabel(text, parent);
  // The buddy makes the caption's & mnemonic move focus to the control.
  caption->setBuddy(control);
  // Screen readers name a control by its buddy only when both share a
  // parent; a slider stacked over its value does not.
  control->setAccessibleName(QString(text).remove(QLatin1Char('&')));
  // Example: "&Size:" becomes the accessible name "Size:".
  return caption;
}

QWidget* Stacked(QWidget* top, QWidget* bottom, QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  // No margins or spacing, so the slider and its value read as one grid cell.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(top);
  layout->addWidget(bottom);
  return box;
}

}  // namespace

TFormSettings::TFormSettings(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormSettings"));
  setWindowTitle(tr("Settings"));
  setSizeGripEnabled(true);
  // Widgets must exist before Connect wires them and before scaling reads the size hint of the
  // built layout.
  BuildLayout();
  Connect();
  ScaleFormForDisplay(*this, sizeHint(), DisplayScaling());
  resize(sizeHint());
  // The rows must exist before LoadSettings, because ShowSettings sets check states by row index.
  // Every row starts checked and is then overridden.
  FillFileFormats();
  LoadSettings();
}

void TFormSettings::BuildLayout() {
  // The compare grid has three columns: caption, control and hint. The row++ on the last widget of
  // each row moves on to the next row.
  auto* compare = new QGridLayout;
  int row = 0;

  ComboBoxFFTSize = new QComboBox(this);
  ComboBoxFFTSize->setObjectName(QStringLiteral("ComboBoxFFTSize"));
  // One item per position, so the combo index is the FFT size position that CurrentSettings
  // stores.
  for (int position = 0; position < kFFTSizeCount; ++position)
    ComboBoxFFTSize->addItem(tr("%1 samples").arg(ShownNumber(FFTSizeAtPosition(position))));
  const QString fftHint = tr("Larger values increase processing time.");
  // The visible hint is also given to screen readers as the control's description.
  ComboBoxFFTSize->setAccessibleDescription(fftHint);
  compare->addWidget(MakeCaption(tr("FFT size:"), ComboBoxFFTSize, this), row, 0);
  compare->addWidget(ComboBoxFFTSize, row, 1);
  compare->addWidget(MakeHint(fftHint, this), row++, 2);

  TrackBarAllowedFrequencyVariation =
      MakeTrackBar("TrackBarAllowedFrequencyVariation", kFrequencyVariationRange, 10, this);
  LabelAllowedFrequencyVariationValue = MakeValueLabel("LabelAllowedFrequencyVariationValue", this);
  // AlignTop lines the caption up with the slider at the top of the stacked pair rather than with
  // the pair's middle.
  compare->addWidget(MakeCaption(tr("Allowed frequency variation:"), TrackBarAllowedFrequencyVariation, this),
                     row, 0, Qt::AlignTop);
  compare->addWidget(Stacked(TrackBarAllowedFrequencyVariation, LabelAllowedFrequencyVariationValue, this),
                     row, 1);
  compare->addWidget(
      MakeHint(tr("Larger value increases processing time but results more relaxed compare results. "
                  "Default is 12 Hz."),
               this),
      row++, 2);

  TrackBarAllowedFrameVariation =
      MakeTrackBar("TrackBarAllowedFrameVariation", kFrameVariationRange, 1, this);
  LabelAllowedFrameVariationValue = MakeValueLabel("LabelAllowedFrameVariationValue", this);
  compare->addWidget(MakeCaption(tr("Allowed frame variation:"), TrackBarAllowedFrameVariation, this), row, 0,
                     Qt::AlignTop);
  compare->addWidget(Stacked(TrackBarAllowedFrameVariation, LabelAllowedFrameVariationValue, this), row, 1);
  compare->addWidget(
      MakeHint(tr("Larger value increases processing time but results more relaxed compare results. "
                  "Default is 0 frames."),
               this),
      row++, 2);

  TrackBarDifferenceTolerance =
      MakeTrackBar("TrackBarDifferenceTolerance", kDifferenceToleranceRange, 5, this);
  LabelAllowedAmplitudeToleranceValue = MakeValueLabel("LabelAllowedAmplitudeToleranceValue", this);
  compare->addWidget(MakeCaption(tr("Difference tolerance:"), TrackBarDifferenceTolerance, this), row, 0,
                     Qt::AlignTop);
  compare->addWidget(Stacked(TrackBarDifferenceTolerance, LabelAllowedAmplitudeToleranceValue, this), row, 1);
  compare->addWidget(
      MakeHint(tr("Larger value increases processing time but results more relaxed compare results. "
                  "Default is 33 %."),
               this),
      row++, 2);

  // The check box is its own caption, so the spin box gets an accessible name instead.
  CheckBoxPlaytimeLimit = new QCheckBox(tr("Only compare when playtime difference is smaller than:"), this);
  CheckBoxPlaytimeLimit->setObjectName(QStringLiteral("CheckBoxPlaytimeLimit"));
  SpinEditLimitSeconds = new QSpinBox(this);
  SpinEditLimitSeconds->setObjectName(QStringLiteral("SpinEditLimitSeconds"));
  SpinEditLimitSeconds->setRange(kPlaytimeLimitRange.Min, kPlaytimeLimitRange.Max);
  SpinEditLimitSeconds->setAccessibleName(tr("Largest playtime difference in seconds"));
  // Kept as a member because CheckBoxPlaytimeLimitClick enables and disables it with the spin box.
  // The label for the minimum playtime's seconds is never disabled and is not kept.
  LabelLimitSeconds = new QLabel(tr("seconds"), this);
  LabelLimitSeconds->setObjectName(QStringLiteral("LabelLimitSeconds"));
  auto* limit = new QHBoxLayout;
  limit->addWidget(SpinEditLimitSeconds);
  limit->addWidget(LabelLimitSeconds);
  limit->addStretch();
  compare->addWidget(CheckBoxPlaytimeLimit, row, 0);
  compare->addLayout(limit, row, 1);
  compare->addWidget(
      MakeHint(tr("If you want to find songs in album files uncheck this option. Processing time "
                  "will increase dramatically."),
               this),
      row++, 2);

  SpinEditMinPlaytime = new QSpinBox(this);
  SpinEditMinPlaytime->setObjectName(QStringLiteral("SpinEditMinPlaytime"));
  SpinEditMinPlaytime->setRange(kMinimumPlaytimeRange.Min, kMinimumPlaytimeRange.Max);
  auto* minimum = new QHBoxLayout;
  minimum->addWidget(SpinEditMinPlaytime);
  minimum->addWidget(new QLabel(tr("seconds"), this));
  minimum->addStretch();
  compare->addWidget(MakeCaption(tr("Minimum playtime to compare:"), SpinEditMinPlaytime, this), row, 0);
  compare->addLayout(minimum, row++, 1);

  CheckBoxTrimSilence = new QCheckBox(
      tr("Trim beginning and end silence (helps only when searching lossless, eg. WAV or Flac, audio files)"),
      this);
  CheckBoxTrimSilence->setObjectName(QStringLiteral("CheckBoxTrimSilence"));
  // Spans all three columns, since it has no hint of its own.
  compare->addWidget(CheckBoxTrimSilence, row++, 0, 1, 3);

  Button1 = new QPushButton(tr("Reset all to defaults"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  // With autoDefault off, focusing this button does not take Enter away from OK.
  Button1->setAutoDefault(false);
  const QString resetHint = tr("Click to reset all compare parameters to their default values.");
  Button1->setAccessibleDescription(resetHint);
  compare->addWidget(Button1, row, 0, Qt::AlignLeft);
  compare->addWidget(MakeHint(resetHint, this), row++, 1, 1, 2);
  compare->setColumnStretch(2, 1);

  auto* acoustic = new QGridLayout;
  CheckBoxAcousticMatch = new QCheckBox(
      tr("Also match recordings that sound the same when aligned (robust to encoders and trimmed silence)"),
      this);
  CheckBoxAcousticMatch->setObjectName(QStringLiteral("CheckBoxAcousticMatch"));
  acoustic->addWidget(CheckBoxAcousticMatch, 0, 0, 1, 2);
  LabelAcousticSimilarity = new QLabel(tr("Minimum similarity:"), this);
  LabelAcousticSimilarity->setObjectName(QStringLiteral("LabelAcousticSimilarity"));
  SpinEditAcousticSimilarity = new QSpinBox(this);
  SpinEditAcousticSimilarity->setObjectName(QStringLiteral("SpinEditAcousticSimilarity"));
  SpinEditAcousticSimilarity->setRange(kAcousticSimilarityRange.Min, kAcousticSimilarityRange.Max);
  SpinEditAcousticSimilarity->setSuffix(QStringLiteral(" %"));
  // The label is kept as a member so CheckBoxAcousticMatchClick can disable it with the spin box.
  LabelAcousticSimilarity->setBuddy(SpinEditAcousticSimilarity);
  acoustic->addWidget(LabelAcousticSimilarity, 1, 0);
  acoustic->addWidget(SpinEditAcousticSimilarity, 1, 1, Qt::AlignLeft);
  CheckBoxFastCompare = new QCheckBox(
      tr("Fast compare: only pairs that sound alike (for large libraries; may miss a copy near the limit)"),
      this);
  CheckBoxFastCompare->setObjectName(QStringLiteral("CheckBoxFastCompare"));
  acoustic->addWidget(CheckBoxFastCompare, 2, 0, 1, 2);
  acoustic->setColumnStretch(1, 1);

  ListViewFileTypes = new QTreeWidget(this);
  ListViewFileTypes->setObjectName(QStringLiteral("ListViewFileTypes"));
  ListViewFileTypes->setColumnCount(2);
  ListViewFileTypes->setHeaderLabels({tr("Extension"), tr("Description")});
  ListViewFileTypes->setAccessibleName(tr("File types to include in search"));
  ListViewFileTypes->setAccessibleDescription(tr("Space checks or unchecks the selected file type."));
  // The list is flat, so root decoration would only add an empty indent.
  ListViewFileTypes->setRootIsDecorated(false);
  ListViewFileTypes->setUniformRowHeights(true);
  // No edit triggers, so a double click cannot change the extension text, which CheckedExtensions
  // reads back.
  ListViewFileTypes->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListViewFileTypes->header()->resizeSection(0, 80);
  ListViewFileTypes->header()->resizeSection(1, 350);
  ListViewFileTypes->setMinimumHeight(180);
  CheckBoxFollowSymbolicLinks = new QCheckBox(tr("Follow symbolic links"), this);
  CheckBoxFollowSymbolicLinks->setObjectName(QStringLiteral("CheckBoxFollowSymbolicLinks"));
  auto* types = new QVBoxLayout;
  types->addWidget(ListViewFileTypes);
  types->addWidget(CheckBoxFollowSymbolicLinks);
  // Empty here; CheckBoxFollowSymbolicLinksClick fills it, first through ShowSettings.
  LabelFollowSymbolicLinksHint = MakeHint(QString(), this);
  LabelFollowSymbolicLinksHint->setObjectName(QStringLiteral("LabelFollowSymbolicLinksHint"));
  types->addWidget(LabelFollowSymbolicLinksHint);

  CheckBoxKeepFingerprints = new QCheckBox(tr("Keep fingerprints between searches"), this);
  CheckBoxKeepFingerprints->setObjectName(QStringLiteral("CheckBoxKeepFingerprints"));
  ButtonClearCache = new QPushButton(tr("Clear cache"), this);
  ButtonClearCache->setObjectName(QStringLiteral("ButtonClearCache"));
  ButtonClearCache->setAutoDefault(false);
  LabelCacheSize = new QLabel(this);
  LabelCacheSize->setObjectName(QStringLiteral("LabelCacheSize"));
  // Empty here; CheckBoxKeepFingerprintsClick fills it, first through ShowSettings.
  LabelKeepFingerprintsHint = MakeHint(QString(), this);
  LabelKeepFingerprintsHint->setObjectName(QStringLiteral("LabelKeepFingerprintsHint"));
  auto* cache = new QGridLayout;
  cache->addWidget(CheckBoxKeepFingerprints, 0, 0, 1, 2);
  cache->addWidget(LabelKeepFingerprintsHint, 1, 0, 1, 2);
  cache->addWidget(ButtonClearCache, 2, 0, Qt::AlignLeft);
  cache->addWidget(LabelCacheSize, 2, 1);
  cache->setColumnStretch(1, 1);

  // One page per kind of setting, so the dialog fits a small screen and
  // can be made larger.
  TabsSettings = new QTabWidget(this);
  TabsSettings->setObjectName(QStringLiteral("TabsSettings"));
  TabsSettings->setAccessibleName(tr("Settings pages"));
  TabsSettings->tabBar()->setAccessibleName(tr("Settings pages"));
  // Each page stacks its groups and ends with a stretch, so the groups keep their natural heights
  // at the top.
  const auto addPage = [this](const QString& caption, std::initializer_list<QWidget*> groups) {
    auto* page = new QWidget(TabsSettings);
    auto* layout = new QVBoxLayout(page);
    for (QWidget* group : groups)
      layout->addWidget(group);
    layout->addStretch();
    TabsSettings->addTab(page, caption);
  };
  // The & in each tab caption gives a distinct Alt key: C, F, L and H.
  addPage(tr("&Compare"), {MakeGroupBox("GroupBoxCompareOptions", tr("Compare options:"), compare, this),
                           MakeGroupBox("GroupBoxAcousticMatch", tr("Acoustic match:"), acoustic, this)});
  addPage(tr("&Files"),
          {MakeGroupBox("GroupBoxFileTypes", tr("File types to include in search:"), types, this)});
  // The album settings widget is a page group of its own. Its values go through ShowSettings,
  // TakeSettings and CheckSettings.
  AlbumSettings = new TAlbumSettings(this);
  addPage(tr("C&lean-up"), {BuildProtectedGroup(), AlbumSettings});
  addPage(
      tr("Cac&he and updates"),
      {MakeGroupBox("GroupBoxFingerprintCache", tr("Fingerprint cache:"), cache, this), BuildUpdateGroup()});

  ButtonOK = new QPushButton(tr("OK"), this);
  ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
  // As the default button, OK answers Enter from anywhere in the dialog.
  ButtonOK->setDefault(true);
  ButtonCancel = new QPushButton(tr("Cancel"), this);
  ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
  ButtonCancel->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ButtonOK);
  buttons->addWidget(ButtonCancel);

  auto* dialog = new QVBoxLayout(this);
  // Stretch factor 1 gives the tabs all the extra height when the dialog is enlarged.
  dialog->addWidget(TabsSettings, 1);
  dialog->addLayout(buttons);
}

QGroupBox* TFormSettings::BuildUpdateGroup() {
  EditVersionFileURL = new QLineEdit(this);
  EditVersionFileURL->setObjectName(QStringLiteral("EditVersionFileURL"));
  EditVersionFileURL->setPlaceholderText(QStringLiteral("https://example.org/sonalyne/version.txt"));
  EditDownloadURL = new QLineEdit(this);
  EditDownloadURL->setObjectName(QStringLiteral("EditDownloadURL"));
  EditDownloadURL->setPlaceholderText(QStringLiteral("https://example.org/sonalyne/download"));
  auto* update = new QGridLayout;
  update->addWidget(MakeCaption(tr("Version file address:"), EditVersionFileURL, this), 0, 0);
  update->addWidget(EditVersionFileURL, 0, 1);
  update->addWidget(MakeCaption(tr("Download page address:"), EditDownloadURL, this), 1, 0);
  update->addWidget(EditDownloadURL, 1, 1);
  update->addWidget(
      MakeHint(tr("At each start the version file (plain text such as 0.2.0.0) is fetched; when it "
                  "names a newer version, you are asked whether to open the download page. Leave "
                  "either address empty to switch the check off. Only http and https addresses "
                  "are used."),
               this),
      2, 0, 1, 2);
  // Column 1 takes the extra width, so the address fields grow with the dialog.
  update->setColumnStretch(1, 1);
  return MakeGroupBox("GroupBoxUpdate", tr("Check for updates:"), update, this);
}

QGroupBox* TFormSettings::BuildProtectedGroup() {
  ListBoxProtectedFolders = new QListWidget(this);
  ListBoxProtectedFolders->setObjectName(QStringLiteral("ListBoxProtectedFolders"));
  // Extended selection lets ButtonRemoveProtectedFolderClick remove several folders at once.
  ListBoxProtectedFolders->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListBoxProtectedFolders->setMinimumHeight(120);
  ListBoxProtectedFolders->setAccessibleName(tr("Protected folders"));
  ButtonAddProtectedFolder = new QPushButton(tr("Add..."), this);
  ButtonAddProtectedFolder->setObjectName(QStringLiteral("ButtonAddProtectedFolder"));
  ButtonAddProtectedFolder->setAutoDefault(false);
  ButtonRemoveProtectedFolder = new QPushButton(tr("Remove"), this);
  ButtonRemoveProtectedFolder->setObjectName(QStringLiteral("ButtonRemoveProtectedFolder"));
  ButtonRemoveProtectedFolder->setAutoDefault(false);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ButtonAddProtectedFolder);
  buttons->addWidget(ButtonRemoveProtectedFolder);
  buttons->addStretch();
  auto* layout = new QGridLayout;
  const QString hint = tr("Protected folders: files here are never marked or moved to the trash.");
  ListBoxProtectedFolders->setAccessibleDescription(hint);
  layout->addWidget(MakeHint(hint, this), 0, 0, 1, 2);
  layout->addWidget(ListBoxProtectedFolders, 1, 0);
  layout->addLayout(buttons, 1, 1);
  // The list takes the extra width and the buttons keep theirs.
  layout->setColumnStretch(0, 1);
  return MakeGroupBox("GroupBoxProtectedFolders", tr("Protected folders:"), layout, this);
}

std::vector<std::filesystem::path> TFormSettings::ProtectedFolders() const {
  std::vector<std::filesystem::path> folders;
  for (int row = 0; row < ListBoxProtectedFolders->count(); ++row) {
    // The folder's own bytes, not the text shown for them.
    const QByteArray bytes = ListBoxProtectedFolders->item(row)->data(Qt::UserRole).toByteArray();
    // These are the bytes AddProtectedFolder stored from the path's native form. They come back
    // unchanged, whatever PathToDisplay made of them for display.
    folders.emplace_back(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
  }
  return folders;
}

void TFormSettings::ShowProtectedFolders(const std::vector<std::filesystem::path>& folders) {
  ListBoxProtectedFolders->clear();
  // Goes through AddProtectedFolder, so empty paths and duplicates read from the file are dropped.
  for (const auto& folder : folders)
    AddProtectedFolder(folder);
}

void TFormSettings::AddProtectedFolder(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  const auto folders = ProtectedFolders();
  // Paths are compared lexically, element by element, with no normalising. Two spellings of one
  // folder, such as with and without a "." element, both stay.
  if (std::find(folders.begin(), folders.end(), folder) != folders.end()) return;
  auto* item = new QListWidgetItem(PathToDisplay(folder), ListBoxProtectedFolders);
  item->setData(Qt::UserRole, QByteArray::fromStdString(folder.native()));
  // The tooltip shows the whole path when the list is too narrow for it.
  item->setToolTip(PathToDisplay(folder));
}

void TFormSettings::ButtonAddProtectedFolderClick() {
  const QString chosen = TMessageService::ChooseFolder(this, PathToDisplay(BrowseFolder));
  // An empty answer from the folder chooser adds nothing.
  if (!chosen.isEmpty()) AddProtectedFolder(PathFromDisplay(chosen));
}

void TFormSettings::ButtonRemoveProtectedFolderClick() {
  for (QListWidgetItem* item : ListBoxProtectedFolders->selectedItems())
    delete ListBoxProtectedFolders->takeItem(ListBoxProtectedFolders->row(item));
}

void TFormSettings::LoadUpdateAddresses(const TIniFile& ini) {
  EditVersionFileURL->setText(
      ToQString(ini.ReadString(TVersionUpdate::kSettingsSection, TVersionUpdate::kVersionFileKey, "")));
  EditDownloadURL->setText(
      ToQString(ini.ReadString(TVersionUpdate::kSettingsSection, TVersionUpdate::kDownloadKey, "")));
}

void TFormSettings::SaveUpdateAddresses(TIniFile& ini) const {
  ini.WriteString(TVersionUpdate::kSettingsSection, TVersionUpdate::kVersionFileKey,
                  ToUtf8(EditVersionFileURL->text().trimmed()));
  ini.WriteString(TVersionUpdate::kSettingsSection, TVersionUpdate::kDownloadKey,
                  ToUtf8(EditDownloadURL->text().trimmed()));
}

void TFormSettings::Connect() {
  // Every handler runs through GuardSlot under its own name. valueChanged and toggled also fire
  // when the code itself changes a value, so ShowSettings and Button1Click reach these handlers
  // too.
  connect(TrackBarAllowedFrequencyVariation, &QSlider::valueChanged, this, [this] {
    GuardSlot(this, "TrackBarAllowedFrequencyVariationChange",
              [this] { TrackBarAllowedFrequencyVariationChange(); });
  });
  connect(TrackBarAllowedFrameVariation, &QSlider::valueChanged, this, [this] {
    GuardSlot(this, "TrackBarAllowedFrameVariationChange", [this] { TrackBarAllowedFrameVariationChange(); });
  });
  connect(TrackBarDifferenceTolerance, &QSlider::valueChanged, this, [this] {
    GuardSlot(this, "TrackBarDifferenceToleranceChange", [this] { TrackBarDifferenceToleranceChange(); });
  });
  connect(CheckBoxPlaytimeLimit, &QCheckBox::toggled, this, [this] {
    GuardSlot(this, "CheckBoxPlaytimeLimitClick", [this] { CheckBoxPlaytimeLimitClick(); });
  });
  connect(CheckBoxAcousticMatch, &QCheckBox::toggled, this, [this] {
    GuardSlot(this, "CheckBoxAcousticMatchClick", [this] { CheckBoxAcousticMatchClick(); });
  });
  connect(CheckBoxFollowSymbolicLinks, &QCheckBox::toggled, this, [this] {
    GuardSlot(this, "CheckBoxFollowSymbolicLinksClick", [this] { CheckBoxFollowSymbolicLinksClick(); });
  });
  connect(CheckBoxKeepFingerprints, &QCheckBox::toggled, this, [this] {
    GuardSlot(this, "CheckBoxKeepFingerprintsClick", [this] { CheckBoxKeepFingerprintsClick(); });
  });
  connect(Button1, &QPushButton::clicked, this,
          [this] { GuardSlot(this, "Button1Click", [this] { Button1Click(); }); });
  connect(ButtonClearCache, &QPushButton::clicked, this,
          [this] { GuardSlot(this, "ButtonClearCacheClick", [this] { ButtonClearCacheClick(); }); });
  connect(ButtonAddProtectedFolder, &QPushButton::clicked, this, [this] {
    GuardSlot(this, "ButtonAddProtectedFolderClick", [this] { ButtonAddProtectedFolderClick(); });
  });
  connect(ButtonRemoveProtectedFolder, &QPushButton::clicked, this, [this] {
    GuardSlot(this, "ButtonRemoveProtectedFolderClick", [this] { ButtonRemoveProtectedFolderClick(); });
  });
  connect(ButtonOK, &QPushButton::clicked, this,
          [this] { GuardSlot(this, "ButtonOKClick", [this] { ButtonOKClick(); }); });
  connect(ButtonCancel, &QPushButton::clicked, this,
          [this] { GuardSlot(this, "ButtonCancelClick", [this] { ButtonCancelClick(); }); });
}

void TFormSettings::FillFileFormats() {
  ListViewFileTypes->clear();
  for (const char* extension : kInsertionOrder) {
    auto* item = new QTreeWidgetItem(ListViewFileTypes);
    item->setText(0, QString::fromLatin1(extension));
    item->setText(1, QString::fromUtf8(DescriptionOf(extension)));
    // extension + 2 skips the "*." characters, so a screen reader hears "MP3" for "*.MP3".
    item->setData(0, Qt::AccessibleTextRole, QString::fromLatin1(extension + 2));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Checked);
  }
  // After sorting, row n stands for FileTypes[n] in CurrentSettings and ShowSettings, not for the
  // nth entry of kInsertionOrder.
  ListViewFileTypes->sortItems(0, Qt::AscendingOrder);
}

void TFormSettings::LoadSettings() {
  // The designed values stand in for missing keys, as they did when the
  // dialog was made, so Cancel always returns to the state of the last save.
  const TIniFile ini(SettingsFileName());
  // A default TSearchSettings supplies the value of every key the file lacks.
  ShowSettings(ReadSearchSettings(ini, TSearchSettings()));
  ShowProtectedFolders(ReadProtectedFolders(ini));
  LoadUpdateAddresses(ini);
  ShowCacheSize();
}

void TFormSettings::ShowCacheSize() {
  const int64_t size = FingerprintCacheSize(CacheFileName());
  // A size of zero or less disables the button and shows the empty text.
  ButtonClearCache->setEnabled(size > 0);
  LabelCacheSize->setText(size > 0 ? tr("Clearing frees %1.").arg(FileSizeText(size))
                                   : tr("The cache is empty."));
  // The size text is also given to screen readers as the button's description.
  ButtonClearCache->setAccessibleDescription(LabelCacheSize->text());
}

void TFormSettings::showEvent(QShowEvent* event) {
  // The base handler runs first, then the size is read afresh.
  QDialog::showEvent(event);
  // A search since the dialog was last open may have filled the cache.
  GuardSlot(this, "ShowCacheSize", [this] { ShowCacheSize(); });
}

void TFormSettings::ButtonClearCacheClick() {
  // Clearing cannot wait for OK (the dialog may be cancelled, the cache used
  // meanwhile), so it asks first.
  const int64_t size = FingerprintCacheSize(CacheFileName());
  if (TMessageService::Question(
          this,
          tr("Clear the fingerprint cache now? It frees %1, and the next search decodes "
             "every file again.")
              .arg(FileSizeText(size)),
          QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Yes)
    return;
  std::string error;
  // A negative result means the cache was not cleared, and error then holds the reason.
  const int64_t freed = ClearFingerprintCache(CacheFileName(), error);
  // The label is refreshed before either message, so it shows the real size while the message is
  // open, after a failure too.
  ShowCacheSize();
  if (freed < 0) {
    TMessageService::Error(this,
                           tr("The cache could not be cleared:") + QStringLiteral("\r\n") + ToQString(error));
    return;
  }
  TMessageService::Information(this,
                               tr("The fingerprint cache was cleared; %1 freed.").arg(FileSizeText(freed)));
}

bool TFormSettings::SaveSettings() {
  TIniFile ini(SettingsFileName());
  // All three parts go into the in-memory file first, and UpdateFile writes them in one step.
  WriteSearchSettings(ini, CurrentSettings());
  WriteProtectedFolders(ini, ProtectedFolders());
  SaveUpdateAddresses(ini);
  std::string error;
  if (ini.UpdateFile(&error)) return true;
  // On failure the reason is shown and false is returned.
  TMessageService::Error(this,
                         tr("The settings could not be saved:") + QStringLiteral("\r\n") + ToQString(error));
  return false;
}

TSearchSettings TFormSettings::CurrentSettings() const {
  TSearchSettings settings;
  // currentIndex is -1 when nothing is selected, which max turns into position 0.
  settings.FFTSizePosition = std::max(0, ComboBoxFFTSize->currentIndex());
  settings.AllowedFrequencyVariation = TrackBarAllowedFrequencyVariation->value();
  settings.AllowedFrameVariation = TrackBarAllowedFrameVariation->value();
  settings.DifferenceTolerancePercent = TrackBarDifferenceTolerance->value();
  settings.PlaytimeLimit = CheckBoxPlaytimeLimit->isChecked();
  settings.PlaytimeLimitSeconds = SpinEditLimitSeconds->value();
  settings.MinimumPlaytime = SpinEditMinPlaytime->value();
  settings.TrimSilence = CheckBoxTrimSilence->isChecked();
  settings.FollowSymbolicLinks = CheckBoxFollowSymbolicLinks->isChecked();
  settings.KeepFingerprints = CheckBoxKeepFingerprints->isChecked();
  settings.AcousticMatch = CheckBoxAcousticMatch->isChecked();
  settings.AcousticMinimumSimilarity = SpinEditAcousticSimilarity->value();
  settings.FastCompare = CheckBoxFastCompare->isChecked();
  // The count is bounded both by the flags array and by the rows, so neither is indexed past its
  // end.
  for (int n = 0; n < static_cast<int>(kFileTypeCount) && n < ListViewFileTypes->topLevelItemCount(); ++n)
    settings.FileTypes[static_cast<size_t>(n)] =
        ListViewFileTypes->topLevelItem(n)->checkState(0) == Qt::Checked;
  // The album settings widget adds its own fields to settings.
  AlbumSettings->TakeSettings(settings);
  return settings;
}

void TFormSettings::ShowSettings(const TSearchSettings& settings) {
  for (int n = 0; n < static_cast<int>(kFileTypeCount) && n < ListViewFileTypes->topLevelItemCount(); ++n)
    ListViewFileTypes->topLevelItem(n)->setCheckState(
        0, settings.FileTypes[static_cast<size_t>(n)] ? Qt::Checked : Qt::Unchecked);
  ComboBoxFFTSize->setCurrentIndex(settings.FFTSizePosition);
  TrackBarAllowedFrequencyVariation->setValue(settings.AllowedFrequencyVariation);
  TrackBarAllowedFrameVariation->setValue(settings.AllowedFrameVariation);
  TrackBarDifferenceTolerance->setValue(settings.DifferenceTolerancePercent);
  CheckBoxPlaytimeLimit->setChecked(settings.PlaytimeLimit);
  SpinEditLimitSeconds->setValue(settings.PlaytimeLimitSeconds);
  SpinEditMinPlaytime->setValue(settings.MinimumPlaytime);
  CheckBoxTrimSilence->setChecked(settings.TrimSilence);
  CheckBoxFollowSymbolicLinks->setChecked(settings.FollowSymbolicLinks);
  CheckBoxKeepFingerprints->setChecked(settings.KeepFingerprints);
  CheckBoxAcousticMatch->setChecked(settings.AcousticMatch);
  SpinEditAcousticSimilarity->setValue(settings.AcousticMinimumSimilarity);
  CheckBoxFastCompare->setChecked(settings.FastCompare);
  AlbumSettings->ShowSettings(settings);
  // The handlers are called directly because setValue and setChecked emit only on a change. For
  // example, a box that was already unchecked stays silent, and its hint label would otherwise
  // stay empty.
  TrackBarAllowedFrequencyVariationChange();
  TrackBarAllowedFrameVariationChange();
  TrackBarDifferenceToleranceChange();
  CheckBoxPlaytimeLimitClick();
  CheckBoxAcousticMatchClick();
  CheckBoxFollowSymbolicLinksClick();
  CheckBoxKeepFingerprintsClick();
}

TSearchOptions TFormSettings::SearchOptions() const {
  // Built from the controls, not from the file. After Cancel has reloaded the file, the two agree.
  return CurrentSettings().Options();
}

std::vector<std::string> TFormSettings::CheckedExtensions() const {
  std::vector<std::string> extensions;
  for (int row = 0; row < ListViewFileTypes->topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = ListViewFileTypes->topLevelItem(row);
    // mid(1) drops only the "*", so "*.FLAC" gives ".FLAC". The rows are in sorted order.
    if (item->checkState(0) == Qt::Checked) extensions.push_back(ToUtf8(item->text(0).mid(1)));
  }
  return extensions;
}

void TFormSettings::TrackBarAllowedFrequencyVariationChange() {
  LabelAllowedFrequencyVariationValue->setText(
      tr("%1 Hz").arg(ShownNumber(TrackBarAllowedFrequencyVariation->value())));
  // The value text doubles as the slider's accessible description, since the value label is not
  // the slider's buddy.
  TrackBarAllowedFrequencyVariation->setAccessibleDescription(LabelAllowedFrequencyVariationValue->text());
}

void TFormSettings::TrackBarAllowedFrameVariationChange() {
  // With %n and the count, a translation can pick the right plural form.
  LabelAllowedFrameVariationValue->setText(tr("%n frames", nullptr, TrackBarAllowedFrameVariation->value()));
  TrackBarAllowedFrameVariation->setAccessibleDescription(LabelAllowedFrameVariationValue->text());
}

void TFormSettings::TrackBarDifferenceToleranceChange() {
  LabelAllowedAmplitudeToleranceValue->setText(
      tr("%1 %").arg(ShownNumber(TrackBarDifferenceTolerance->value())));
  TrackBarDifferenceTolerance->setAccessibleDescription(LabelAllowedAmplitudeToleranceValue->text());
}

void TFormSettings::CheckBoxPlaytimeLimitClick() {
  const bool enabled = CheckBoxPlaytimeLimit->isChecked();
  SpinEditLimitSeconds->setEnabled(enabled);
  // The seconds label is dimmed together with the spin box.
  LabelLimitSeconds->setEnabled(enabled);
}

void TFormSettings::CheckBoxAcousticMatchClick() {
  const bool enabled = CheckBoxAcousticMatch->isChecked();
  SpinEditAcousticSimilarity->setEnabled(enabled);
  LabelAcousticSimilarity->setEnabled(enabled);
  // The fast compare's index is made of the acoustic fingerprints.
  CheckBoxFastCompare->setEnabled(enabled);
}

void TFormSettings::CheckBoxFollowSymbolicLinksClick() {
  // The text describes what the current state of the check box does.
  LabelFollowSymbolicLinksHint->setText(
      CheckBoxFollowSymbolicLinks->isChecked()
          ? tr("Links to files and folders are followed; a file reached by several paths is listed once.")
          : tr("Links to files and folders are not followed; the search says how many it passed over."));
}

void TFormSettings::CheckBoxKeepFingerprintsClick() {
  LabelKeepFingerprintsHint->setText(
      CheckBoxKeepFingerprints->isChecked()
          ? tr("A file unchanged since the last search is not decoded again. The fingerprints, tags and "
               "details "
               "of each file are kept in your cache folder.")
          : tr("Every file is decoded at every search; nothing is kept for the next one."));
}

void TFormSettings::Button1Click() {
  // The minimum playtime and the file types are not compare parameters.
  const TSearchSettings designed;
  // Follow symbolic links, keep fingerprints and the album settings are left alone as well.
  // Nothing is written until OK.
  ComboBoxFFTSize->setCurrentIndex(designed.FFTSizePosition);
  TrackBarAllowedFrequencyVariation->setValue(designed.AllowedFrequencyVariation);
  TrackBarAllowedFrameVariation->setValue(designed.AllowedFrameVariation);
  TrackBarDifferenceTolerance->setValue(designed.DifferenceTolerancePercent);
  CheckBoxPlaytimeLimit->setChecked(designed.PlaytimeLimit);
  SpinEditLimitSeconds->setValue(designed.PlaytimeLimitSeconds);
  CheckBoxTrimSilence->setChecked(designed.TrimSilence);
  CheckBoxAcousticMatch->setChecked(designed.AcousticMatch);
  SpinEditAcousticSimilarity->setValue(designed.AcousticMinimumSimilarity);
  CheckBoxFastCompare->setChecked(designed.FastCompare);
  // As in ShowSettings, the handlers are called directly because unchanged values emit nothing.
  TrackBarAllowedFrequencyVariationChange();
  TrackBarAllowedFrameVariationChange();
  TrackBarDifferenceToleranceChange();
  CheckBoxPlaytimeLimitClick();
  CheckBoxAcousticMatchClick();
}

void TFormSettings::ButtonOKClick() {
  // Album settings that fail their check keep the dialog open.
  if (!AlbumSettings->CheckSettings()) return;
  SaveSettings();
  accept();
}

void TFormSettings::ButtonCancelClick() {
  // Reloading puts the controls back to the last save before the dialog closes.
  LoadSettings();
  reject();
}

void TFormSettings::keyPressEvent(QKeyEvent* event) {
  // QDialog's own Escape would call reject() alone, skipping the reload that ButtonCancelClick
  // does.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    GuardSlot(this, "ButtonCancelClick", [this] { ButtonCancelClick(); });
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace sonalyne
