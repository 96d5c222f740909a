#pragma once

#include <cstdint>

namespace sonalyne {

// The options one search runs with; captured when it starts and constant for
// the whole search. The defaults are the designed values of the settings.
struct TSearchOptions {
  int32_t FFTSize = 256;                   // 256 x 2^i, i = 0..6
  int32_t AllowedFrequencyVariation = 12;  // Hz, 0..500
  int32_t AllowedFrameVariation = 0;       // frames, 0..5
  double DifferenceTolerance = 0.33;       // fraction, 0.00..0.50
  bool PlaytimeLimit = true;
  uint32_t PlaytimeLimitSeconds = 2;  // 1..60
  uint32_t MinimumPlaytime = 15;      // seconds, 10..60
  bool TrimSilence = false;
  // Also match files whose acoustic fingerprints agree at their best
  // alignment with at least this similarity (percent of equal bits).
  bool AcousticMatch = true;
  int32_t AcousticMinimumSimilarity = 80;  // 60..99
  // Compare the fingerprints of a pair only when an index of the acoustic
  // fingerprints finds the two likely to match: far fewer comparisons, but a
  // copy near the similarity limit may be missed.
  bool FastCompare = false;
  bool DebugMode = false;  // never stored
};

// The FFT sizes a search can use, by their position in the settings list.
constexpr int32_t kFFTSizeCount = 7;
constexpr int32_t FFTSizeAtPosition(int32_t position) {
  return 256 << position;
}

}  // namespace sonalyne
