#include "ui/main_window/form_main.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/audio/audio_error.h"
#include "platform/settings/ini_file.h"
#include "platform/settings/settings_folder.h"
#include "search/cleanup/preferred_formats.h"
#include "search/run/search_run.h"
#include "search/workers/debug_file.h"
#include "ui/about/form_about.h"
#include "ui/albums/albums_view.h"
#include "ui/albums/results_switch.h"
#include "ui/common/display_scaling.h"
#include "ui/common/display_text.h"
#include "ui/common/elided_label.h"
#include "ui/common/group_box.h"
#include "ui/common/icons.h"
#include "ui/common/link_label.h"
#include "ui/common/message_service.h"
#include "ui/common/slot_guard.h"
#include "ui/cover/cover_view.h"
#include "ui/location/form_dialog_debug_load.h"
#include "ui/location/form_select_location.h"
#include "ui/main_window/agreement_strip.h"
#include "ui/main_window/audio_output.h"
#include "ui/main_window/file_details_job.h"
#include "ui/main_window/notice_queue.h"
#include "ui/main_window/privacy_statement.h"
#include "ui/main_window/results_columns.h"
#include "ui/playback/null_playback_output.h"
#include "ui/playback/playback_channel.h"
#include "ui/playback/playback_controls.h"
#include "ui/settings_dialog/form_settings.h"
#include "ui/update/version_update.h"

namespace sonalyne {
namespace {

// The designed client area; the window opens maximized.
constexpr int kDesignedWidth = 844;
constexpr int kDesignedHeight = 574;
// Room the second status-bar panel and the frame take from the first.
constexpr int kStatusPanelReserve = 350;
constexpr int kSplashMilliseconds = 2000;

// The tool-bar captions end in three spaces, which set them apart from the
// next button's image; translations hold the words alone.
const QString kToolButtonPadding = QStringLiteral("   ");

QToolButton* MakeToolButton(const char* name, const QString& text, const QString& hint, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(text + kToolButtonPadding);
  button->setToolTip(hint);
  button->setAccessibleName(text);
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setMinimumHeight(38);
  return button;
}

QLabel* MakeValueLabel(const char* name, const QString& initial, QWidget* parent, QLabel* label = nullptr) {
  if (label == nullptr) label = new QLabel(parent);
  label->setText(initial);
  label->setObjectName(QString::fromLatin1(name));
  // Paths and tag texts are shown as they are, never as markup.
  label->setTextFormat(Qt::PlainText);
  // A long path must not widen the window.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  label->setMinimumWidth(0);
  return label;
}

// The caption before a value; screen readers learn which value it names,
// and read the caption after the value ("12, Work left:") when only the
// value is read, as it is when it changes.
QLabel* MakeCaption(const QString& text, QLabel* value, QWidget* parent) {
  auto* caption = new QLabel(text, parent);
  caption->setBuddy(value);
  value->setAccessibleDescription(text);
  return caption;
}

}  // namespace

TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent), FSearchRun(std::make_unique<TSearchRun>()) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(QStringLiteral("Sonalyne"));
  FNotices = new TNoticeQueue(this);
  FNotices->WaitWhile([this] { return FSearching; });
  FSelectionReader = new TSelectionDetailsReader(this, [this](TSelectionDetails details) {
    GuardSlot(this, "ListViewMatchesSelectItem", [&] { ShowSelectionDetails(std::move(details)); });
  });
  BuildToolBar();
  auto* central = new QWidget(this);
  auto* centralLayout = new QVBoxLayout(central);
  auto* containerLayout = new QVBoxLayout;
  BuildStatusGroup(central, containerLayout);
  BuildResultsArea(central, containerLayout);
  GroupBoxMainContainer =
      MakeGroupBox("GroupBoxMainContainer", tr("Status information:"), containerLayout, central);
  centralLayout->addWidget(GroupBoxMainContainer);
  setCentralWidget(central);
  BuildStatusBar();
  BuildMenus();
  BuildPlaybackControls();

  // Creation steps; the column widths are read before the window scales itself.
  FStartup = true;
  LoadListViewSettings();
  resize(kDesignedWidth, kDesignedHeight);
  if (DisplayScaling() != kDesignedPpi)
    SetDisplayScaling(ScaleFormForDisplay(*this, QSize(kDesignedWidth, kDesignedHeight), DisplayScaling()));
  LoadIcons();
  // The designed size cuts off the tool bar (measured with its icons): the
  // window is made large enough for every button; ShowAsLastTime then shows
  // it as it was left.
  resize(DefaultWindowSize());
  CreateSettingsFileIfMissing();
  FDebugFileName = SettingsFolder() / kDebugFileBaseName;
  TimerSplash.setObjectName(QStringLiteral("TimerSplash"));
  TimerSplash.setSingleShot(true);
  TimerSplash.setInterval(kSplashMilliseconds);
  TimerSplash.start();
  StartVersionCheck();
  LoadNoAlbumCoverPicture();
  FAudioLibrariesOk = InitBASS();
  if (!FAudioLibrariesOk) return;
  PageControlTags->setCurrentIndex(0);
  StatusBarPanel0->setText(tr("Ready."));

  ConfigureSearchRun();
  FFormSelectLocation = new TFormSelectLocation(this);
  FFormSettings = new TFormSettings(this);
  ConnectHandlers();
  const TSearchSettings settings = FFormSettings->CurrentSettings();
  FQualityRules = QualityRulesPreferring(TPreferredFormats(settings.PreferredFormats));
  ResultsSwitch->SetAlbumOptions(settings.AlbumMatchPercent, settings.PreferredFormats);
  ApplyProtection();
  SetTabOrder();
}

