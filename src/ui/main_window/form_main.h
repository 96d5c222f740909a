#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "search/cleanup/copy_quality.h"
#include "search/cleanup/non_duplicates.h"
#include "search/cleanup/protected_folders.h"
#include "search/model/duplicate_group.h"
#include "search/model/failed_file.h"
#include "search/model/search_records.h"
#include "search/results/file_details.h"
#include "search/run/search_display.h"
#include "ui/main_window/file_details_job.h"
#include "ui/main_window/row_sort.h"
#include "ui/main_window/selection_details.h"
#include "ui/playback/playback_feeder.h"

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
class QPersistentModelIndex;
class QVBoxLayout;

namespace sonalyne {

class TAgreementStrip;
class TCoverView;
class TFormDialogLotOfFiles;
class TFormSelectLocation;
class TFormSettings;
class TSearchRun;
class TIniFile;
class TLinkLabel;
class TMatchRow;
class TNoticeQueue;
class TPlaybackChannel;
class TPlaybackOutput;
class TPositionPanel;
class TPositionTrackBar;
class TResultsSwitch;
class TVersionUpdate;
struct TCoverPicture;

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
// When a search completes, the details of its files (playtime, format, bit
// rate, tag texts) are read on worker threads before the rows are added.
// Selecting a row shows the file's details, its seven tag pages and its cover
// picture, read on a thread of their own (form_main_tags.cpp); with no file
// row selected they are empty. PlaybackArea holds the playback controls
// (form_main_playback.cpp), fed from a thread of their own; the file actions
// are in form_main_file_actions.cpp, the XML export in form_main_export.cpp.
// At start an update check may run in the background (VersionUpdate); notices
// that arrive by themselves wait in a queue until no other box is open.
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
  // Reads the details of a completed search's files before the list fills;
  // may be replaced before a search starts (tests use a slower one).
  TFileDetailsJob::TReader DetailsReader = TFileDetailsJob::ReadWithEngine;
  bool Searching() const { return FSearching; }
  TFormSelectLocation& FormSelectLocation() { return *FFormSelectLocation; }
  TFormSettings& FormSettings() { return *FFormSettings; }
  const std::filesystem::path& DebugFileName() const { return FDebugFileName; }
  // Rows of the results list (files, not groups).
  int64_t RowCount() const { return FRowCount; }
  // The selected file's tag pages and cover are still being read.
  bool ReadingSelectionDetails() const;
  // The order of the rows inside each group.
  const TRowOrder& RowOrder() const { return FRowOrder; }
  // The files of the last completed search whose sound could not be read.
  const TFailedFiles& FailedFiles() const { return FFailedFiles; }
  // The folder the last search walked (the folder column shows paths below
  // it); empty before a search and after one of every drive.
  const std::filesystem::path& SearchedFolder() const { return FSearchedFolder; }
  // Where folder pickers open: the searched folder, else the location
  // chosen for the next search.
  std::filesystem::path FolderToBrowse() const;
  // Says which folder Start will search (a folder given on the command line).
  void ShowFolderToSearch(const std::filesystem::path& folder);
  // Notices waiting for the box that is open to close.
  TNoticeQueue& Notices() { return *FNotices; }
  // The size the window has before the user ever sized it.
  QSize DefaultWindowSize() const;
  // Shows the window as it was left: size, place, maximised.
  void ShowAsLastTime();

  // Event handlers.
  void ToolButtonFindClick();
  void ToolButtonStopClick();
  void ToolButtonSettingsClick();
  void Exit1Click();
  void PrivacyPolicy1Click();
  void Itemcount1Click();
  void Playsize1Click();
  void AboutSonalyne1Click();
  void TimerSplashTimer();
  void ListViewMatchesSelectItem(QTreeWidgetItem* item, bool selected);
  // A click on a column header: the rows of every group in that column's order.
  void ListViewMatchesColumnClick(int column);

