#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "search/compare/acoustic_compare.h"
#include "search/compare/compare_settings.h"
#include "search/model/search_options.h"
#include "search/model/search_state.h"

namespace sonalyne {

class TPairCandidates;

// Compares two fingerprints; the product's comparison, or a stand-in in tests.
using TCompareFunction = std::function<int32_t(const TARObject& first, const TARObject& second,
                                               const TARCompareSettings& settings, TARCompareResult& result)>;

// Compares two acoustic fingerprints; the product's comparison, or a stand-in
// in tests and benchmarks.
using TAcousticCompareFunction = std::function<TAcousticMatch(
    std::span<const uint32_t> a, std::span<const uint32_t> b, int32_t minimumSimilarity)>;

// What every compare worker of one stage shares. Outlives the workers; read-only
// while they run.
struct TCompareStageContext {
  TSearchState& State;
  TSearchOptions Options;
  TCompareFunction Compare;
  const TPairCandidates* Candidates = nullptr;  // none: every pair is visited
  TAcousticCompareFunction AcousticCompare = CompareAcousticFingerprints;
  // Called by each worker as it ends, after the running count went down, so
  // the driver need not poll for the end.
  std::function<void()> WorkerEnded{};
};

}  // namespace sonalyne