TFormMain::~TFormMain() {
  // The list tells of its rows going while the base class deletes it, when
  // this window's part is gone already.
  ListViewMatches->model()->disconnect(this);
  // The run's workers post to this window; none may outlive it.
  FSearchRun->Stop();
  FSearchRun->Wait();
  FDetailsJob.reset();
  FSelectionReader->Cancel();
  // The stream goes before the output that plays it.
  PlaybackChannel.reset();
}

void TFormMain::BuildToolBar() {
  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->toggleViewAction()->setVisible(false);
  ToolBar1->setIconSize(QSize(32, 32));
  ToolBar1->setAccessibleName(tr("Actions"));
  ToolButtonFind =
      MakeToolButton("ToolButtonFind", tr("Start"), tr("Scan computer for duplicate audio files."), ToolBar1);
  //: The tool-bar button that stops a search.
  ToolButtonStop = MakeToolButton("ToolButtonStop", tr("Stop"), tr("Stop scanning"), ToolBar1);
  ToolButtonMarkCopies = MakeToolButton("ToolButtonMarkCopies", tr("Mark copies"),
                                        tr("Checkmark all but the best copy in each group"), ToolBar1);
  ToolButtonDelete =
      MakeToolButton("ToolButtonDelete", tr("Delete checkmarked audio files..."),
                     tr("Delete selected checkmarked audio files from the computer..."), ToolBar1);
  ToolButton1 = MakeToolButton("ToolButton1", tr("Open selected audio file's folder"),
                               tr("Open selected audio file's folder..."), ToolBar1);
  ToolButtonSettings =
      MakeToolButton("ToolButtonSettings", tr("Settings..."), tr("Settings options..."), ToolBar1);
  ToolBar1->addWidget(ToolButtonFind);
  ToolBar1->addSeparator();
  ToolBar1->addWidget(ToolButtonStop);
  ToolBar1->addSeparator();
  ToolBar1->addWidget(ToolButtonMarkCopies);
  ToolBar1->addWidget(ToolButtonDelete);
  ToolBar1->addWidget(ToolButton1);
  ToolBar1->addSeparator();
  ToolBar1->addWidget(ToolButtonSettings);
  ToolButtonStop->setEnabled(false);
  addToolBar(Qt::TopToolBarArea, ToolBar1);
}