  // Starts a search of `location`; false (with a message) when it cannot start.
  bool StartSearch(const TSearchLocation& location);
  // Adds a group, reading its files' details here; its rows carry no reason.
  void AddMatchGroupToList(const TMatchGroup& matchGroup);
  // Adds a group whose files' details were read before (details[i] belongs to
  // matchGroup[i]); its rows carry no reason.
  void AddMatchGroupToList(const TMatchGroup& matchGroup, const std::vector<TFileDetails>& details);
  // Adds a group whose files' details were read before (details[i] belongs to
  // the group's member i), each row with its member's reason.
  void AddMatchGroupToList(const TDuplicateGroup& matchGroup, const std::vector<TFileDetails>& details);
  TMatchRow* AddFileItem(const TFileDetails& details, int groupId, const TMatchReason& reason = {});

  // The location choice ("Options" keys) and the column widths.
  void LoadSettings();
  void SaveSettings(TIniFile& ini);
  void LoadListViewSettings();
  void SaveListViewSettings(TIniFile& ini);

  // Shows msg with the audio layer's last error code.
  void Error(const QString& msg);
  // "Options" / "Forget remembered non-duplicates (N)...".
  static QString ForgetNonDuplicatesCaption(size_t count);

  // File actions.
  void ToolButtonDeleteClick();
  void ToolButton1Click();
  // A mouse button went down over the list; x and y are in its viewport.
  void ListViewMatchesMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  // Shows a row's context menu at a point of the screen and returns the
  // chosen command, null for none. Tests choose without a menu on screen.
  using TMenuChooser = std::function<QAction*(QMenu& menu, const QPoint& screenPoint)>;
  void SetContextMenuChooser(TMenuChooser chooser);

  // Tag pages and the cover picture of the selected file, read before
  // (`cover` is the picture of tags.Cover decoded, null when it did not decode).
  void DisplayTaggingInformation(const TTagDisplay& tags, const QImage& cover);
  // Shows the placeholder picture with no hint.
  bool LoadNoAlbumCoverPicture();
  // Shows a file's picture; false (and the placeholder stays) when it could
  // not be decoded.
  bool ShowCoverPicture(const TCoverPicture& picture, const QImage& image);
  // The tag pages' lists in page order.
  std::array<QTreeWidget*, 7> TagPageLists() const;

  // The View menu (form_main_results.cpp): groups folded and unfolded, moving
  // between groups, and only the groups that need a look.
  void ExpandAllGroups1Click();
  void CollapseAllGroups1Click();
  void NextGroup1Click();
  void PreviousGroup1Click();
  void ShowGroupsNeedingReview1Click();

  // The Mark menu (form_main_marks.cpp): checkmarks set by rule.
  void MarkAllButBestCopy1Click();
  void UnmarkAll1Click();
  void InvertMarksInGroup1Click();
  void MarkFilesInFolder1Click();
  // "Options" / "Forget remembered non-duplicates (N)...".
  void ForgetNonDuplicates1Click();
  // Files checkmarked now, and their size (each file once).
  int64_t MarkedCount() const;
  // The protected folders from the settings dialog, applied to the rows:
  // protected rows lose their checkmark and cannot get one.
  void ApplyProtection();
  // The pairs the user said are no duplicates, read from the settings folder
  // when first needed.
  TNonDuplicates& NonDuplicates();
  // The link "N files could not be compared": the list of those files.
  void LabelFailedFilesClick();

  // "File" / "Save Results As XML File...".
  void SaveResultsAsXMLFile1Click();

  // Playback.
  void ToolButtonPlayClick();
  void ToolButtonPauseClick();
  void ToolButtonStopPlaybackClick();
  void TimerPlaybackPositionTimer();
  void TrackBarPlaybackPositionChange();
  void PanelPlaybackPositionClick();
  void ListViewMatchesDblClick(QTreeWidgetItem* item);
  // Plays through the output `make` makes (on the playback thread) from now
  // on; what was playing stops.
  void UsePlaybackOutput(const TPlaybackFeeder::TMakeOutput& make);

