/*
 * Runs one compare worker on its own thread. It claims positions from the shared fingerprint
 * window one at a time, has the candidates collect that file's matches against its window, adds
 * each match to the search state's match holder, and adds the visited pairs to the processed count
 * before finishing the position. The loop ends on termination or when the window has no positions
 * left. The destructor sets the stop flag and joins, so destroying the object blocks until Execute
 * returns.
 */
#include "search/workers/compare_thread.h"

#include "search/workers/candidate_index.h"
#include "search/workers/fingerprint_store.h"
#include "search/workers/fingerprint_window.h"
#include "search/workers/pair_candidates.h"
#include "search/workers/thread_priority.h"

namespace sonalyne {

TCompareThread::TCompareThread(const TCompareThreadParameters& parameters, TCompareStageContext& context)
    : FParameters(parameters), FContext(context), FThread([this] { Execute(); }) {}

TCompareThread::~TCompareThread() {
  Terminate();
  WaitFor();
}

void TCompareThread::WaitFor() {
  if (FThread.joinable()) FThread.join();
}

void TCompareThread::Execute() {
  TSearchState& state = FContext.State;
  // The guard lowers RunningCompareThreads and calls WorkerEnded on every way out, including the
  // early return below, so the driver sees the end even of a worker that did nothing.
  struct TRunningGuard {
    std::atomic<int32_t>& Running;
    const std::function<void()>& Ended;
    ~TRunningGuard() {
      --Running;
      if (Ended) Ended();
    }
  } running{state.RunningCompareThreads, FContext.WorkerEnded};
  LowerCurrentThreadPriority();
  if (!FContext.Candidates || !FContext.Store || !FContext.Window) return;

  const TARCompareSettings settings{FContext.Options.DifferenceTolerance,
                                    static_cast<double>(FContext.Options.AllowedFrequencyVariation),
                                    static_cast<double>(FContext.Options.AllowedFrameVariation)};
  const TPairCandidates& candidates = *FContext.Candidates;
  TFingerprintWindow& window = *FContext.Window;
  // Each worker opens its own reader, so cache-row reads go through a connection that only this
  // thread uses.
  const std::unique_ptr<TFingerprintStore::TReader> reader = FContext.Store->OpenReader();
  // The fast compare's index, for this worker's windows.
  const std::unique_ptr<TCandidateIndex> index =
      FContext.Options.FastCompare && FContext.Options.AcousticMatch ? std::make_unique<TCandidateIndex>()
                                                                     : nullptr;
  const auto& files = state.FileList;
  std::vector<TFoundMatch> found;
  while (!FTerminated) {
    // Blocks until the fingerprints of the position's window are held; -1 means termination or
    // that every position is taken.
    const int64_t position = window.Claim(*reader, FTerminated);
    if (position < 0) break;
    try {
      const int64_t visited =
          candidates.CollectMatches(position, FContext, settings, window, FTerminated, found, index.get());
      const int64_t i = candidates.FileAt(position);
      for (const TFoundMatch& match : found)
        state.MatchesHolder.Add(files[static_cast<size_t>(i)], files[static_cast<size_t>(match.Index)], i,
                                match.Index, match.Reason);
      state.ProcessedCount += visited;
    } catch (...) {
      // A failure loses only the pairs of this file.
    }
    // Finish runs after a failure too, so the window still releases slots and workers held back by
    // the lead limit can go on.
    window.Finish(position);
  }
}

}  // namespace sonalyne