void TFormMain::BuildStatusGroup(QWidget* parent, QVBoxLayout* layout) {
  LabelCurrentFileNameValue = MakeValueLabel("LabelCurrentFileNameValue", tr("Ready."), parent);
  LabelWorkLeftValue = MakeValueLabel("LabelWorkLeftValue", ShownNumber(0), parent);
  LabelEstimatedTimeValue = MakeValueLabel("LabelEstimatedTimeValue", ShownDuration(0), parent);
  LabelPicturesFoundValue = MakeValueLabel("LabelPicturesFoundValue", ShownNumber(0), parent);
  LabelSimilarPicturesFoundValue = MakeValueLabel("LabelSimilarPicturesFoundValue", ShownNumber(0), parent);

  auto* grid = new QGridLayout;
  grid->addWidget(MakeCaption(tr("Status:"), LabelCurrentFileNameValue, parent), 0, 0);
  grid->addWidget(LabelCurrentFileNameValue, 0, 1, 1, 3);
  grid->addWidget(MakeCaption(tr("Work left:"), LabelWorkLeftValue, parent), 1, 0);
  grid->addWidget(LabelWorkLeftValue, 1, 1);
  grid->addWidget(MakeCaption(tr("Estimated remaining time:"), LabelEstimatedTimeValue, parent), 1, 2);
  grid->addWidget(LabelEstimatedTimeValue, 1, 3);
  grid->addWidget(MakeCaption(tr("Audio files found:"), LabelPicturesFoundValue, parent), 2, 0);
  grid->addWidget(LabelPicturesFoundValue, 2, 1);
  grid->addWidget(MakeCaption(tr("Similar audio files found:"), LabelSimilarPicturesFoundValue, parent), 2,
                  2);
  grid->addWidget(LabelSimilarPicturesFoundValue, 2, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  layout->addLayout(grid);
  BuildFailedFilesLink(parent, layout);

  ProgressBar = new QProgressBar(parent);
  ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
  ProgressBar->setRange(0, 100);
  ProgressBar->setValue(0);
  ProgressBar->setTextVisible(false);
  ProgressBar->setAccessibleName(tr("Search progress"));
  layout->addWidget(ProgressBar);
}

void TFormMain::BuildResultsArea(QWidget* parent, QVBoxLayout* layout) {
  ListViewMatches = new QTreeWidget(parent);
  ListViewMatches->setObjectName(QStringLiteral("ListViewMatches"));
  ListViewMatches->setColumnCount(static_cast<int>(kResultColumns.size()));
  QStringList captions;
  for (const TResultColumn& column : kResultColumns)
    captions << Translated(column.Caption);
  ListViewMatches->setHeaderLabels(captions);
  for (int i = 0; i < static_cast<int>(kResultColumns.size()); ++i) {
    const QString description = Translated(kResultColumns[static_cast<size_t>(i)].Description);
    ListViewMatches->headerItem()->setToolTip(i, description);
    ListViewMatches->headerItem()->setData(i, Qt::AccessibleDescriptionRole, description);
  }
  ListViewMatches->setAccessibleName(tr("Duplicates"));
  ListViewMatches->setAccessibleDescription(
      tr("Groups of duplicate audio files. Space checkmarks the selected files, Delete moves them to the "
         "trash, the menu key opens a file's menu, Ctrl+Down and Ctrl+Up move between groups."));
  for (int i = 0; i < static_cast<int>(kResultColumns.size()); ++i)
    ListViewMatches->header()->resizeSection(i, kResultColumns[static_cast<size_t>(i)].Width);
  ListViewMatches->header()->setStretchLastSection(false);
  // Why a file is in its group belongs beside its name, where it is seen
  // without scrolling; the user may order the columns otherwise, and the
  // order is kept.
  ListViewMatches->header()->setSectionsMovable(true);
  ListViewMatches->header()->moveSection(ListViewMatches->header()->visualIndex(kCellMatchReason),
                                         kCellFileName + 1);
  // A header click orders the files inside each group; the groups stay.
  ListViewMatches->header()->setSectionsClickable(true);
  ListViewMatches->header()->setSortIndicatorShown(false);
  // A long folder keeps its start and its end in view.
  ListViewMatches->setItemDelegateForColumn(kCellFolder, new TElideMiddleDelegate(ListViewMatches));
  ListViewMatches->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListViewMatches->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListViewMatches->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Groups fold away: a list of thousands is worked through a group at a time.
  ListViewMatches->setRootIsDecorated(true);
  ListViewMatches->setItemsExpandable(true);
  ListViewMatches->setUniformRowHeights(true);
  ListViewMatches->setAllColumnsShowFocus(true);
  // The selection stays visible when the list loses the focus.
  QPalette palette = ListViewMatches->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight,
                   palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  ListViewMatches->setPalette(palette);

  auto* right = new QWidget(parent);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  PageControlTags = new QTabWidget(right);
  PageControlTags->setObjectName(QStringLiteral("PageControlTags"));
  PageControlTags->setAccessibleName(tr("Tags"));
  PageControlTags->tabBar()->setAccessibleName(tr("Tag pages"));
  BuildTagPages();
  rightLayout->addWidget(PageControlTags, 1);

  const QString none = QStringLiteral("...");
  LabelFileNameValue = MakeValueLabel("LabelFileNameValue", none, right);
  LabelFileFolderValue = MakeValueLabel("LabelFileFolderValue", none, right, new TElidedLabel(right));
  LabelFileSizeValue = MakeValueLabel("LabelFileSizeValue", none, right);
  LabelFormatValue = MakeValueLabel("LabelFormatValue", none, right);
  LabelPlaytimeValue = MakeValueLabel("LabelPlaytimeValue", none, right);
  auto* information = new QGridLayout;
  int row = 0;
  for (const auto& [caption, value] : {std::pair<QString, QLabel*>{tr("File name:"), LabelFileNameValue},
                                       {tr("Folder:"), LabelFileFolderValue},
                                       {tr("File size:"), LabelFileSizeValue},
                                       {tr("Format:"), LabelFormatValue},
                                       {tr("Playtime:"), LabelPlaytimeValue}}) {
    information->addWidget(MakeCaption(caption, value, right), row, 0);
    information->addWidget(value, row++, 1);
  }
  information->setColumnStretch(1, 1);
  GroupBoxPictureInformation =
      MakeGroupBox("GroupBoxPictureInformation", tr("Audio File Information:"), information, right);

  PanelAPIC = new QFrame(right);
  PanelAPIC->setObjectName(QStringLiteral("PanelAPIC"));
  PanelAPIC->setFrameShape(QFrame::Panel);
  PanelAPIC->setFrameShadow(QFrame::Sunken);
  PanelAPIC->setFixedSize(140, 125);
  PanelAPIC->setAutoFillBackground(true);
  QPalette panelPalette = PanelAPIC->palette();
  panelPalette.setColor(QPalette::Window, QColor(216, 216, 216));
  PanelAPIC->setPalette(panelPalette);
  PanelAPIC->setAccessibleName(tr("Cover picture"));
  BuildCoverView();

  auto* details = new QHBoxLayout;
  details->addWidget(GroupBoxPictureInformation, 1);
  details->addWidget(PanelAPIC, 0, Qt::AlignTop);
  rightLayout->addLayout(details);
  AgreementStrip = new TAgreementStrip(right);
  rightLayout->addWidget(AgreementStrip);

  PlaybackArea = new QWidget(right);
  PlaybackArea->setObjectName(QStringLiteral("PlaybackArea"));
  PlaybackArea->setAccessibleName(tr("Playback"));
  auto* playback = new QHBoxLayout(PlaybackArea);
  playback->setContentsMargins(0, 0, 0, 0);
  playback->addStretch();
  rightLayout->addWidget(PlaybackArea);

  auto* splitter = new QSplitter(Qt::Horizontal, parent);
  splitter->setObjectName(QStringLiteral("SplitterResults"));
  ResultsSwitch = new TResultsSwitch(ListViewMatches, parent);
  splitter->addWidget(ResultsSwitch);
  splitter->addWidget(right);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 0);
  splitter->setCollapsible(0, false);
  splitter->setCollapsible(1, false);
  splitter->setSizes({kDesignedWidth - 420, 420});
  layout->addWidget(splitter, 1);
}

