#include "search/run/search_run.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <numeric>
#include <set>
#include <system_error>
#include <unordered_map>

#include "platform/text/text_encoding.h"
#include "search/compare/compact_compare.h"
#include "search/files/files_process.h"
#include "search/fingerprint/audio_decoder.h"
#include "search/grouping/group_matches.h"
#include "search/metadata/read_meta_datas.h"
#include "search/results/file_details.h"
#include "search/run/changed_files.h"
#include "search/run/compare_pairs.h"
#include "search/run/decode_work.h"
#include "search/run/walk_report.h"
#include "search/workers/compare_plan.h"
#include "search/workers/compare_thread.h"
#include "search/workers/file_size.h"
#include "search/workers/fingerprint_window.h"
#include "search/workers/load_thread.h"
#include "search/workers/pair_candidates.h"
#include "search/workers/thread_priority.h"

namespace sonalyne {
namespace {

constexpr auto kWaitTick = std::chrono::milliseconds(33);
constexpr TMarkedText kCalculating = SONALYNE_TEXT("Search", "Calculating...");
// Other names kept for front ends to show; a library of links beyond it is
// shown without them.
constexpr size_t kMaxRepeatedPaths = 100000;

// The largest files first (list order among equals): the workers end close
// together instead of one finishing a long file while the others wait.
std::vector<int64_t> LargestFirst(const std::vector<int64_t>& sizes) {
  std::vector<int64_t> order(sizes.size());
  std::iota(order.begin(), order.end(), int64_t{0});
  std::stable_sort(order.begin(), order.end(), [&sizes](int64_t a, int64_t b) {
    return sizes[static_cast<size_t>(a)] > sizes[static_cast<size_t>(b)];
  });
  return order;
}

// The extension test of both walk passes: the name's extension with its dot,
// a-z upper-cased, compared exactly.
bool HasEnabledExtension(const std::filesystem::path& fileName, const std::vector<std::string>& extensions) {
  const std::string name = fileName.filename().native();
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string extension = UpperCaseAscii(name.substr(dot));
  return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

// Folders to walk, with folders inside another requested folder dropped so
// no file is listed twice.
std::vector<std::filesystem::path> RootsOf(const TSearchRequest& request) {
  std::vector<std::filesystem::path> roots;
  for (const auto& folder : request.Folders) {
    std::error_code error;
    auto absolute = std::filesystem::weakly_canonical(folder, error);
    roots.push_back(error ? folder.lexically_normal() : absolute);
  }
  std::sort(roots.begin(), roots.end());
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  std::vector<std::filesystem::path> kept;
  for (const auto& root : roots) {
    const bool inside = std::any_of(kept.begin(), kept.end(), [&](const auto& outer) {
      const auto relative = root.lexically_relative(outer);
      return !relative.empty() && *relative.begin() != "..";
    });
    if (!inside) kept.push_back(root);
  }
  return kept;
}

// The status text followed by what the file walk passed over.
TText WithWalkSkips(TText status, const TWalkSkips& skips) {
  return TText::Sentences({std::move(status), WalkSkipsText(skips)});
}

// Runs a function when the scope ends, however it ends.
class TScopeExit {
 public:
  explicit TScopeExit(std::function<void()> action) : FAction(std::move(action)) {}
  ~TScopeExit() { FAction(); }
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;

 private:
  std::function<void()> FAction;
};

}  // namespace

TSearchRun::TSearchRun()
    : Decode(CreateAudioObject),
      ReadTags(ReadMetaDatas),
      ReadDetails([](const std::filesystem::path& fileName) { return ReadFileDetails(fileName); }),
      Compare(CompareCompactPeaks) {}

TSearchRun::~TSearchRun() {
  Stop();
  Wait();
}

bool TSearchRun::Start(const TSearchRequest& request) {
  if (FRunning.exchange(true)) return false;
  if (FThread.joinable()) FThread.join();
  FAbortProcessing = false;
  {
    const std::lock_guard lock(FWakeLock);
    FLotOfFilesAnswer = -1;
  }
  FGroups.clear();
  FFolderFiles = TFolderFiles();
  FListedSizes.clear();
  FFailedFiles.clear();
  FRepeatedPaths.clear();
  FFailureText = TText();
  FCacheNotice = TText();
  FCachedFiles = 0;
  FComparedPairs = 0;
  FFingerprintPairs = 0;
  FRememberedPairs = 0;
  FWindowBytes = 0;
  {
    const std::lock_guard lock(FDisplayLock);
    FWalkSkips = TWalkSkips();
  }
  FDurationSeconds = 0;
  FListedFiles = 0;
  FFileCount = 0;
  {
    const std::lock_guard lock(FDisplayLock);
    FDisplay = TSearchDisplay();
    FFinished = false;
  }
  FPhase = TSearchPhase::Counting;
  FThread = std::thread([this, request] { Execute(request); });
  return true;
}

void TSearchRun::Stop() {
  if (!FRunning) return;
  FAbortProcessing = true;
  {
    // Under the display lock, so a search that finishes meanwhile either
    // still sees the stop (and ends as aborted) or has already written its
    // last status, which this must not overwrite.
    const std::lock_guard lock(FDisplayLock);
    const TSearchPhase phase = FPhase;
    if (!FFinished && (phase == TSearchPhase::Loading || phase == TSearchPhase::Comparing))
      FDisplay.Status = SONALYNE_TEXT("Search", "Stopping processing threads, please wait...");
  }
  const std::lock_guard lock(FWakeLock);
  FWake.notify_all();
}

void TSearchRun::Wait() {
  if (FThread.joinable()) FThread.join();
}

TSearchDisplay TSearchRun::Display() const {
  const std::lock_guard lock(FDisplayLock);
  return FDisplay;
}

void TSearchRun::AnswerLotOfFiles(bool proceed) {
  const std::lock_guard lock(FWakeLock);
  FLotOfFilesAnswer = proceed ? 1 : 0;
  FWake.notify_all();
}

std::vector<TDuplicateGroup> TSearchRun::TakeGroups() {
  if (FRunning) return {};
  return std::move(FGroups);
}

TFolderFiles TSearchRun::TakeFolderFiles() {
  if (FRunning) return {};
  return std::move(FFolderFiles);
}

TFailedFiles TSearchRun::FailedFiles() const {
  return FRunning ? TFailedFiles() : FFailedFiles;
}

TText TSearchRun::FailureText() const {
  return FRunning ? TText() : FFailureText;
}

TText TSearchRun::CacheNotice() const {
  return FRunning ? TText() : FCacheNotice;
}

TWalkSkips TSearchRun::WalkSkips() const {
  const std::lock_guard lock(FDisplayLock);
  return FWalkSkips;
}

void TSearchRun::SetStatus(const TText& text, bool alsoPanel) {
  const std::lock_guard lock(FDisplayLock);
  FDisplay.Status = text;
  if (alsoPanel) FDisplay.StatusPanel = text;
}

bool TSearchRun::WaitTick(const std::atomic<int32_t>& runningWorkers) {
  std::unique_lock lock(FWakeLock);
  FWake.wait_for(lock, kWaitTick, [&] { return FAbortProcessing || runningWorkers == 0; });
  return FAbortProcessing;
}

void TSearchRun::WakeSearchThread() {
  // Under the lock, so the wake cannot fall between a waiter's test and its wait.
  const std::lock_guard lock(FWakeLock);
  FWake.notify_all();
}

bool TSearchRun::WaitUntilEnded(std::chrono::milliseconds timeout) {
  std::unique_lock lock(FWakeLock);
  return FWake.wait_for(lock, timeout, [this] { return !FRunning; });
}

void TSearchRun::Finish(TSearchPhase phase) {
  FDurationSeconds = SecondsBetween(FTotalProcessingStart, MonotonicNow());
  {
    const std::lock_guard lock(FDisplayLock);
    if (FAbortProcessing && phase != TSearchPhase::Failed) {
      // The progress bar and the work left stay where the search stopped.
      FDisplay.Status = FDisplay.StatusPanel = WithCacheTexts(SONALYNE_TEXT("Search", "Search aborted."));
      FDisplay.Stage = 0;
      phase = TSearchPhase::Aborted;
    }
    FFinished = true;
    FPhase = phase;
  }
  FRunning = false;
  WakeSearchThread();
}

void TSearchRun::Execute(TSearchRequest request) {
  FTotalProcessingStart = MonotonicNow();
  if (request.Folders.empty() && !request.WholeComputer) {
    FFailureText = SONALYNE_TEXT("Search", "No folder to search was given.");
    Finish(TSearchPhase::Failed);
    return;
  }
  if (!request.DebugFileName.empty()) {
    std::error_code error;
    std::filesystem::remove(request.DebugFileName, error);
  }
  FExtensions = request.Extensions;
  try {
    if (!CountAndList(request)) return;
    SetStatus(SONALYNE_TEXT("Search", "Processing audio files..."), true);
    {
      const std::lock_guard lock(FDisplayLock);
      FDisplay.EstimatedTime = kCalculating;
    }
    ProcessFileListLoadAll(request);
  } catch (const std::exception& error) {
    TerminateLoadThreads();
    TerminateCompareThreads();
    FState.FreeAudioObjects();
    FStore.reset();
    CloseCache(nullptr);
    //: %1 is the reason, in the words of the part that failed.
    FFailureText = TText::Message(SONALYNE_TEXT("Search", "The search failed: %1"), {error.what()});
    Finish(TSearchPhase::Failed);
  }
}

bool TSearchRun::CountAndList(const TSearchRequest& request) {
  FState.FileList.clear();
  FFileCount = 0;
  FState.LoadNextIndex = -1;
  FState.CompareNextIndex = -1;
  {
    const std::lock_guard lock(FDisplayLock);
    FDisplay.WorkLeft = "0";
    FDisplay.Status = SONALYNE_TEXT("Search", "Counting audio files...");
    FDisplay.EstimatedTime = kCalculating;
  }
  const std::vector<std::filesystem::path> roots =
      request.WholeComputer ? std::vector<std::filesystem::path>{std::filesystem::path()} : RootsOf(request);

  // Only audio files are accepted: what the walk passes over (links, hard
  // links, unreadable files) is counted among them alone.
  const TFileAcceptCallback acceptAudio = [this](TFilesProcess&, const std::filesystem::path& fileName,
                                                 bool& abort, bool& accept) {
    accept = HasEnabledExtension(fileName, FExtensions);
    abort = FAbortProcessing;
  };
  // Each pass remembers the files of all roots, so a file reached twice is
  // listed once in the whole search.
  TWalkIdentities countedFiles;
  TFilesProcess counter;
  counter.FollowSymbolicLinks = request.FollowSymbolicLinks;
  counter.SharedIdentities = &countedFiles;
  counter.OnFileAcceptCallback = acceptAudio;
  counter.FileProcessCallback = [this](TFilesProcess&, const std::filesystem::path& fileName, int64_t,
                                       bool& abort) {
    if (HasEnabledExtension(fileName, FExtensions)) {
      const int64_t count = ++FFileCount;
      const std::lock_guard lock(FDisplayLock);
      FDisplay.FilesFound = std::to_string(count);
    }
    abort = FAbortProcessing;
  };
  TWalkSkips countSkips;
  for (const auto& root : roots) {
    if (Aborted()) break;
    counter.Path = root;
    counter.Execute();
    countSkips += counter.Skips();
  }
  if (Aborted()) {
    Finish(TSearchPhase::Aborted);
    return false;
  }
  if (FFileCount == 0) {
    {
      const std::lock_guard lock(FDisplayLock);
      FWalkSkips = countSkips;
    }
    // A library of links, or of folders that cannot be read, says why it is empty.
    SetStatus(WithWalkSkips(SONALYNE_TEXT("Search", "No audio files found."), countSkips), false);
    Finish(TSearchPhase::NoFiles);
    return false;
  }
  if (FFileCount > kLotOfFilesThreshold) {
    FPhase = TSearchPhase::AwaitingLotOfFilesAnswer;
    std::unique_lock lock(FWakeLock);
    FWake.wait(lock, [this] { return FLotOfFilesAnswer >= 0 || FAbortProcessing; });
    if (FLotOfFilesAnswer != 1) FAbortProcessing = true;
  }
  if (Aborted()) {
    Finish(TSearchPhase::Aborted);
    return false;
  }

  FPhase = TSearchPhase::Listing;
  FState.FileList.assign(static_cast<size_t>(FFileCount.load()), std::filesystem::path());
  FFileCount = 0;
  SetStatus(SONALYNE_TEXT("Search", "Creating audio file list..."), true);
  {
    const std::lock_guard lock(FDisplayLock);
    FDisplay.EstimatedTime = kCalculating;
  }
  TWalkIdentities listedFiles;
  TFilesProcess lister;
  lister.FollowSymbolicLinks = request.FollowSymbolicLinks;
  lister.SharedIdentities = &listedFiles;
  lister.OnFileAcceptCallback = acceptAudio;
  lister.FileProcessCallback = [this](TFilesProcess&, const std::filesystem::path& fileName, int64_t,
                                      bool& abort) {
    const auto capacity = static_cast<int64_t>(FState.FileList.size());
    // The tree may have grown since the count: only the counted slots are filled.
    if (HasEnabledExtension(fileName, FExtensions) && FFileCount < capacity) {
      FState.FileList[static_cast<size_t>(FFileCount.load())] = fileName;
      const int64_t count = ++FFileCount;
      const std::lock_guard lock(FDisplayLock);
      FDisplay.WorkLeft = std::to_string(capacity - count);
    }
    abort = FAbortProcessing;
  };
  // Named with the files decoding fails for, as what the search could not compare.
  lister.OnUnreadableFile = [this](const std::filesystem::path& fileName) {
    FFailedFiles.push_back(
        TFailedFile{fileName, TText::Message(SONALYNE_TEXT("FailureReason", "cannot open (%1)"),
                                             {SONALYNE_TEXT("FailureReason", "Permission denied")})});
  };
  // The other names of listed files, so front ends can show them.
  lister.OnRepeatedFile = [this](const std::filesystem::path& fileName, dev_t device, ino_t inode) {
    if (FRepeatedPaths.size() < kMaxRepeatedPaths) FRepeatedPaths.push_back({fileName, device, inode});
  };
  TWalkSkips listSkips;
  for (const auto& root : roots) {
    if (Aborted()) break;
    lister.Path = root;
    lister.Execute();
    listSkips += lister.Skips();
  }
  // Each is named among the files that could not be compared, and counted
  // there alone.
  listSkips.UnreadableFiles = 0;
  {
    const std::lock_guard lock(FDisplayLock);
    FWalkSkips = listSkips;
  }
  FListedFiles = FFileCount.load();
  if (Aborted()) {
    Finish(TSearchPhase::Aborted);
    return false;
  }
  return true;
}

void TSearchRun::ProcessFileListLoadAll(const TSearchRequest& request) {
  if (!RunLoadStage(request) || !RunCompareStage(request)) {
    CloseCache(nullptr);
    Finish(TSearchPhase::Aborted);
    return;
  }
  ProcessMatchesList(request);
  CloseCache(&request);
  {
    const std::lock_guard lock(FDisplayLock);
    // What was passed over comes last, where scripts look for it.
    //: %1 is how long the search took, such as 00:01:05.
    const TText text =
        WithWalkSkips(WithCacheTexts(TText::Message(
                          SONALYNE_TEXT("Search", "Search completed in %1."),
                          {TText::Duration(SecondsBetween(FTotalProcessingStart, MonotonicNow()))})),
                      FWalkSkips);
    FDisplay.Status = FDisplay.StatusPanel = text;
    FDisplay.EstimatedTime = TText::Duration(0);
    FDisplay.ProgressBar = 100;
    FDisplay.Stage = 0;
    FDisplay.NowLoading.clear();
  }
  Finish(TSearchPhase::Completed);
}

bool TSearchRun::RunLoadStage(const TSearchRequest& request) {
  FPhase = TSearchPhase::Loading;
  FProcessingStart = MonotonicNow();
  FState.PrepareLoadStage();
  FState.TotalFiles = static_cast<int64_t>(FState.FileList.size());
  {
    const std::lock_guard lock(FDisplayLock);
    FDisplay.ProgressBar = 0;
    FDisplay.Stage = 1;
    FDisplay.WorkLeft = std::to_string(FState.TotalFiles);
    FDisplay.Status = SONALYNE_TEXT("Search", "Stage 1 of 2 - Loading audio files...");
  }
  const TSearchOptions& options = request.Options;
  const int32_t workers = options.DebugMode ? 1 : (request.Threads > 0 ? request.Threads : ProcessorCount());
  FState.TotalBytes = 0;
  FState.TotalWork = 0;
  std::vector<int64_t> sizes;
  std::vector<int64_t> work;
  sizes.reserve(FState.FileList.size());
  work.reserve(FState.FileList.size());
  for (const auto& fileName : FState.FileList) {
    sizes.push_back(FileSizeOf(fileName));
    FState.TotalBytes += sizes.back();
    work.push_back(std::llround(EstimatedAudioSeconds(fileName, sizes.back()) * 1000));
    FState.TotalWork += work.back();
  }
  FState.BytesDone = 0;
  FState.ProcessedCount = 0;
  FState.RunningLoadThreads = 0;

  // Equal content needs equal size: a file whose size no other file has is
  // never hashed, so a huge one (sparse, gigabytes of nothing) costs no read.
  std::unordered_map<int64_t, int32_t> sizeCounts;
  for (const int64_t size : sizes)
    ++sizeCounts[size];
  std::vector<bool> hashWanted;
  hashWanted.reserve(sizes.size());
  for (const int64_t size : sizes)
    hashWanted.push_back(size >= 0 && sizeCounts[size] > 1);

  const TARDecodeSettings decodeSettings{options.FFTSize, 44100, options.TrimSilence, options.AcousticMatch};
  FDetails.clear();
  FCache.reset();
  if (!request.CacheFile.empty())
    FCache = TFingerprintCache::Open(request.CacheFile, CacheSettingsKey(decodeSettings), FCacheNotice);
  TLoadStageContext context{
      FState, decodeSettings, Decode, ReadTags,
      [this](const TWorkLoadMessage& message) { MessageLoadProgress(message); }, std::move(hashWanted), sizes,
      std::vector<TText>(FState.FileList.size()), FCache.get(),
      // Read here only to be kept in the cache; without one, the front
      // ends read them for the grouped files alone.
      FCache ? ReadDetails : TDetailsStepFunction(), [this] { WakeSearchThread(); }, LargestFirst(sizes)};
  context.Work = std::move(work);
  context.Identities.assign(FState.FileList.size(), TFileIdentity());
  MakeFingerprintStore(request, decodeSettings);
  context.Store = FStore.get();
  // The workers hold the context; none may outlive this frame, whatever happens.
  const TScopeExit joinWorkers([this] { TerminateLoadThreads(); });
  TLoadThreadParameters parameters;
  parameters.Step = workers;
  parameters.DebugMode = options.DebugMode;
  parameters.DebugFileName = options.DebugMode ? request.DebugFileName : std::filesystem::path();
  parameters.ReportProgressInterval = 250;
  for (int32_t t = 0; t < workers; ++t) {
    parameters.ThreadNumber = t;
    ++FState.RunningLoadThreads;
    FLoadThreads.push_back(std::make_unique<TLoadThread>(parameters, context));
  }
  while (FState.RunningLoadThreads != 0) {
    if (WaitTick(FState.RunningLoadThreads)) {
      TerminateLoadThreads();
      // The files finished before the workers ended count as done.
      UpdateLoadProgressInfo();
      FCachedFiles = FState.CachedCount.load();
      FreeAudioObjects();
      return false;
    }
    UpdateLoadProgressInfo();
  }
  {
    const std::lock_guard lock(FDisplayLock);
    FDisplay.ProgressBar = 100;
    FDisplay.WorkLeft = "0";
  }
  TerminateLoadThreads();
  for (size_t i = 0; i < context.FailureReasons.size(); ++i)
    if (!context.FailureReasons[i].Empty())
      FFailedFiles.push_back(TFailedFile{FState.FileList[i], std::move(context.FailureReasons[i])});
  // In the order of their paths, so every search lists them alike.
  std::sort(FFailedFiles.begin(), FFailedFiles.end(),
            [](const TFailedFile& a, const TFailedFile& b) { return a.FileName < b.FileName; });
  FCachedFiles = FState.CachedCount.load();
  // Stage 2 does not need them; the groups take them at the end.
  FDetails = std::move(FState.Details);
  FIdentities = std::move(context.Identities);
  FListedSizes = std::move(context.ListedSizes);
  return true;
}

void TSearchRun::MakeFingerprintStore(const TSearchRequest& request,
                                      const TARDecodeSettings& decodeSettings) {
  // The spool lies beside the cache, where the program keeps its large data;
  // without a cache, in the system's temporary folder.
  FStore = std::make_unique<TFingerprintStore>(
      FState.FileList, FCache ? request.CacheFile.parent_path() : std::filesystem::path(),
      decodeSettings.AcousticFingerprint);
  if (FCache) FStore->UseCacheRows(request.CacheFile, CacheSettingsKey(decodeSettings), FCache->ReadOnly());
  // A cache row replaced or damaged while the search runs: the file is
  // decoded again when its fingerprints are needed.
  FStore->SetRemake([this, decodeSettings](int64_t index, TLoadedFingerprint& fingerprint) {
    if (!Decode) return false;
    TARObject record;
    record.FileName = &FState.FileList[static_cast<size_t>(index)];
    try {
      Decode(record, decodeSettings, &FAbortProcessing);
    } catch (...) {
      return false;
    }
    fingerprint = TakeFingerprints(record, decodeSettings.AcousticFingerprint);
    return true;
  });
}

bool TSearchRun::RunCompareStage(const TSearchRequest& request) {
  FPhase = TSearchPhase::Comparing;
  FState.ProcessedCount = 0;
  FProcessingStart = MonotonicNow();
  {
    const std::lock_guard lock(FDisplayLock);
    FDisplay.Status = SONALYNE_TEXT("Search", "Stage 2 of 2 - Comparing audio files...");
    FDisplay.ProgressBar = 0;
    FDisplay.Stage = 2;
    FDisplay.NowLoading.clear();
    // Stage 1's last estimate says nothing about stage 2.
    FDisplay.EstimatedTime = kCalculating;
  }
  const TPairCandidates candidates(FState, request.Options);
  TCompareStageContext context{FState, request.Options, Compare, &candidates};
  context.WorkerEnded = [this] { WakeSearchThread(); };
  context.Store = FStore.get();
  TComparePairs pairs(request, FState, *FStore, FCache.get());
  context.Known = pairs.Known();
  // The pairs the last search gave and those equal tags give beyond any
  // window need no fingerprints; they are in the list before the workers start.
  pairs.AddRemembered();
  std::vector<TFoundMatch> found;
  for (int64_t file = 0; file < static_cast<int64_t>(FState.AudioObjects.size()); ++file) {
    if (candidates.PositionOf(file) >= 0) continue;
    candidates.CollectUnplacedMatches(file, context, found);
    for (const TFoundMatch& match : found)
      FState.MatchesHolder.Add(FState.FileList[static_cast<size_t>(file)],
                               FState.FileList[static_cast<size_t>(match.Index)], file, match.Index,
                               match.Reason);
  }
  TComparePlan plan = PlanCompare(candidates, context);
  // The work left counts the pairs the stage will visit.
  FState.TotalPairs = plan.Pairs;
  {
    const std::lock_guard lock(FDisplayLock);
    FDisplay.WorkLeft = std::to_string(FState.TotalPairs);
  }
  TFingerprintWindow window(candidates, *FStore, std::move(plan.Needed));
  context.Window = &window;
  std::atomic<int64_t> fingerprintPairs{0};
  context.FingerprintPairs = &fingerprintPairs;
  const int32_t workers = request.Threads > 0 ? request.Threads : ProcessorCount();
  const TScopeExit joinWorkers([this] { TerminateCompareThreads(); });
  FState.RunningCompareThreads = 0;
  TCompareThreadParameters parameters;
  parameters.Step = workers;
  for (int32_t t = 0; t < workers; ++t) {
    parameters.ThreadNumber = t;
    ++FState.RunningCompareThreads;
    FCompareThreads.push_back(std::make_unique<TCompareThread>(parameters, context));
  }
  while (FState.RunningCompareThreads != 0) {
    if (WaitTick(FState.RunningCompareThreads)) {
      TerminateCompareThreads();
      UpdateCompareProgressInfo();
      FreeAudioObjects();
      return false;
    }
    UpdateCompareProgressInfo();
  }
  {
    const std::lock_guard lock(FDisplayLock);
    FDisplay.ProgressBar = 100;
    FDisplay.WorkLeft = "0";
  }
  TerminateCompareThreads();
  FComparedPairs = FState.ProcessedCount.load();
  FFingerprintPairs = fingerprintPairs.load();
  FRememberedPairs = pairs.RememberedCount();
  FWindowBytes = window.PeakBytes();
  // Kept before the non-duplicates are left out: they are the user's, not
  // the compare's, and may change by the next search.
  TMatchesList& matches = FState.MatchesHolder.Matches();
  matches.resize(FState.MatchesHolder.Count());
  pairs.Remember(matches);
  // The records stay until the groups have taken the fingerprints they keep.
  return true;
}

void TSearchRun::ProcessMatchesList(const TSearchRequest& request) {
  FPhase = TSearchPhase::Grouping;
  SetStatus(SONALYNE_TEXT("Search", "Creating matching groups..."), false);
  TMatchesList& matches = FState.MatchesHolder.Matches();
  if (request.NonDuplicates) LeaveOutNonDuplicates(matches, *request.NonDuplicates);
  // A file changed or deleted since it was read is no duplicate of anything:
  // the groups form without it, and it is named with what could not be compared.
  if (LeaveOutChangedFiles(matches, FState.FileList, FIdentities, FFailedFiles))
    std::sort(FFailedFiles.begin(), FFailedFiles.end(),
              [](const TFailedFile& a, const TFailedFile& b) { return a.FileName < b.FileName; });
  std::vector<TFileIdentity>().swap(FIdentities);
  // The order one worker would have found them in, so a search gives the same
  // groups in the same order however its workers were scheduled.
  std::stable_sort(matches.begin(), matches.end(), [](const TMatchItem& a, const TMatchItem& b) {
    return std::tie(a.Index1, a.Index2) < std::tie(b.Index1, b.Index2);
  });
  FGroups = GroupDuplicates(matches);
  FState.MatchesHolder.Clear();
  FFolderFiles = TFolderFiles::OfGroupedFolders(FState.FileList, FListedSizes, FGroups);
  std::vector<int64_t>().swap(FListedSizes);
  // A grouped file whose sound was not read in full carries why, so no
  // clean-up takes it for a whole copy.
  std::unordered_map<std::string, const TText*> unread;
  for (const TFailedFile& failed : FFailedFiles)
    unread.emplace(failed.FileName.native(), &failed.Reason);
  for (TDuplicateGroup& group : FGroups)
    for (TMatchMember& member : group.Members)
      if (const auto it = unread.find(member.FileName.native()); it != unread.end())
        member.UnreadReason = *it->second;
  // Each grouped file keeps its details and its acoustic fingerprint (a file
  // is in one group at most); everything else the search held goes now.
  const std::unique_ptr<TFingerprintStore::TReader> reader = FStore ? FStore->OpenReader() : nullptr;
  for (TDuplicateGroup& group : FGroups) {
    for (TMatchMember& member : group.Members) {
      if (member.Index < 0) continue;
      const auto index = static_cast<size_t>(member.Index);
      if (index < FDetails.size()) member.Details = std::move(FDetails[index]);
      if (index >= FState.AudioObjects.size() || !FStore || !request.Options.AcousticMatch ||
          !request.KeepAcousticFingerprints)
        continue;
      TAcousticFingerprint fingerprint = FStore->LoadAcoustic(member.Index, *reader);
      if (!fingerprint.empty())
        member.AcousticFingerprint = std::make_shared<const TAcousticFingerprint>(std::move(fingerprint));
    }
  }
  std::vector<TFileDetails>().swap(FDetails);
  FreeAudioObjects();
  SetStatus(SONALYNE_TEXT("Search", "Loading matching pictures..."), false);
}

std::vector<TRepeatedPath> TSearchRun::RepeatedPaths() const {
  return FRunning ? std::vector<TRepeatedPath>() : FRepeatedPaths;
}

void TSearchRun::MessageLoadProgress(const TWorkLoadMessage& message) {
  // Never wait for a front end that is reading the display: a notice missed
  // now is replaced by the next one.
  {
    std::unique_lock lock(FDisplayLock, std::try_to_lock);
    if (lock.owns_lock() && !FAbortProcessing) {
      //: %1 is the path of the file being read.
      FDisplay.Status =
          TText::Message(SONALYNE_TEXT("Search", "Stage 1 of 2 - Loading: %1"), {message.FileName.native()});
      FDisplay.NowLoading = message.FileName;
    }
  }
  if (OnLoadProgress) OnLoadProgress(message);
}

void TSearchRun::UpdateLoadProgressInfo() {
  const double elapsed = MonotonicNow() - FProcessingStart;
  // Only the files that are decoded take time worth estimating: those the
  // cache held are left out of both counts. Work is the audio they hold, not
  // their bytes: the largest files go first, and they are mostly the
  // uncompressed ones, whose bytes are decoded fastest.
  const int64_t workDone = FState.WorkDone;
  const int64_t totalWork = FState.TotalWork - FState.CachedWork;
  // One count for the bar and the work left, so the two always agree; the
  // audio only estimates the time, which long files take more of.
  const int64_t filesDone = FState.ProcessedCount;
  const int64_t totalFiles = FState.TotalFiles;
  const std::lock_guard lock(FDisplayLock);
  if (totalFiles > 0) {
    const double percent = static_cast<double>(filesDone) / static_cast<double>(totalFiles) * 100;
    const auto p = static_cast<int32_t>(std::clamp(std::trunc(percent), 0.0, 100.0));
    if (p != 100) FDisplay.ProgressBar = p;
    FDisplay.WorkLeft = std::to_string(totalFiles - filesDone);
  }
  // A total of 0 or a count that went below zero (files that vanished count
  // -1) says nothing; the estimate stays as it was.
  if (totalWork <= 0 || workDone + 1 <= 0) return;
  const double estimate = elapsed * static_cast<double>(totalWork) / static_cast<double>(workDone + 1);
  const int64_t remaining = SecondsBetween(estimate, elapsed);
  FDisplay.EstimatedTime = remaining < 0 ? TText(kCalculating) : TText::Duration(remaining);
}

void TSearchRun::UpdateCompareProgressInfo() {
  const double elapsed = MonotonicNow() - FProcessingStart;
  const int64_t done = FState.ProcessedCount;
  const int64_t total = FState.TotalPairs;
  const std::lock_guard lock(FDisplayLock);
  if (total <= 0 || done + 1 <= 0) return;
  const double estimate = elapsed * static_cast<double>(total) / static_cast<double>(done + 1);
  const int64_t remaining = SecondsBetween(estimate, elapsed);
  if (remaining > 0) FDisplay.EstimatedTime = TText::Duration(remaining);
  const double percent = static_cast<double>(done) / static_cast<double>(total) * 100;
  const auto p = static_cast<int32_t>(std::clamp(std::trunc(percent), 0.0, 100.0));
  if (p != 100) FDisplay.ProgressBar = p;
  FDisplay.WorkLeft = std::to_string(total - done);
}

void TSearchRun::TerminateLoadThreads() {
  for (auto& worker : FLoadThreads)
    worker->Terminate();
  for (auto& worker : FLoadThreads)
    worker->WaitFor();
  FLoadThreads.clear();
}

void TSearchRun::TerminateCompareThreads() {
  for (auto& worker : FCompareThreads)
    worker->Terminate();
  for (auto& worker : FCompareThreads)
    worker->WaitFor();
  FCompareThreads.clear();
}

void TSearchRun::CloseCache(const TSearchRequest* completed) {
  std::vector<TFileDetails>().swap(FDetails);
  std::vector<TFileIdentity>().swap(FIdentities);
  if (!FCache) return;
  if (completed) {
    const std::vector<std::filesystem::path> roots =
        completed->WholeComputer ? std::vector<std::filesystem::path>{std::filesystem::path()}
                                 : RootsOf(*completed);
    FCache->RemoveMissing(roots, FState.FileList);
  }
  FCache->Close(FCacheNotice);
  FCache.reset();
}

TText TSearchRun::WithCacheTexts(TText status) const {
  std::vector<TText> sentences{std::move(status)};
  if (const int64_t cached = FCachedFiles; cached > 0)
    sentences.push_back(TText::Counted(SONALYNE_TEXT("Search", "1 file came from the cache."),
                                       SONALYNE_PLURAL("Search", "%n files came from the cache."), cached));
  sentences.push_back(FCacheNotice);
  return TText::Sentences(std::move(sentences));
}

void TSearchRun::FreeAudioObjects() {
  SetStatus(SONALYNE_TEXT("Search", "Cleaning up..."), false);
  FState.FreeAudioObjects();
  FStore.reset();
}

}  // namespace sonalyne