  // Controls, by their designed names.
  QToolBar* ToolBar1;
  QToolButton* ToolButtonFind;
  QToolButton* ToolButtonStop;
  QToolButton* ToolButtonMarkCopies;
  QToolButton* ToolButtonDelete;
  QToolButton* ToolButton1;
  QToolButton* ToolButtonSettings;
  QGroupBox* GroupBoxMainContainer;
  QLabel* LabelCurrentFileNameValue;
  QLabel* LabelWorkLeftValue;
  QLabel* LabelEstimatedTimeValue;
  QLabel* LabelPicturesFoundValue;
  QLabel* LabelSimilarPicturesFoundValue;
  // Shown after a search that could not read some files (form_main_failed_files.cpp).
  TLinkLabel* LabelFailedFiles;
  QProgressBar* ProgressBar;
  QTreeWidget* ListViewMatches;
  // "Files" / "Albums" over the list: the list, or the album pairs of its groups.
  TResultsSwitch* ResultsSwitch;
  QTabWidget* PageControlTags;
  QWidget* TabSheetID3v1;
  QWidget* TabSheetID3v2;
  QWidget* TabSheetAPE;
  QWidget* TabSheetVorbisComments;
  QWidget* TabSheetMP4Tags;
  QWidget* TabSheetOggTags;
  QWidget* TabSheetWMATags;
  QTreeWidget* ListViewID3v1Tags;
  QTreeWidget* ListViewID3v2Tags;
  QTreeWidget* ListViewAPETags;
  QTreeWidget* ListViewFlacVorbisComments;
  QTreeWidget* ListViewMP4Tags;
  QTreeWidget* ListViewOggTags;
  QTreeWidget* ListViewWMATags;
  QGroupBox* GroupBoxPictureInformation;
  QLabel* LabelFileNameValue;
  QLabel* LabelFileFolderValue;
  QLabel* LabelFileSizeValue;
  QLabel* LabelFormatValue;
  QLabel* LabelPlaytimeValue;
  QFrame* PanelAPIC;
  TCoverView* ImgView32APIC;
  // Where the selected file agrees with its group's kept copy.
  TAgreementStrip* AgreementStrip;
  QWidget* PlaybackArea;
  QStatusBar* StatusBar1;
  QLabel* StatusBarPanel0;
  QLabel* StatusBarPanel1;
  // "N files marked (SIZE)".
  QLabel* StatusBarMarks;
  // Says, for as long as it is true, that playback is silent.
  QLabel* StatusBarAudioNote;
  QMenu* MenuFile;
  QMenu* MenuMark;
  QMenu* MenuView;
  QMenu* MenuOptions;
  QMenu* MenuHelp;
  QMenu* MenuDebug;
  QAction* SaveResultsAsXMLFile1;
  QAction* Exit1;
  QAction* MarkAllButBestCopy1;
  QAction* UnmarkAll1;
  QAction* InvertMarksInGroup1;
  QAction* MarkFilesInFolder1;
  QAction* ExpandAllGroups1;
  QAction* CollapseAllGroups1;
  QAction* NextGroup1;
  QAction* PreviousGroup1;
  QAction* ShowGroupsNeedingReview1;
  QAction* Settings1;
  QAction* ForgetNonDuplicates1;
  QAction* PrivacyPolicy1;
  QAction* AboutSonalyne1;
  QAction* Itemcount1;
  QAction* Playsize1;
  QToolBar* ToolBarPlayControl;
  QToolButton* ToolButtonPlay;
  QToolButton* ToolButtonPause;
  QToolButton* ToolButtonStopPlayback;
  TPositionPanel* PanelPlaybackPosition;
  TPositionTrackBar* TrackBarPlaybackPosition;
  QTimer TimerSplash;
  QTimer TimerSearchProgress;
  QTimer TimerPlaybackPosition;
  // The update check, a child of the window; null when nobody could answer
  // its offer (unattended runs).
  TVersionUpdate* VersionUpdate = nullptr;
  // The stream being played: null before the first play and after a file
  // that could not be opened.
  std::unique_ptr<TPlaybackChannel> PlaybackChannel;

