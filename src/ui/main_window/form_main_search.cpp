// The window's side of a search: start, progress, the lot-of-files question,
// stop, and the list filled with the groups when the run completes.
#include <QCheckBox>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>

#include "platform/settings/settings_folder.h"
#include "search/run/search_run.h"
#include "search/workers/thread_priority.h"
#include "ui/albums/results_switch.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/display_text.h"
#include "ui/common/message_service.h"
#include "ui/common/slot_guard.h"
#include "ui/location/form_dialog_lot_of_files.h"
#include "ui/location/form_select_location.h"
#include "ui/main_window/file_details_job.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/notice_queue.h"
#include "ui/settings_dialog/form_settings.h"

namespace sonalyne {
namespace {

constexpr int kSearchTickMilliseconds = 33;
// Groups added per turn of the event loop while the list is filled.
constexpr size_t kGroupsPerStep = 8;

constexpr TMarkedText kLoading = SONALYNE_TEXT("Search", "Stage 1 of 2 - Loading: %1");

// The status while a file loads; the path is shown from its bytes, not from
// the engine's text of it.
QString LoadingText(const std::filesystem::path& fileName) {
  return Translated(kLoading).replace(QLatin1String("%1"), PathToDisplay(fileName));
}

// A count the engine wrote in digits, with the user's digit grouping.
QString LocaleCount(const std::string& digits) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return error == std::errc() && end == digits.data() + digits.size() ? ShownNumber(value)
                                                                      : ToQString(digits);
}

}  // namespace

void TFormMain::ConfigureSearchRun() {
  // Called on load worker 0's thread: only queue the notice for this thread.
  FSearchRun->OnLoadProgress = [this](const TWorkLoadMessage& message) {
    QMetaObject::invokeMethod(
        this,
        [this, fileName = message.FileName] {
          GuardSlot(this, "MessageLoadProgress", [&] { MessageLoadProgress(fileName); });
        },
        Qt::QueuedConnection);
  };
  TimerSearchProgress.setObjectName(QStringLiteral("TimerSearchProgress"));
  TimerSearchProgress.setInterval(kSearchTickMilliseconds);
}

void TFormMain::ToolButtonFindClick() {
  if (FSearching) return;
  if (TMessageService::ExecModal(*FFormSelectLocation) != QDialog::Accepted) return;
  TSearchLocation location;
  if (!ResolveLocation(location)) return;
  if (FRowCount > 0) {
    if (TMessageService::Question(this, tr("Clear the current results and search again?"),
                                  QMessageBox::Yes | QMessageBox::Cancel,
                                  QMessageBox::Cancel) != QMessageBox::Yes)
      return;
  }
  ListViewMatches->clear();
  FRowCount = 0;
  LabelSimilarPicturesFoundValue->setText(ShownNumber(0));
  // Clearing the list does not tell the selection; the details go with it.
  ShowDetailsOfSelection();
  StartSearch(location);
}

bool TFormMain::StartSearch(const TSearchLocation& location) {
  if (FSearching || FSearchRun->Running()) return false;
  TSearchRequest request;
  request.WholeComputer = location.WholeComputer;
  if (!location.WholeComputer) request.Folders = {location.Folder};
  request.Extensions = FFormSettings->CheckedExtensions();
  request.Options = FFormSettings->SearchOptions();
  request.Options.DebugMode = FFormSelectLocation->CheckBoxDebugMode->isChecked();
  request.DebugFileName = FDebugFileName;
  request.FollowSymbolicLinks = FFormSettings->CurrentSettings().FollowSymbolicLinks;
  if (FFormSettings->CurrentSettings().KeepFingerprints) request.CacheFile = CacheFileName();
  request.NonDuplicates = std::make_shared<const TNonDuplicates>(NonDuplicates());
  ApplyProtection();

  FAbortProcessing = false;
  FStopRequested = false;
  ShowFailedFiles({});
  // The folder column shows paths below the folder searched, as the search
  // names them (with links in the folder's own path resolved).
  std::error_code error;
  FSearchedFolder = location.WholeComputer ? std::filesystem::path()
                                           : std::filesystem::weakly_canonical(location.Folder, error);
  if (error) FSearchedFolder = location.Folder.lexically_normal();
  FOtherNames.clear();
  // The last search's outcome says nothing about this one.
  StatusBarPanel0->clear();
  LabelWorkLeftValue->setText(ShownNumber(0));
  LabelPicturesFoundValue->setText(ShownNumber(0));
  LabelEstimatedTimeValue->setText(Translated(SONALYNE_TEXT("Search", "Calculating...")));
  ProgressBar->setValue(0);
  SetStatus(Translated(SONALYNE_TEXT("Search", "Counting audio files...")), false);
  if (!FSearchRun->Start(request)) return false;
  ResultsSwitch->SearchStarted(location.WholeComputer ? std::filesystem::path() : location.Folder);
  FSearching = true;
  FLotOfFilesAsked = false;
  FFillingList = false;
  FPendingGroups.clear();
  FPendingDetails.clear();
  FNextGroup = 0;
  ToolButtonFind->setEnabled(false);
  ToolButtonStop->setEnabled(true);
  TimerSearchProgress.setInterval(kSearchTickMilliseconds);
  TimerSearchProgress.start();
  return true;
}

