#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "search/albums/folder_files.h"
#include "search/files/files_process.h"
#include "search/model/duplicate_group.h"
#include "search/model/failed_file.h"
#include "search/model/search_records.h"
#include "search/model/search_state.h"
#include "search/run/search_display.h"
#include "search/run/search_request.h"
#include "search/text/search_texts.h"
#include "search/workers/compare_stage.h"
#include "search/workers/fingerprint_store.h"
#include "search/workers/load_stage.h"

namespace sonalyne {

class TLoadThread;
class TCompareThread;

// One search from the file walk to the groups of duplicates, run on a thread
// of its own so front ends never block: they Start it, poll Phase and Display
// (the window from a timer, the command line from its loop), answer the
// lot-of-files question when asked, Stop it, and take the groups at the end.
// Every run has its own tables; a run object runs one search at a time.
class TSearchRun {
 public:
  TSearchRun();
  // Stops a running search and waits for every thread.
  ~TSearchRun();
  TSearchRun(const TSearchRun&) = delete;
  TSearchRun& operator=(const TSearchRun&) = delete;

  // Starts a search; false while one runs.
  bool Start(const TSearchRequest& request);
  // Asks the search to stop; returns at once. Any thread, any phase.
  void Stop();
  // Blocks until the search thread has finished (for callers without a loop).
  void Wait();
  bool Running() const { return FRunning; }
  // Waits until the search has ended, at most `timeout`; true when it has.
  // For a front end's loop that has nothing else to wait for.
  bool WaitUntilEnded(std::chrono::milliseconds timeout);

  TSearchPhase Phase() const { return FPhase; }
  TSearchDisplay Display() const;
  // Files counted when the lot-of-files question is asked.
  int64_t FileCount() const { return FFileCount; }
  void AnswerLotOfFiles(bool proceed);
  // After Completed: the groups of duplicates, in order, each file with the
  // reason it is in its group. Empties the run's copy.
  std::vector<TDuplicateGroup> TakeGroups();
  // After Completed: every audio file listed in the folders that hold a
  // grouped file, for album pairs. Empties the run's copy.
  TFolderFiles TakeFolderFiles();
  // After Completed: the listed files whose sound could not be read in full,
  // in the order of the file list, each with the reason.
  TFailedFiles FailedFiles() const;
  // Text of a Failed run.
  TText FailureText() const;
  // Seconds the whole search took (for the summary line).
  int64_t DurationSeconds() const { return FDurationSeconds; }
  // Files listed by the last search.
  int64_t ListedFiles() const { return FListedFiles; }
  // What the last search's file walk passed over (once its listing is done).
  TWalkSkips WalkSkips() const;
  // After the search: the paths the walk passed over because another path
  // reached the same file first (hard links, repeated mounts), each with the
  // file's identity.
  std::vector<TRepeatedPath> RepeatedPaths() const;
  // Files of the last search whose results came from the fingerprint cache.
  int64_t CachedFiles() const { return FCachedFiles; }
  // What happened to the cache itself (a damaged one moved aside); empty
  // when nothing did. Valid once the search has ended.
  TText CacheNotice() const;
  // What the last search's compare stage did: the pairs it visited, the
  // matched pairs it took from the pair memory, and the most bytes of
  // fingerprints it held at once.
  int64_t ComparedPairs() const { return FComparedPairs; }
  // Of those, the pairs whose fingerprints were compared.
  int64_t FingerprintPairs() const { return FFingerprintPairs; }
  int64_t RememberedPairs() const { return FRememberedPairs; }
  int64_t FingerprintWindowBytes() const { return FWindowBytes; }

  // Steps of the search; set before Start. The defaults are the product's
  // decoder, tag step and comparison; tests put simpler ones in.
  TDecodeFunction Decode;
  TTagStepFunction ReadTags;
  // Used only with a cache, which keeps them; none (or no cache): the front
  // ends read the details of the grouped files themselves.
  TDetailsStepFunction ReadDetails;
  TCompareFunction Compare;
  // Worker 0's "now loading" notices, on the worker's thread; must not block.
  TLoadProgressCallback OnLoadProgress;