 signals:
  // A search ended: completed with its groups in the list, found nothing,
  // was stopped or failed.
  void SearchFinished();
  // The details of the selection are on screen (or were cleared).
  void SelectionDetailsShown();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildToolBar();
  void BuildStatusGroup(QWidget* parent, QVBoxLayout* layout);
  void BuildFailedFilesLink(QWidget* parent, QVBoxLayout* layout);
  // The files a search could not read, behind the link (hidden when none).
  void ShowFailedFiles(TFailedFiles files);
  void BuildResultsArea(QWidget* parent, QVBoxLayout* layout);
  void BuildStatusBar();
  void BuildMenus();
  void BuildTagPages();
  void BuildCoverView();
  // Tab and Shift+Tab follow the window's reading order.
  void SetTabOrder();
  // Starts the update check when its addresses are set.
  void StartVersionCheck();
  void LoadIcons();
  void ConnectHandlers();
  bool InitBASS();
  // The window's size, place and maximised state for the next start.
  void SaveWindowState(TIniFile& ini) const;

  void FormShow();
  void FormClose();
  void FormResize();
  // The run's steps the product searches with.
  void ConfigureSearchRun();

  // The search's side of the window.
  void TimerSearchProgressTimer();
  void ShowSearchDisplay(const TSearchDisplay& display);
  void MessageLoadProgress(const std::filesystem::path& fileName);
  // Shows the lot-of-files notice; the search waits for its answer while the
  // window stays free (so it can always be closed).
  void AskLotOfFiles(int64_t fileCount);
  void CloseLotOfFilesNotice();
  // The run completed: read its files' details, then fill the list.
  void StartReadingDetails();
  void ReadDetailsStep();
  void FillListStep();
  // Ends the reading of details, waiting for its workers.
  void CancelReadingDetails();
  void EndSearch();
  // Ends the search after a failure in the window's part of it.
  void AbandonSearch();
  // Stops the engine's run and the reading of details and forgets what was
  // pending; the search is over for the window when it returns.
  void StopSearchNow();
  void SetStatus(const QString& text, bool alsoPanel);
  // Shows the details of the selected file row, or clears them when none is
  // selected; a file already shown is not read again unless `reread`.
  void ShowDetailsOfSelection(bool reread = false);
  void ClearFileDetails();
  void ShowSelectionDetails(TSelectionDetails details);
  // The question Stop asks, shown while the search runs.
  static QString AbortQuestion();
  bool ResolveLocation(TSearchLocation& location);
  void WriteClosingSettings();

  // The file actions' side of the window.
  void ConnectFileActionHandlers();
  void ListViewMatchesContextMenu(QPoint point, bool byKeyboard);
  // The commands of a row's menu; each menu entry holds its command's number.
  enum class TRowCommand { Play, Open, Folder, CopyPath, Rename, Trash, NotDuplicate };
  void RunRowCommand(TRowCommand command, const QPersistentModelIndex& index);
  void MoveRowFileToTrash(const QPersistentModelIndex& index);
  void RenameRowFile(const QPersistentModelIndex& index);
  // Takes a row out of the list; TidyGroups then lets its group go if it no
  // longer holds duplicates.
  void RemoveRow(TMatchRow* row);
  // After rows left: groups of one file leave too, the rest are numbered
  // again, and the counts and the details follow.
  void TidyGroups();
  // Takes out every row whose file is gone, from the last row up; returns
  // the sizes they had.
  int64_t RemoveRowsOfGoneFiles();
  // Space: the selected rows' checkmarks; Delete: the selected files to the trash.
  void ToggleCheckmarksOfSelection();
  void MoveSelectedFilesToTrash();
  // Asks, then moves the files of rows to the trash and says what that
  // freed; `checkmarked` says whether the rows are the checkmarked ones (else
  // the selected ones). Protected rows are refused.
  void TrashRows(const std::vector<TMatchRow*>& rows, bool checkmarked);

