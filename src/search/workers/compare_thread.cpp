#include "search/workers/compare_thread.h"

#include <cmath>

#include "platform/text/text_encoding.h"
#include "search/workers/fingerprint_rules.h"
#include "search/workers/pair_candidates.h"
#include "search/workers/thread_priority.h"

namespace sonalyne {
namespace {

// Progress is added in batches so the shared counter is not a hot spot.
constexpr int64_t kProgressBatch = 16;

}  // namespace

TMatchReason PairMatches(const TCompareStageContext& context, int64_t i, int64_t j,
                         const TARCompareSettings& settings) {
  const TSearchState& state = context.State;
  const TSearchOptions& options = context.Options;
  const auto a = static_cast<size_t>(i), b = static_cast<size_t>(j);
  const TARObject& first = state.AudioObjects[a];
  const TARObject& second = state.AudioObjects[b];

  const std::string& artistA = state.Artists[a];
  const std::string& titleA = state.Titles[a];
  const std::string& artistB = state.Artists[b];
  const std::string& titleB = state.Titles[b];
  // Equal tags make a match on their own, but a rule shown before them may
  // hold too, so the other rules still run.
  const bool sameTags = !artistA.empty() && !titleA.empty() && !artistB.empty() && !titleB.empty() &&
                        EqualsIgnoreAsciiCase(artistA, artistB) && EqualsIgnoreAsciiCase(titleA, titleB);
  const TMatchReason byTags = sameTags ? TMatchReason{TMatchRule::SameTags} : TMatchReason{};

  if (options.MinimumPlaytime > first.PlayTime || options.MinimumPlaytime > second.PlayTime) return byTags;
  if (options.PlaytimeLimit) {
    const double d = std::fabs(TPairCandidates::RulePlayTime(first, options) -
                               TPairCandidates::RulePlayTime(second, options));
    if (d > options.PlaytimeLimitSeconds) return byTags;
  }
  if (first.DataLength < second.DataLength) return byTags;
  if (!state.FileHashes[a].empty() && state.FileHashes[a] == state.FileHashes[b])
    return {TMatchRule::SameContent};
  const TMatchReason byFingerprints = FingerprintRulesReason(context, first, second, settings);
  return byFingerprints.Matched() ? byFingerprints : byTags;
}

TCompareThread::TCompareThread(const TCompareThreadParameters& parameters, TCompareStageContext& context)
    : FParameters(parameters), FContext(context), FThread([this] { Execute(); }) {}

TCompareThread::~TCompareThread() {
  Terminate();
  WaitFor();
}

void TCompareThread::WaitFor() {
  if (FThread.joinable()) FThread.join();
}

void TCompareThread::ComparePair(int64_t i, int64_t j, const TARCompareSettings& settings) {
  const TMatchReason reason = PairMatches(FContext, i, j, settings);
  if (reason.Matched()) {
    const auto& files = FContext.State.FileList;
    FContext.State.MatchesHolder.Add(files[static_cast<size_t>(i)], files[static_cast<size_t>(j)], i, j,
                                     reason);
  }
}

void TCompareThread::Execute() {
  TSearchState& state = FContext.State;
  struct TRunningGuard {
    std::atomic<int32_t>& Running;
    const std::function<void()>& Ended;
    ~TRunningGuard() {
      --Running;
      if (Ended) Ended();
    }
  } running{state.RunningCompareThreads, FContext.WorkerEnded};
  LowerCurrentThreadPriority();

  const TARCompareSettings settings{FContext.Options.DifferenceTolerance,
                                    static_cast<double>(FContext.Options.AllowedFrequencyVariation),
                                    static_cast<double>(FContext.Options.AllowedFrameVariation)};
  const auto count = static_cast<int64_t>(state.AudioObjects.size());
  const auto fileCount = static_cast<int64_t>(state.FileList.size());
  int64_t visited = 0;
  std::vector<TFoundMatch> found;
  while (!FTerminated) {
    const int64_t i = ++state.CompareNextIndex;
    if (i >= fileCount || i >= count) break;
    try {
      if (FContext.Candidates && FContext.Candidates->Windowed()) {
        FContext.Candidates->CollectMatches(i, FContext, settings, FTerminated, found);
        const auto& files = state.FileList;
        for (const TFoundMatch& match : found)
          state.MatchesHolder.Add(files[static_cast<size_t>(i)], files[static_cast<size_t>(match.Index)], i,
                                  match.Index, match.Reason);
        // Every pair of i counts as visited, compared or not.
        visited += count;
      } else {
        for (int64_t j = 0; j < count && !FTerminated; ++j) {
          ++visited;
          if (j == i) continue;
          if (visited % kProgressBatch == 0) {
            state.ProcessedCount += visited;
            visited = 0;
          }
          ComparePair(i, j, settings);
        }
      }
    } catch (...) {
      // A failure loses only the pairs of this index.
    }
    if (visited >= kProgressBatch) {
      state.ProcessedCount += visited;
      visited = 0;
    }
  }
  if (visited != 0) state.ProcessedCount += visited;
}

}  // namespace sonalyne
