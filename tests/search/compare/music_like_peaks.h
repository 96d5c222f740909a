#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "search/fingerprint/peak_extraction.h"
#include "search/model/audio_object.h"

namespace sonalyne::test {

// Peak sequences shaped like those of music at FFT size 256, for the tests and
// the benchmark of the comparison.
constexpr int32_t kMusicBins = 128;
constexpr uint32_t kMusicRate = 44100;

// Peak bins of `frames` frames: a peak is held for runs of frames, low bins
// are far more common than high ones, each track keeps to its own register,
// and now and then a frame is silent (bin 0 stands for it).
inline std::vector<int32_t> MusicLikeBins(std::mt19937_64& random, int64_t frames) {
  std::uniform_real_distribution<double> unit(0, 1);
  std::normal_distribution<double> logBin(std::log(2.0 + 6.0 * unit(random)), 0.8);
  std::vector<int32_t> bins(static_cast<size_t>(frames));
  int32_t current = 1;
  for (int64_t frame = 0; frame < frames; ++frame) {
    if (frame == 0 || unit(random) < 0.2) {
      current = unit(random) < 0.005 ? 0
                                     : std::clamp(static_cast<int32_t>(std::lround(std::exp(logBin(random)))),
                                                  1, kMusicBins - 1);
    }
    bins[static_cast<size_t>(frame)] = current;
  }
  return bins;
}

// `length` frames of `bins` from `start`, with about `share` of them moved by
// one bin: the same music decoded again.
inline std::vector<int32_t> PerturbedCopy(std::mt19937_64& random, const std::vector<int32_t>& bins,
                                          int64_t start, int64_t length, double share) {
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<int32_t> copy(bins.begin() + start, bins.begin() + start + length);
  for (int32_t& bin : copy) {
    if (unit(random) < share) bin = std::clamp(bin + (unit(random) < 0.5 ? -1 : 1), 0, kMusicBins - 1);
  }
  return copy;
}

// The fingerprint of a bin sequence: each bin's frequency, 0 for silence.
inline TFFTFrameStats BinsToPeaks(const std::vector<int32_t>& bins) {
  TFFTFrameStats peaks(bins.size());
  for (size_t frame = 0; frame < bins.size(); ++frame)
    peaks[frame].PeakFreq = bins[frame] == 0 ? 0 : BinToFrequency(bins[frame], kMusicBins, kMusicRate);
  return peaks;
}

}  // namespace sonalyne::test