 private:
  void Execute(TSearchRequest request);
  bool CountAndList(const TSearchRequest& request);
  void ProcessFileListLoadAll(const TSearchRequest& request);
  bool RunLoadStage(const TSearchRequest& request);
  bool RunCompareStage(const TSearchRequest& request);
  void ProcessMatchesList(const TSearchRequest& request);
  void MakeFingerprintStore(const TSearchRequest& request, const TARDecodeSettings& decodeSettings);
  void Finish(TSearchPhase phase);

  // Waits up to 33 ms, or until a stop or the last worker's end; true when
  // stopping.
  bool WaitTick(const std::atomic<int32_t>& runningWorkers);
  // Wakes whoever waits on FWake to look again.
  void WakeSearchThread();
  bool Aborted() const { return FAbortProcessing; }

  void UpdateLoadProgressInfo();
  void UpdateCompareProgressInfo();
  void MessageLoadProgress(const TWorkLoadMessage& message);
  void SetStatus(const TText& text, bool alsoPanel);
  void TerminateLoadThreads();
  void TerminateCompareThreads();
  void FreeAudioObjects();
  // Ends the cache's use by this search; after a completed one, the rows of
  // files gone from the searched folders go too.
  void CloseCache(const TSearchRequest* completed);
  TText WithCacheTexts(TText status) const;

  // Owned by the search thread while it runs; front ends see them only
  // through the accessors above.
  TSearchState FState;
  std::vector<std::unique_ptr<TLoadThread>> FLoadThreads;
  std::vector<std::unique_ptr<TCompareThread>> FCompareThreads;
  std::vector<std::string> FExtensions;
  TDateTime FProcessingStart = 0;
  TDateTime FTotalProcessingStart = 0;
  std::vector<TDuplicateGroup> FGroups;
  // Each listed file's size as stage 1 found it, until the groups are made.
  std::vector<int64_t> FListedSizes;
  TFolderFiles FFolderFiles;
  TFailedFiles FFailedFiles;
  std::unique_ptr<TFingerprintCache> FCache;
  // Every file's fingerprints between the stages.
  std::unique_ptr<TFingerprintStore> FStore;
  TText FCacheNotice;
  // The details read in stage 1, by file index, until the groups take them.
  std::vector<TFileDetails> FDetails;
  // By file index, what each file was when stage 1 read it, until the
  // grouped files have been checked against it.
  std::vector<TFileIdentity> FIdentities;
  TText FFailureText;
  TWalkSkips FWalkSkips;  // under FDisplayLock
  std::vector<TRepeatedPath> FRepeatedPaths;

  // Shared with front ends: atomics, and the display under its own lock.
  std::atomic<bool> FRunning{false};
  std::atomic<bool> FAbortProcessing{false};
  std::atomic<TSearchPhase> FPhase{TSearchPhase::Idle};
  std::atomic<int64_t> FFileCount{0};
  std::atomic<int64_t> FDurationSeconds{0};
  std::atomic<int64_t> FListedFiles{0};
  std::atomic<int64_t> FCachedFiles{0};
  std::atomic<int64_t> FComparedPairs{0};
  std::atomic<int64_t> FFingerprintPairs{0};
  std::atomic<int64_t> FRememberedPairs{0};
  std::atomic<int64_t> FWindowBytes{0};
  mutable std::mutex FDisplayLock;
  TSearchDisplay FDisplay;
  bool FFinished = false;  // the last status is written; under FDisplayLock
  // Wakes the search thread for a stop or an answer.
  std::mutex FWakeLock;
  std::condition_variable FWake;
  int FLotOfFilesAnswer = -1;  // -1 none yet, 0 cancel, 1 proceed; under FWakeLock

  std::thread FThread;
};

}  // namespace sonalyne
