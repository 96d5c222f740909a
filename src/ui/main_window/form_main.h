#pragma once

#include <QMainWindow>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "search/model/search_records.h"
#include "search/run/search_display.h"

class QAction;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QProgressBar;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QItemSelection;
class QVBoxLayout;

namespace sonalyne {

class TFormSelectLocation;
class TFormSettings;
class TSearchRun;
class TIniFile;

// Where a search looks: one folder with its subfolders, or every fixed drive.
struct TSearchLocation {
  std::filesystem::path Folder;
  bool WholeComputer = false;
};

// The main window: tool bar, status information, the results list with the
// information box, and the places of the tag pages, the cover picture and the
// playback controls. Runs a search on the engine's own thread and follows it
// from a 33 ms timer, so the window never waits for the workers.
//
// Places later steps fill: PageControlTags gets the tag pages, PanelAPIC the
// cover picture, PlaybackArea the playback tool bar, position panel and track
// bar; ToolButtonDelete and ToolButton1 (hidden until they act) the file
// actions; MenuFile takes the XML export above "Exit"; ListViewMatchesSelectItem
// ends where the file details, tag pages and picture join the selection.
class TFormMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFormMain(QWidget* parent = nullptr);
  ~TFormMain() override;

  // False when the decoding libraries loaded at run time are not the ones the
  // program was built with; the program must end without showing the window.
  bool AudioLibrariesOk() const { return FAudioLibrariesOk; }

  // The search engine of this window. Its steps may be replaced before a
  // search starts (tests use simpler ones).
  TSearchRun& SearchRun() { return *FSearchRun; }
  bool Searching() const { return FSearching; }
  TFormSelectLocation& FormSelectLocation() { return *FFormSelectLocation; }
  TFormSettings& FormSettings() { return *FFormSettings; }
  const std::filesystem::path& DebugFileName() const { return FDebugFileName; }
  // Rows of the results list (files, not groups).
  int64_t RowCount() const { return FRowCount; }

  // Event handlers.
  void ToolButtonFindClick();
  void ToolButtonStopClick();
  void ToolButtonSettingsClick();
  void Exit1Click();
  void PrivacyPolicy1Click();
  void Itemcount1Click();
  void Playsize1Click();
  void TimerSplashTimer();
  void ListViewMatchesSelectItem(QTreeWidgetItem* item, bool selected);

  // Starts a search of `location`; false (with a message) when it cannot start.
  bool StartSearch(const TSearchLocation& location);
  void AddMatchGroupToList(const TMatchGroup& matchGroup);
  void AddFileItem(const std::filesystem::path& fileName, int groupId);

  // The location choice ("Options" keys) and the column widths.
  void LoadSettings();
  void SaveSettings(TIniFile& ini);
  void LoadListViewSettings();
  void SaveListViewSettings(TIniFile& ini);

  // Shows msg with the audio layer's last error code.
  void Error(const QString& msg);

  // Controls, by their designed names.
  QToolBar* ToolBar1;
  QToolButton* ToolButtonFind;
  QToolButton* ToolButtonStop;
  QToolButton* ToolButtonDelete;
  QToolButton* ToolButton1;
  QToolButton* ToolButtonSettings;
  QGroupBox* GroupBoxMainContainer;
  QLabel* LabelCurrentFileNameValue;
  QLabel* LabelWorkLeftValue;
  QLabel* LabelEstimatedTimeValue;
  QLabel* LabelPicturesFoundValue;
  QLabel* LabelSimilarPicturesFoundValue;
  QProgressBar* ProgressBar;
  QTreeWidget* ListViewMatches;
  QTabWidget* PageControlTags;
  QGroupBox* GroupBoxPictureInformation;
  QLabel* LabelFileNameValue;
  QLabel* LabelFileFolderValue;
  QLabel* LabelFileSizeValue;
  QLabel* LabelFormatValue;
  QLabel* LabelPlaytimeValue;
  QFrame* PanelAPIC;
  QWidget* PlaybackArea;
  QStatusBar* StatusBar1;
  QLabel* StatusBarPanel0;
  QLabel* StatusBarPanel1;
  QMenu* MenuFile;
  QMenu* MenuOptions;
  QMenu* MenuHelp;
  QMenu* MenuDebug;
  QAction* Exit1;
  QAction* Settings1;
  QAction* PrivacyPolicy1;
  QAction* Itemcount1;
  QAction* Playsize1;
  QTimer TimerSplash;
  QTimer TimerSearchProgress;

 signals:
  // A search ended: completed with its groups in the list, found nothing,
  // was stopped or failed.
  void SearchFinished();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildToolBar();
  void BuildStatusGroup(QWidget* parent, QVBoxLayout* layout);
  void BuildResultsArea(QWidget* parent, QVBoxLayout* layout);
  void BuildStatusBar();
  void BuildMenus();
  void LoadIcons();
  void ConnectHandlers();
  bool InitBASS();

  void FormShow();
  void FormClose();
  void FormResize();
  // The run's steps the product searches with.
  void ConfigureSearchRun();

  // The search's side of the window.
  void TimerSearchProgressTimer();
  void ShowSearchDisplay(const TSearchDisplay& display);
  void MessageLoadProgress(const std::filesystem::path& fileName);
  bool AskLotOfFiles(int64_t fileCount);
  void FillListStep();
  void EndSearch();
  // Ends the search after a failure in the window's part of it.
  void AbandonSearch();
  void SetStatus(const QString& text, bool alsoPanel);
  void ListViewMatchesSelectionChanged(const QItemSelection& selected);
  bool ResolveLocation(TSearchLocation& location);
  void WriteClosingSettings();

  std::unique_ptr<TSearchRun> FSearchRun;
  TFormSelectLocation* FFormSelectLocation = nullptr;  // owned by this window as its child
  TFormSettings* FFormSettings = nullptr;              // likewise
  std::filesystem::path FDebugFileName;
  bool FAudioLibrariesOk = true;
  bool FStartup = true;
  bool FAbortProcessing = false;

  // State of the search the window follows; user-interface thread only.
  bool FSearching = false;
  bool FInSearchTick = false;  // a tick is running (it may show a modal notice)
  bool FLotOfFilesAnswered = false;
  bool FStopRequested = false;  // Stop was answered with Yes
  bool FFillingList = false;    // groups are being added, a few per tick
  std::vector<TMatchGroup> FPendingGroups;
  size_t FNextGroup = 0;
  TSearchDisplay FFinalDisplay;  // what the run showed when it completed
  int64_t FRowCount = 0;
};

}  // namespace sonalyne
