#pragma once

#include <cstdint>

#include "search/compare/compact_peaks.h"
#include "search/compare/compare_settings.h"

namespace sonalyne {

// Decides whether two peak fingerprints in compact form describe the same
// audio, with the records and codes CompareAudioObjects gives for their
// peaks. `first` must have at least as many frames as `second`. Peaks kept
// by bin are compared a byte a frame when the frequency variation names a
// bin distance exactly (two peaks agree exactly when their bins are at most
// that far apart); otherwise, and for peaks kept as they are, the peaks are
// compared by frequency.
int32_t CompareCompactPeaks(const TCompactPeaks& first, const TCompactPeaks& second,
                            const TARCompareSettings& settings, TARCompareResult& result);

// The bin distance k for which two of `binCount` bins at `rate` have peaks
// within `halfWidth` Hz of each other exactly when the bins are at most k
// apart; -1 when no distance says it exactly (bins spaced unevenly by the
// rounding of their frequencies, near the variation). halfWidth >= 0.
int32_t ExactBinReach(int32_t binCount, uint32_t rate, int64_t halfWidth);

}  // namespace sonalyne
