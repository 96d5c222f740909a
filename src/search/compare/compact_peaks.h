#pragma once

#include <cstdint>
#include <vector>

#include "search/model/audio_object.h"

namespace sonalyne {

// Most spectra have at most 256 bins, so their peaks fit a byte a frame.
constexpr int32_t kMaxByteBins = 256;

// A peak fingerprint as the compare stage keeps it: the bin of each frame's
// peak, one byte a frame, when every peak is the frequency of one of at most
// 256 bins (FFT sizes 256 and 512); the peaks themselves otherwise. Both
// forms give the same comparisons.
struct TCompactPeaks {
  std::vector<uint8_t> Bins;  // by frame, when BinCount > 0
  TFFTFrameStats Peaks;       // by frame, when BinCount is 0
  int32_t BinCount = 0;       // bins of the spectra the peaks are of; 0: Peaks holds them
  uint32_t Rate = 0;          // sample rate of those spectra
  uint8_t HighestBin = 0;     // the largest of Bins
  // Names the bins (copies of them share it), so what is worked out from
  // them once can be kept for the next comparison; 0: none.
  uint64_t Serial = 0;

  bool ByBins() const { return BinCount > 0; }
  int64_t Frames() const { return static_cast<int64_t>(ByBins() ? Bins.size() : Peaks.size()); }
  // Bytes held.
  int64_t Size() const {
    return static_cast<int64_t>(Bins.capacity() + Peaks.capacity() * sizeof(TFFTFrameStat));
  }
};

// The compact form of peaks taken from spectra of `bins` bins at `rate`: by
// bins when that describes every peak exactly, else the peaks as they are.
TCompactPeaks CompactPeaksOf(const TFFTFrameStats& peaks, int64_t bins, uint32_t rate);
TCompactPeaks CompactPeaksOf(TFFTFrameStats&& peaks, int64_t bins, uint32_t rate);

// Peaks given by bin; false (and nothing set) when a bin is out of range or
// the bins cannot be told apart by their frequencies.
bool CompactPeaksFromBins(std::vector<uint8_t> bins, int64_t binCount, uint32_t rate, TCompactPeaks& peaks);

// The frequencies again, into `out` (whose capacity is reused).
void ExpandPeaks(const TCompactPeaks& peaks, TFFTFrameStats& out);

// Whether the bins of `binCount` at `rate` all have different frequencies,
// so a frequency names its bin.
bool BinFrequenciesDistinct(int64_t binCount, uint32_t rate);

}  // namespace sonalyne