void TFormMain::BuildStatusBar() {
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBarPanel0 = new QLabel(StatusBar1);
  StatusBarPanel0->setObjectName(QStringLiteral("StatusBarPanel0"));
  StatusBarPanel0->setTextFormat(Qt::PlainText);
  StatusBarPanel0->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  StatusBarPanel1 = new QLabel(StatusBar1);
  StatusBarPanel1->setObjectName(QStringLiteral("StatusBarPanel1"));
  StatusBarPanel1->setFixedWidth(50);
  StatusBarAudioNote = new QLabel(StatusBar1);
  StatusBarAudioNote->setObjectName(QStringLiteral("StatusBarAudioNote"));
  StatusBarAudioNote->setTextFormat(Qt::PlainText);
  StatusBarAudioNote->hide();
  StatusBarMarks = new QLabel(StatusBar1);
  StatusBarMarks->setObjectName(QStringLiteral("StatusBarMarks"));
  StatusBarMarks->setTextFormat(Qt::PlainText);
  // What each part of the status bar is, for a screen reader reading them
  // one by one; their texts say the rest.
  StatusBarPanel0->setAccessibleDescription(tr("Status of the search"));
  StatusBarMarks->setAccessibleDescription(tr("Files marked"));
  StatusBarAudioNote->setAccessibleDescription(tr("Playback"));
  StatusBar1->addWidget(StatusBarPanel0, 1);
  StatusBar1->addWidget(StatusBarPanel1);
  StatusBar1->addPermanentWidget(StatusBarMarks);
  StatusBar1->addPermanentWidget(StatusBarAudioNote);
  setStatusBar(StatusBar1);
}

