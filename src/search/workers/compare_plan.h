#pragma once

#include <cstdint>
#include <vector>

#include "search/workers/compare_stage.h"
#include "search/workers/pair_candidates.h"

namespace sonalyne {

// What the compare stage will do, worked out before it starts.
struct TComparePlan {
  // By position: whether any pair the stage compares may need the file's
  // fingerprints. A file known to the pair memory whose window holds only
  // known files needs none.
  std::vector<uint8_t> Needed;
  // The pairs of the windows the stage visits (those of two known files
  // left out): the work its progress counts.
  int64_t Pairs = 0;
};

TComparePlan PlanCompare(const TPairCandidates& candidates, const TCompareStageContext& context);

}  // namespace sonalyne