  // The list's side: the View menu, the state every group shows and the
  // filter of the groups that need a look.
  void BuildViewMenu();
  void ConnectViewHandlers();
  void RefreshGroups();
  void ApplyReviewFilter();
  // Moves the current row to the first row of the group `step` groups away.
  void MoveToGroup(int step);

  // The marks' side.
  void BuildMarkMenu();
  void ConnectMarkHandlers();
  // Sets a row's checkmark; a protected row never gets one.
  void SetRowMarked(QTreeWidgetItem* item, bool marked);
  // The status line of the marks follows once the current changes are done.
  void ScheduleMarksStatus();
  void UpdateMarksStatus();
  // The Mark menu and the Mark copies button act only on a list with files.
  void UpdateMarkActions();
  void MarkRowNotDuplicate(const QPersistentModelIndex& index);
  // The agreement strip of the selected row against its group's kept copy.
  void ShowAgreementOfSelection(const TMatchRow* row);

  // The playback side.
  void BuildPlaybackControls();
  void ConnectPlaybackHandlers();
  void PlayFile(const std::filesystem::path& fileName);
  // The device failed at a play: playback went on silently.
  void AudioDeviceFailed(const QString& reason);
  void ShowAudioNote(const QString& text);

  std::unique_ptr<TSearchRun> FSearchRun;
  TFormSelectLocation* FFormSelectLocation = nullptr;  // owned by this window as its child
  TFormSettings* FFormSettings = nullptr;              // likewise
  std::filesystem::path FDebugFileName;
  bool FAudioLibrariesOk = true;
  bool FStartup = true;
  bool FAbortProcessing = false;

  // State of the search the window follows; user-interface thread only.
  bool FSearching = false;
  bool FLotOfFilesAsked = false;
  QPointer<TFormDialogLotOfFiles> FLotOfFilesNotice;  // while it is open
  bool FStopRequested = false;                        // Stop was answered with Yes
  bool FFillingList = false;                          // groups are being added, a few per tick
  std::vector<TDuplicateGroup> FPendingGroups;
  std::vector<std::vector<TFileDetails>> FPendingDetails;  // per pending group
  std::unique_ptr<TFileDetailsJob> FDetailsJob;            // while details are read
  size_t FNextGroup = 0;
  TSearchDisplay FFinalDisplay;  // what the run showed when it completed
  TFailedFiles FFailedFiles;     // of the last completed search
  int64_t FRowCount = 0;
  std::filesystem::path FSearchedFolder;
  // The other names the last search met, by the file's device and inode.
  std::map<std::pair<uint64_t, uint64_t>, std::vector<std::filesystem::path>> FOtherNames;

  TMenuChooser FContextMenuChooser;
  TProtectedFolders FProtectedFolders;
  // The rules that choose the copy to keep: the preferred formats of the
  // settings in front of the quality rules.
  std::vector<TQualityRule> FQualityRules = QualityRules();
  std::unique_ptr<TNonDuplicates> FNonDuplicates;  // once read
  bool FMarksStatusPending = false;
  TRowOrder FRowOrder;
  bool FRowsLeft = false;            // rows left the list since the groups were last tidied
  TNoticeQueue* FNotices = nullptr;  // child of this window
  TSelectionDetailsReader* FSelectionReader = nullptr;  // likewise
  std::filesystem::path FShownFile;                     // whose details are on screen
  bool FAudioFailureReported = false;
  // Made when the audio layer starts (a silent one without a device);
  // outlives PlaybackChannel.
  std::unique_ptr<TPlaybackFeeder> FPlaybackOutput;
};

}  // namespace sonalyne