void TFormMain::BuildMenus() {
  // Every menu and entry has its Alt mnemonic (Alt+F, Alt+O, Alt+H).
  MenuFile = menuBar()->addMenu(tr("&File"));
  MenuFile->setObjectName(QStringLiteral("MenuFile"));
  SaveResultsAsXMLFile1 = MenuFile->addAction(tr("&Save Results As XML File..."));
  SaveResultsAsXMLFile1->setObjectName(QStringLiteral("SaveResultsAsXMLFile1"));
  MenuFile->addSeparator();
  Exit1 = MenuFile->addAction(tr("E&xit"));
  Exit1->setObjectName(QStringLiteral("Exit1"));

  BuildMarkMenu();
  BuildViewMenu();

  MenuOptions = menuBar()->addMenu(tr("&Options"));
  MenuOptions->setObjectName(QStringLiteral("MenuOptions"));
  Settings1 = MenuOptions->addAction(tr("&Settings..."));
  Settings1->setObjectName(QStringLiteral("Settings1"));
  ForgetNonDuplicates1 = MenuOptions->addAction(ForgetNonDuplicatesCaption(0));
  ForgetNonDuplicates1->setObjectName(QStringLiteral("ForgetNonDuplicates1"));

  MenuHelp = menuBar()->addMenu(tr("&Help"));
  MenuHelp->setObjectName(QStringLiteral("MenuHelp"));
  PrivacyPolicy1 = MenuHelp->addAction(tr("&Privacy Policy..."));
  PrivacyPolicy1->setObjectName(QStringLiteral("PrivacyPolicy1"));
  AboutSonalyne1 = MenuHelp->addAction(tr("&About Sonalyne..."));
  AboutSonalyne1->setObjectName(QStringLiteral("AboutSonalyne1"));

  // A developer's menu, hidden unless asked for: not translated.
  MenuDebug = menuBar()->addMenu(QStringLiteral("Debug"));
  MenuDebug->setObjectName(QStringLiteral("MenuDebug"));
  Itemcount1 = MenuDebug->addAction(QStringLiteral("Item count?"));
  Itemcount1->setObjectName(QStringLiteral("Itemcount1"));
  Playsize1 = MenuDebug->addAction(QStringLiteral("Play size?"));
  Playsize1->setObjectName(QStringLiteral("Playsize1"));
  MenuDebug->menuAction()->setVisible(qgetenv("SONALYNE_DEBUG_MENU") == "1");
}

