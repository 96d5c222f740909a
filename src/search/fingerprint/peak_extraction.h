#pragma once

#include <cstdint>

#include "search/model/audio_object.h"

namespace sonalyne {

// The threshold a bin must exceed to count as a peak.
constexpr float kPeakThreshold = 0.0f;

// Index of the largest of `count` values that exceeds `threshold`, or -1 when
// none does. Comparisons are strict, so of equal maxima the lowest bin wins.
int32_t FindPeakBin(const float* values, int32_t count, float threshold);

// Frequency in whole Hz of `bin` out of `bins` at sample rate `rate`:
// bin x (rate / 2) / bins, rounded half to even; 0 when bins is 0.
int32_t BinToFrequency(int32_t bin, int32_t bins, uint32_t rate);

// The peak frequency of one magnitude spectrum of `bins` values; 0 when no bin
// is above zero. A decoder can reduce each spectrum as it is produced and
// never keep the raw spectra.
int32_t PeakFrequencyOfSpectrum(const float* values, int32_t bins, uint32_t rate);

// Sets MinFreq, MaxFreq, FreqMean and FreqStdDev from the finished peak
// sequence in stats.FFTFrameStats; the amplitude values become 0.
void FillFrameStatsSummary(TFFTFrameStatsObject& stats);

// The fingerprint of the raw spectra in object.Data (DataLength frames of
// DataFrameSize magnitudes, computed at LoadedSampleRate). A frame that Data
// does not fully hold counts as silence, so a record with inconsistent sizes
// is never read past its end.
TFFTFrameStatsObject ExtractPeakFrequencies(const TARObject& object);

}  // namespace sonalyne
