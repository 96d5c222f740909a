#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "search/model/match_reason.h"
#include "search/model/search_records.h"
#include "search/workers/compare_stage.h"

namespace sonalyne {

// One stage-2 worker: claims a file index i and tests it against every file j
// (or, with the playtime limit, against the candidates that can match), rules
// from cheapest to costliest: tags, minimum playtime, playtime limit,
// frame-count order, content hash, peak fingerprint, acoustic fingerprint.
// Counted in RunningCompareThreads by the caller; uncounts itself when it ends.
class TCompareThread {
 public:
  TCompareThread(const TCompareThreadParameters& parameters, TCompareStageContext& context);
  ~TCompareThread();
  TCompareThread(const TCompareThread&) = delete;
  TCompareThread& operator=(const TCompareThread&) = delete;

  void Terminate() { FTerminated = true; }
  void WaitFor();

 private:
  void Execute();
  // The rules for one ordered pair; adds the pair when it matches.
  void ComparePair(int64_t i, int64_t j, const TARCompareSettings& settings);

  const TCompareThreadParameters FParameters;
  TCompareStageContext& FContext;
  std::atomic<bool> FTerminated{false};
  std::thread FThread;
};

// The pair rules on their own, for one ordered pair (i, j), i != j: why the
// pair matches (the first rule that holds in the order reasons are shown), or
// no rule.
TMatchReason PairMatches(const TCompareStageContext& context, int64_t i, int64_t j,
                         const TARCompareSettings& settings);

}  // namespace sonalyne
