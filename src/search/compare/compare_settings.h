#pragma once

#include <cstdint>

#include "search/model/audio_object.h"

namespace sonalyne {

// Tolerances of the fingerprint comparison; each compare worker builds its own.
struct TARCompareSettings {
  double DifferenceTolerance = 0.33;      // fraction of the shorter sequence's frames that may disagree
  double AllowedFrequencyVariation = 12;  // Hz; truncated to a whole number before use
  double AllowedFrameVariation = 0;       // frames; truncated to a whole number before use
};

// The outcome of one comparison. Matches holds Count (0 or 1) records.
struct TARCompareResult {
  bool Match = false;
  int32_t Count = 0;
  TMatches Matches;
  int32_t Time = 0;  // milliseconds the comparison took
};

}  // namespace sonalyne