void TFormMain::SetTabOrder() {
  // Tab walks the window as it is read: the tool bar from left to right, the
  // link to the files that could not be compared, the Files/Albums switch and
  // the view it shows, the tag pages and the selected file's picture and
  // agreement, then the playback controls. Disabled and hidden controls are
  // passed over.
  const TAlbumsView& albums = *ResultsSwitch->AlbumsView;
  QWidget* const order[] = {ToolButtonFind,
                            ToolButtonStop,
                            ToolButtonMarkCopies,
                            ToolButtonDelete,
                            ToolButton1,
                            ToolButtonSettings,
                            LabelFailedFiles,
                            ResultsSwitch->TabBarResults,
                            ListViewMatches,
                            albums.ListViewAlbumPairs,
                            albums.ListViewAlbumTracks,
                            albums.ButtonMarkOtherFolder,
                            albums.ButtonMarkEveryPair,
                            PageControlTags,
                            ImgView32APIC,
                            AgreementStrip,
                            ToolButtonPlay,
                            ToolButtonPause,
                            ToolButtonStopPlayback,
                            PanelPlaybackPosition,
                            TrackBarPlaybackPosition};
  for (size_t i = 1; i < std::size(order); ++i)
    setTabOrder(order[i - 1], order[i]);
}

QString TFormMain::ForgetNonDuplicatesCaption(size_t count) {
  return tr("&Forget remembered non-duplicates (%1)...").arg(ShownNumber(static_cast<int64_t>(count)));
}

void TFormMain::LoadIcons() {
  setWindowIcon(ApplicationIcon());
  ToolButtonFind->setIcon(ThemeIcon("edit-find", QStyle::SP_FileDialogContentsView));
  ToolButtonStop->setIcon(ThemeIcon("process-stop", QStyle::SP_BrowserStop));
  ToolButtonMarkCopies->setIcon(ThemeIcon("checkbox", QStyle::SP_DialogApplyButton));
  ToolButtonDelete->setIcon(ThemeIcon("edit-delete", QStyle::SP_TrashIcon));
  ToolButtonSettings->setIcon(ThemeIcon("preferences-system", QStyle::SP_FileDialogDetailedView));
  ToolButton1->setIcon(ThemeIcon("folder-open", QStyle::SP_DirOpenIcon));
}

