#pragma once

#include <cmath>
#include <cstdint>

#include "search/model/audio_object.h"

namespace sonalyne::test {

// The comparison written as plainly as possible, frame by frame and peak by
// peak, as the yardstick for the product's fast version: the same records for
// every input, however slowly. Used by the tests and the benchmark.
inline TMatches ReferenceComparePeakSequences(const TFFTFrameStats& a, const TFFTFrameStats& b,
                                              int32_t frequencyVariation, int32_t frameVariation,
                                              double tolerance) {
  const int64_t lengthA = static_cast<int64_t>(a.size());
  const int64_t lengthB = static_cast<int64_t>(b.size());
  if (lengthA == 0 || lengthB == 0) return {};

  const double roundedMaxDiff = std::nearbyint(static_cast<double>(lengthA) * tolerance);
  // Below -1 and above |A| every value behaves alike; NaN accepts nothing.
  int64_t maxDiff = -1;
  if (roundedMaxDiff >= static_cast<double>(lengthA))
    maxDiff = lengthA;
  else if (roundedMaxDiff >= 0)
    maxDiff = static_cast<int64_t>(roundedMaxDiff);

  for (int64_t i = 0; i < lengthB - 1; ++i) {
    if (i + lengthA - 1 > lengthB - 1) break;
    int64_t diffs = 0;
    bool exceeded = false;
    for (int64_t j = 0; j < lengthA; ++j) {
      const int64_t f = a[j].PeakFreq;
      bool agree = false;
      for (int64_t d = -int64_t{frameVariation}; d <= frameVariation; ++d) {
        const int64_t p = i + j + d;
        if (p < 0 || p > lengthB - 1) continue;
        const int64_t g = b[p].PeakFreq;
        const bool inWindow =
            frequencyVariation == 0 ? g == f : (f - frequencyVariation < g && g < f + frequencyVariation);
        if (inWindow) {
          agree = true;
          break;
        }
      }
      if (!agree) ++diffs;
      if (i + j + 1 > lengthB - 1) break;
      if (diffs > maxDiff) {
        exceeded = true;
        break;
      }
    }
    if (exceeded) continue;
    TARResultMatch match;
    match.Position = static_cast<double>(i) / static_cast<double>(lengthB - 1) * 100;
    match.Differences = diffs;
    match.MatchPercentage =
        diffs == 0 ? 1.0 : static_cast<double>(lengthA - diffs) / static_cast<double>(lengthA);
    return {match};
  }
  return {};
}

}  // namespace sonalyne::test