void TFormMain::TimerSearchProgressTimer() {
  // A tick never waits for anything: a box opened from here would run an
  // event loop inside the tick, in which a close request is swallowed (the
  // box blocks the window) or runs beneath the tick's feet.
  if (!FSearching) return;
  if (FFillingList) {
    FillListStep();
    return;
  }
  if (FDetailsJob) {
    ReadDetailsStep();
    return;
  }
  // Running is cleared last, so a finished run's phase and results are final.
  const bool running = FSearchRun->Running();
  const TSearchPhase phase = FSearchRun->Phase();
  if (running) {
    ShowSearchDisplay(FSearchRun->Display());
    if (phase == TSearchPhase::AwaitingLotOfFilesAnswer && !FLotOfFilesAsked) {
      FLotOfFilesAsked = true;
      AskLotOfFiles(FSearchRun->FileCount());
    }
    return;
  }
  FSearchRun->Wait();
  if (phase == TSearchPhase::Completed) {
    FFinalDisplay = FSearchRun->Display();
    ShowFailedFiles(FSearchRun->FailedFiles());
    FPendingGroups = FSearchRun->TakeGroups();
    ResultsSwitch->SearchCompleted(FSearchRun->TakeFolderFiles());
    for (const TRepeatedPath& repeated : FSearchRun->RepeatedPaths())
      FOtherNames[{static_cast<uint64_t>(repeated.Device), static_cast<uint64_t>(repeated.Inode)}].push_back(
          repeated.FileName);
    LabelWorkLeftValue->setText(ShownNumber(0));
    SetStatus(Translated(SONALYNE_TEXT("Search", "Loading matching pictures...")), false);
    StartReadingDetails();
    return;
  }
  ShowSearchDisplay(FSearchRun->Display());
  // A stopped search has no time left to estimate.
  if (phase == TSearchPhase::Aborted) LabelEstimatedTimeValue->clear();
  const QString failure = ShownText(FSearchRun->FailureText());
  EndSearch();
  if (phase == TSearchPhase::Failed) TMessageService::Error(this, failure);
}

void TFormMain::StartReadingDetails() {
  // The search read the details of most files already; only the rest are
  // read here.
  std::vector<std::filesystem::path> fileNames;
  for (const TDuplicateGroup& group : FPendingGroups)
    for (const TMatchMember& member : group.Members)
      if (member.Details.FileName.empty()) fileNames.push_back(member.FileName);
  ProgressBar->setValue(0);
  FDetailsJob = std::make_unique<TFileDetailsJob>(std::move(fileNames), DetailsReader);
  ReadDetailsStep();
}

void TFormMain::ReadDetailsStep() {
  if (!FDetailsJob->Done()) {
    // The bar and the work left count the same files.
    const size_t count = FDetailsJob->FileCount();
    const size_t read = FDetailsJob->FilesRead();
    LabelWorkLeftValue->setText(ShownNumber(static_cast<int64_t>(count - read)));
    ProgressBar->setValue(count > 0 ? static_cast<int>(read * 100 / count) : 0);
    return;
  }
  std::vector<TFileDetails> details = FDetailsJob->Take();
  FDetailsJob.reset();
  FPendingDetails.clear();
  FPendingDetails.reserve(FPendingGroups.size());
  size_t next = 0;
  for (TDuplicateGroup& group : FPendingGroups) {
    std::vector<TFileDetails>& groupDetails = FPendingDetails.emplace_back();
    for (TMatchMember& member : group.Members) {
      if (!member.Details.FileName.empty()) {
        groupDetails.push_back(std::move(member.Details));
      } else if (next < details.size()) {
        groupDetails.push_back(std::move(details[next++]));
      } else {
        break;
      }
    }
  }
  LabelWorkLeftValue->setText(ShownNumber(0));
  FNextGroup = 0;
  FFillingList = true;
  // The list fills as fast as the event loop allows, between input and paints.
  TimerSearchProgress.setInterval(0);
  FillListStep();
}

void TFormMain::CancelReadingDetails() {
  if (FDetailsJob) {
    const TBusyCursor busy;
    FDetailsJob->Cancel();
    FDetailsJob.reset();
  }
  FPendingDetails.clear();
}

void TFormMain::FillListStep() {
  const size_t end = std::min(FPendingGroups.size(), FNextGroup + kGroupsPerStep);
  for (; FNextGroup < end; ++FNextGroup) {
    if (FNextGroup < FPendingDetails.size())
      AddMatchGroupToList(FPendingGroups[FNextGroup], FPendingDetails[FNextGroup]);
    else
      AddMatchGroupToList(FPendingGroups[FNextGroup], {});
  }
  if (FNextGroup < FPendingGroups.size()) return;
  FFillingList = false;
  FPendingGroups.clear();
  FPendingDetails.clear();
  LabelSimilarPicturesFoundValue->setText(ShownNumber(FRowCount));
  ShowSearchDisplay(FFinalDisplay);
  EndSearch();
}

