#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "search/model/audio_object.h"

namespace sonalyne {

// The parts of the peak comparison's rules that every form of the scan
// shares, so each gives the same records.

inline int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int32_t>(std::clamp(std::trunc(value),
                                         static_cast<double>(std::numeric_limits<int32_t>::min()),
                                         static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// round(frames x tolerance), half to even, limited to [-1, frames]: every
// value below 0 rejects every offset alike, every value above `frames`
// accepts alike. A NaN tolerance accepts nothing.
inline int64_t MaxDifferences(int64_t frames, double tolerance) {
  const double rounded = std::nearbyint(static_cast<double>(frames) * tolerance);
  if (std::isnan(rounded) || rounded < 0) return -1;
  if (rounded >= static_cast<double>(frames)) return frames;
  return static_cast<int64_t>(rounded);
}

inline TARResultMatch MakeMatch(int64_t offset, int64_t longerLength, int64_t shorterLength,
                                int64_t differences) {
  TARResultMatch match;
  match.Position = static_cast<double>(offset) / static_cast<double>(longerLength - 1) * 100;
  match.Differences = differences;
  match.MatchPercentage = differences == 0 ? 1.0
                                           : static_cast<double>(shorterLength - differences) /
                                                 static_cast<double>(shorterLength);
  return match;
}

// Two peaks f and g agree when |f - g| <= HalfWidth: the strict window
// f - FV < g < f + FV for FV > 0, equality for FV = 0. A negative FV lets
// nothing agree.
struct TAgreementRule {
  int64_t HalfWidth = 0;
  bool Never = false;
};

inline TAgreementRule AgreementRule(int32_t frequencyVariation) {
  if (frequencyVariation < 0) return {0, true};
  return {frequencyVariation == 0 ? 0 : int64_t{frequencyVariation} - 1, false};
}

// Small comparisons (short fingerprints, few offsets) cost less as the plain
// frame-by-frame loop than as a mapped, vectorised scan with its set-up.
constexpr int64_t kSmallScanTests = 4096;

// Whether a comparison takes the plain loop: at most kSmallScanTests peak
// tests, which take microseconds.
inline bool IsSmallComparison(int64_t shorterLength, int64_t longerLength, int32_t frameVariation) {
  const int64_t lastOffset = std::min(longerLength - shorterLength, longerLength - 2);
  if (lastOffset < 0) return true;
  const int64_t window = std::clamp<int64_t>(frameVariation, 0, longerLength);
  return (lastOffset + 1) * shorterLength * (2 * window + 1) <= kSmallScanTests;
}

// Frames counted between two looks at the tolerance, at least; smaller steps
// would spend more on looking than on counting.
constexpr int64_t kMinCountStep = 64;

}  // namespace sonalyne
