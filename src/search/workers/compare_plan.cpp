/*
 * Plans the compare stage from a prefix count of files the pair memory does not know: how many
 * pairs the windows yield and which positions need comparing.
 */
#include "search/workers/compare_plan.h"

namespace sonalyne {

TComparePlan PlanCompare(const TPairCandidates& candidates, const TCompareStageContext& context) {
  const int64_t count = candidates.Positions();
  // unknownBefore[k]: files the pair memory does not know among positions [0, k).
  std::vector<int64_t> unknownBefore(static_cast<size_t>(count) + 1, 0);
  for (int64_t k = 0; k < count; ++k)
    unknownBefore[static_cast<size_t>(k) + 1] =
        unknownBefore[static_cast<size_t>(k)] + (context.IsKnown(candidates.FileAt(k)) ? 0 : 1);
  TComparePlan plan;
  plan.Needed.assign(static_cast<size_t>(count), 0);
  for (int64_t k = 0; k < count; ++k) {
    const TPairCandidates::TWindow window = candidates.WindowOf(k);
    const int64_t unknown =
        unknownBefore[static_cast<size_t>(window.High)] - unknownBefore[static_cast<size_t>(window.Low)];
    const int64_t file = candidates.FileAt(k);
    const bool known = context.IsKnown(file);
    // A known file pairs only with unknown files of its window; an unknown one counts every other
    // file of its window.
    plan.Pairs += known ? unknown : window.High - window.Low - 1;
    // A file below the minimum playtime never reaches the fingerprint rules.
    const TARObject& record = context.State.AudioObjects[static_cast<size_t>(file)];
    const bool compared = !(context.Options.MinimumPlaytime > record.PlayTime);
    // Needed when the file reaches the fingerprint rules and is itself unknown or has an unknown
    // file in its window.
    plan.Needed[static_cast<size_t>(k)] = compared && (!known || unknown > 0) ? 1 : 0;
  }
  return plan;
}

}  // namespace sonalyne
