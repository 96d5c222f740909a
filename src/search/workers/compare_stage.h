#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "search/compare/acoustic_compare.h"
#include "search/compare/compact_peaks.h"
#include "search/compare/compare_settings.h"
#include "search/model/search_options.h"
#include "search/model/search_state.h"

namespace sonalyne {

class TPairCandidates;
class TFingerprintWindow;
class TFingerprintStore;

// Compares two peak fingerprints in the form the compare stage keeps them;
// the product's comparison, or a stand-in in tests.
using TCompareFunction = std::function<int32_t(const TCompactPeaks& first, const TCompactPeaks& second,
                                               const TARCompareSettings& settings, TARCompareResult& result)>;

// Compares two acoustic fingerprints; the product's comparison, or a stand-in
// in tests and benchmarks.
using TAcousticCompareFunction = std::function<TAcousticMatch(
    std::span<const uint32_t> a, std::span<const uint32_t> b, int32_t minimumSimilarity)>;

// What every compare worker of one stage shares. Outlives the workers; read-only
// while they run (the window keeps its own lock).
struct TCompareStageContext {
  TSearchState& State;
  TSearchOptions Options;
  TCompareFunction Compare;
  const TPairCandidates* Candidates = nullptr;
  TAcousticCompareFunction AcousticCompare = CompareAcousticFingerprints;
  // Called by each worker as it ends, after the running count went down, so
  // the driver need not poll for the end.
  std::function<void()> WorkerEnded{};
  // Where the fingerprints come from, and the window that holds those in use.
  const TFingerprintStore* Store = nullptr;
  TFingerprintWindow* Window = nullptr;
  // By file index, files whose pairs with each other the pair memory gives:
  // such pairs are not compared. Empty: none.
  std::vector<uint8_t> Known{};

  // Pairs whose fingerprints the stage compared; none: not counted.
  std::atomic<int64_t>* FingerprintPairs = nullptr;

  bool IsKnown(int64_t file) const { return !Known.empty() && Known[static_cast<size_t>(file)] != 0; }
};

}  // namespace sonalyne
