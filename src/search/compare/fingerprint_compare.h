#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "search/compare/compare_settings.h"
#include "search/model/audio_object.h"

namespace sonalyne {

// Result codes of CompareAudioObjects.
constexpr int32_t kCompareDone = 0;              // compared; see TARCompareResult::Match
constexpr int32_t kCompareEmptyFingerprint = 4;  // one of the peak sequences is empty

// Decides whether two fingerprints describe the same audio. `first` must have
// at least as many frames as `second`; the second's peak sequence slides along
// the first's. Every field of `result` is set; Time is 0 with code 4.
int32_t CompareAudioObjects(const TARObject& first, const TARObject& second,
                            const TARCompareSettings& settings, TARCompareResult& result);

// Slides `a` (the shorter sequence) along `b` one frame at a time from the
// start and returns the first offset at which at most round(|a| x tolerance)
// frames of `a` find no peak in `b` within `frequencyVariation` Hz (strictly;
// equal peaks when it is 0) up to `frameVariation` frames before or after the
// aligned frame. At the offset where the ends meet, `a`'s last frame is
// counted but not held against the tolerance. Zero or one record.
TMatches ComparePeakSequences(const TFFTFrameStats& a, const TFFTFrameStats& b, int32_t frequencyVariation,
                              int32_t frameVariation, double tolerance);

// Fills result with the matches of a comparison and, when it was timed
// (started at `start`), its duration in whole milliseconds.
void SetCompareMatches(TARCompareResult& result, TMatches matches,
                       std::optional<std::chrono::steady_clock::time_point> start);

// Releases the match records of a result.
void FreeCompareResult(TARCompareResult& result);

}  // namespace sonalyne