void TFormMain::ConnectHandlers() {
  const auto guarded = [this](const char* name, void (TFormMain::*handler)()) {
    return [this, name, handler] { GuardSlot(this, name, [this, handler] { (this->*handler)(); }); };
  };
  connect(ToolButtonFind, &QToolButton::clicked, this,
          guarded("ToolButtonFindClick", &TFormMain::ToolButtonFindClick));
  connect(ToolButtonStop, &QToolButton::clicked, this,
          guarded("ToolButtonStopClick", &TFormMain::ToolButtonStopClick));
  connect(ToolButtonSettings, &QToolButton::clicked, this,
          guarded("ToolButtonSettingsClick", &TFormMain::ToolButtonSettingsClick));
  connect(SaveResultsAsXMLFile1, &QAction::triggered, this,
          guarded("SaveResultsAsXMLFile1Click", &TFormMain::SaveResultsAsXMLFile1Click));
  connect(Exit1, &QAction::triggered, this, guarded("Exit1Click", &TFormMain::Exit1Click));
  connect(Settings1, &QAction::triggered, this,
          guarded("ToolButtonSettingsClick", &TFormMain::ToolButtonSettingsClick));
  connect(PrivacyPolicy1, &QAction::triggered, this,
          guarded("PrivacyPolicy1Click", &TFormMain::PrivacyPolicy1Click));
  connect(AboutSonalyne1, &QAction::triggered, this,
          guarded("AboutSonalyne1Click", &TFormMain::AboutSonalyne1Click));
  connect(Itemcount1, &QAction::triggered, this, guarded("Itemcount1Click", &TFormMain::Itemcount1Click));
  connect(Playsize1, &QAction::triggered, this, guarded("Playsize1Click", &TFormMain::Playsize1Click));
  connect(&TimerSplash, &QTimer::timeout, this, guarded("TimerSplashTimer", &TFormMain::TimerSplashTimer));
  connect(&TimerSearchProgress, &QTimer::timeout, this, [this] {
    GuardSlot(this, "TimerSearchProgressTimer", [this] {
      try {
        TimerSearchProgressTimer();
      } catch (...) {
        // Reported once, not at every tick that follows.
        AbandonSearch();
        throw;
      }
    });
  });
  // Whatever changes the selection (a click, the keys, rows leaving the
  // list), the details follow it.
  connect(ListViewMatches->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { GuardSlot(this, "ListViewMatchesSelectItem", [this] { ShowDetailsOfSelection(); }); });
  connect(ListViewMatches->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { GuardSlot(this, "ListViewMatchesSelectItem", [this] { ShowDetailsOfSelection(); }); });
  connect(ListViewMatches->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    GuardSlot(this, "ListViewMatchesColumnClick", [&] { ListViewMatchesColumnClick(column); });
  });
  ConnectFileActionHandlers();
  ConnectMarkHandlers();
  ConnectViewHandlers();
  ConnectPlaybackHandlers();
}

bool TFormMain::InitBASS() {
  if (!AudioLibrariesMatch()) {
    TMessageService::Error(nullptr, AudioLibrariesMismatchText());
    return false;
  }
  // Playback opens its streams on this output; the search decodes on its own.
  // A computer without a sound device is no error: playback runs silently at
  // its real pace, and the status bar says so once, not a box at each start.
  TPlaybackFeeder::TMakeOutput device = DefaultAudioOutput();
  if (!device) {
    ShowAudioNote(tr("No audio device: playback is silent"));
    device = [] { return std::make_unique<TNullPlaybackOutput>(); };
  }
  UsePlaybackOutput(device);
  return true;
}

void TFormMain::ShowAudioNote(const QString& text) {
  StatusBarAudioNote->setText(text);
  StatusBarAudioNote->setVisible(!text.isEmpty());
}

void TFormMain::AudioDeviceFailed(const QString& reason) {
  ShowAudioNote(tr("The audio device failed: playback is silent"));
  // A device that is there but cannot be used is worth a box, once: the user
  // expects to hear something.
  if (FAudioFailureReported) return;
  FAudioFailureReported = true;
  FNotices->Post([this, reason] {
    //: %1 is the audio system's reason.
    TMessageService::Error(this, tr("Error initializing audio!\r\n(%1)").arg(reason));
  });
}

void TFormMain::Error(const QString& msg) {
  TMessageService::Error(this, msg + QStringLiteral("\r\n") + tr("(Error code: %1)").arg(AudioErrorCode()));
}

void TFormMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  GuardSlot(this, "FormShow", [this] { FormShow(); });
  // Notices that came before the window was on screen show now, once the
  // showing is done.
  QMetaObject::invokeMethod(FNotices, &TNoticeQueue::ShowWaiting, Qt::QueuedConnection);
}

void TFormMain::FormShow() {
  if (!FStartup) return;
  FStartup = false;
  LoadSettings();
}

void TFormMain::closeEvent(QCloseEvent* event) {
  GuardSlot(this, "FormClose", [this] { FormClose(); });
  QMainWindow::closeEvent(event);
}