void TFormMain::EndSearch() {
  CloseLotOfFilesNotice();
  TimerSearchProgress.stop();
  TimerSearchProgress.setInterval(kSearchTickMilliseconds);
  FSearching = false;
  FFillingList = false;
  FStopRequested = false;
  // The marks' status line, left alone while the list filled.
  ScheduleMarksStatus();
  ToolButtonFind->setEnabled(true);
  ToolButtonStop->setEnabled(false);
  // A Stop question still open has nothing left to stop.
  TMessageService::Dismiss(AbortQuestion());
  // Notices that came during the search may show now.
  QMetaObject::invokeMethod(FNotices, &TNoticeQueue::ShowWaiting, Qt::QueuedConnection);
  emit SearchFinished();
}

QString TFormMain::AbortQuestion() {
  return tr("Are you sure you want to abort processing?");
}

void TFormMain::AbandonSearch() {
  StopSearchNow();
  SetStatus(Translated(SONALYNE_TEXT("Search", "Search aborted.")), true);
  EndSearch();
}

void TFormMain::StopSearchNow() {
  {
    // Also a run that has just finished is joined: nothing is left running.
    const TBusyCursor busy;
    FSearchRun->Stop();
    FSearchRun->Wait();
  }
  CancelReadingDetails();
  TimerSearchProgress.stop();
  FFillingList = false;
  FPendingGroups.clear();
  FPendingDetails.clear();
  FSearching = false;
  CloseLotOfFilesNotice();
}

void TFormMain::ShowSearchDisplay(const TSearchDisplay& display) {
  if (!display.Status.Empty()) {
    const bool loading = display.Stage == 1 && !display.NowLoading.empty() &&
                         display.Status.Kind() == TText::TKind::Message &&
                         std::string_view(display.Status.Pattern().Text) == kLoading.Text;
    LabelCurrentFileNameValue->setText(loading ? LoadingText(display.NowLoading) : ShownText(display.Status));
  }
  if (!display.StatusPanel.Empty()) StatusBarPanel0->setText(ShownText(display.StatusPanel));
  if (!display.WorkLeft.empty()) LabelWorkLeftValue->setText(LocaleCount(display.WorkLeft));
  if (!display.EstimatedTime.Empty()) LabelEstimatedTimeValue->setText(ShownText(display.EstimatedTime));
  if (!display.FilesFound.empty()) LabelPicturesFoundValue->setText(LocaleCount(display.FilesFound));
  ProgressBar->setValue(std::clamp(display.ProgressBar, 0, 100));
}

void TFormMain::MessageLoadProgress(const std::filesystem::path& fileName) {
  // A notice queued before the stage ended or a stop was asked for is stale.
  if (!FSearching || FStopRequested || FSearchRun->Phase() != TSearchPhase::Loading) return;
  ShowSearchDisplay(FSearchRun->Display());
  LabelCurrentFileNameValue->setText(LoadingText(fileName));
}

void TFormMain::AskLotOfFiles(int64_t fileCount) {
  // Debug mode decodes on one thread.
  const int32_t workers = FFormSelectLocation->CheckBoxDebugMode->isChecked() ? 1 : ProcessorCount();
  auto* notice = new TFormDialogLotOfFiles(this, fileCount, workers);
  FLotOfFilesNotice = notice;
  TMessageService::Open(*notice, [this, notice](int result) {
    notice->deleteLater();
    // A search stopped or closed meanwhile has no more use for the answer.
    if (!FSearching || !FSearchRun->Running()) return;
    FSearchRun->AnswerLotOfFiles(result == QDialog::Accepted);
  });
}

void TFormMain::CloseLotOfFilesNotice() {
  if (FLotOfFilesNotice) FLotOfFilesNotice->reject();
  FLotOfFilesNotice = nullptr;
}

void TFormMain::ToolButtonStopClick() {
  if (!FSearching) return;
  if (TMessageService::Question(this, AbortQuestion(), QMessageBox::Yes | QMessageBox::No, QMessageBox::No) !=
      QMessageBox::Yes)
    return;
  // The search may have ended while the question was open.
  if (!FSearching) return;
  FAbortProcessing = true;
  FStopRequested = true;
  if (FFillingList || FDetailsJob) {
    // The groups added so far stay.
    CancelReadingDetails();
    FPendingGroups.clear();
    FFillingList = false;
    LabelSimilarPicturesFoundValue->setText(ShownNumber(FRowCount));
    LabelEstimatedTimeValue->clear();
    SetStatus(Translated(SONALYNE_TEXT("Search", "Search aborted.")), true);
    EndSearch();
    return;
  }
  SetStatus(Translated(SONALYNE_TEXT("Search", "Stopping processing threads, please wait...")), false);
  FSearchRun->Stop();
}

void TFormMain::SetStatus(const QString& text, bool alsoPanel) {
  LabelCurrentFileNameValue->setText(text);
  if (alsoPanel) StatusBarPanel0->setText(text);
}

}  // namespace sonalyne
