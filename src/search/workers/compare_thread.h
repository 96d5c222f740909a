#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "search/model/search_records.h"
#include "search/workers/compare_stage.h"

namespace sonalyne {

// One stage-2 worker: claims the files in the order of the stage's
// candidates (by playtime with the limit on) and tests each against the files
// of its window, rules from cheapest to costliest: tags, minimum playtime,
// playtime limit, frame-count order, content hash, peak fingerprint, acoustic
// fingerprint. Counted in RunningCompareThreads by the caller; uncounts
// itself when it ends.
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

  const TCompareThreadParameters FParameters;
  TCompareStageContext& FContext;
  std::atomic<bool> FTerminated{false};
  std::thread FThread;
};

}  // namespace sonalyne