void TFormMain::FormClose() {
  // The search ends before the settings are written, and shows nothing more,
  // whatever it was doing (a notice open included).
  StopSearchNow();
  FAbortProcessing = true;
  WriteClosingSettings();
}

void TFormMain::WriteClosingSettings() {
  // A window never shown never loaded the choice it would overwrite.
  if (FFormSelectLocation == nullptr || FStartup) return;
  TIniFile ini(SettingsFileName());
  SaveSettings(ini);
  SaveListViewSettings(ini);
  SaveWindowState(ini);
  std::string error;
  if (!ini.UpdateFile(&error))
    TMessageService::Error(
        this, tr("The settings could not be saved:") + QStringLiteral("\r\n") + ToQString(error));
}

void TFormMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  GuardSlot(this, "FormResize", [this] { FormResize(); });
}

void TFormMain::FormResize() {
  StatusBarPanel0->setMaximumWidth(std::max(0, width() - DesignedToLogical(kStatusPanelReserve)));
}

void TFormMain::StartVersionCheck() {
  // Without a person nobody could answer the offer.
  if (TMessageService::Mode() == TMessageService::TMode::Unattended) return;
  VersionUpdate = new TVersionUpdate(this);
  VersionUpdate->LoadSettings(TIniFile(SettingsFileName()));
  VersionUpdate->IsNewerVersionAvailable([this](bool newer, const QString& offered) {
    if (!newer) return;
    // The answer may come while another box is open, or before the window
    // is on screen: the offer waits for its turn.
    FNotices->Post([this, offered] {
      // A window closed meanwhile offers nothing.
      if (!isVisible()) return;
      GuardSlot(this, "IsNewerVersionAvailableDialog",
                [&] { VersionUpdate->IsNewerVersionAvailableDialog(offered); });
    });
  });
}

void TFormMain::Exit1Click() {
  close();
}

void TFormMain::ToolButtonSettingsClick() {
  FFormSettings->BrowseFolder = FolderToBrowse();
  TMessageService::ExecModal(*FFormSettings);
  // The protected folders, the album match and the preferred formats may have changed.
  const TSearchSettings settings = FFormSettings->CurrentSettings();
  FQualityRules = QualityRulesPreferring(TPreferredFormats(settings.PreferredFormats));
  ResultsSwitch->SetAlbumOptions(settings.AlbumMatchPercent, settings.PreferredFormats);
  ApplyProtection();
}

void TFormMain::PrivacyPolicy1Click() {
  const QString statement = PrivacyStatementPath();
  if (statement.isEmpty()) {
    TMessageService::Error(this, tr("The privacy statement could not be found."));
    return;
  }
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(statement)))
    TMessageService::Error(
        this, tr("The privacy statement could not be opened:") + QStringLiteral("\r\n") + statement);
}

void TFormMain::Itemcount1Click() {
  TMessageService::Information(this, QStringLiteral("List view item count: %1").arg(FRowCount));
}

void TFormMain::Playsize1Click() {
  TMessageService::Information(this, QString::number(ToolButtonFind->height()));
  if (const auto* play = findChild<QWidget*>(QStringLiteral("ToolButtonPlay")))
    TMessageService::Information(this, QString::number(play->height()));
}

void TFormMain::TimerSplashTimer() {
  TimerSplash.stop();
  std::error_code error;
  if (!std::filesystem::exists(FDebugFileName, error)) return;
  FNotices->Post([this] {
    // Read when it shows: a search started meanwhile deleted the debug file.
    std::error_code missing;
    if (!std::filesystem::exists(FDebugFileName, missing)) return;
    TFormDialogDebugLoad report(this, FDebugFileName);
    // A debug file without an entry names nothing to report.
    if (report.FileName().empty()) return;
    TMessageService::ExecModal(report);
  });
}

void TFormMain::AboutSonalyne1Click() {
  TFormAbout about(this, FDebugFileName);
  TMessageService::ExecModal(about);
}

}  // namespace sonalyne
