#include "search/fingerprint/peak_extraction.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace sonalyne {
namespace {

// Compensated summation keeps the mean and deviation of long fingerprints
// independent of their length's rounding error.
class TKahanSum {
 public:
  void Add(double value) {
    const double corrected = value - FCompensation;
    const double next = FSum + corrected;
    FCompensation = (next - FSum) - corrected;
    FSum = next;
  }
  double Sum() const { return FSum; }

 private:
  double FSum = 0;
  double FCompensation = 0;
};

}  // namespace

int32_t FindPeakBin(const float* values, int32_t count, float threshold) {
  // The largest value first, four bins at a time in the vector width every
  // x86-64 processor has (a maximum does not depend on the order it is taken
  // in; NaN never wins a comparison), then the first bin that holds it.
  constexpr int32_t kLanes = 4;
  typedef float TFloats __attribute__((vector_size(kLanes * sizeof(float))));
  float best = 0.0f;
  int32_t bin = 0;
  if (count >= kLanes) {
    TFloats largest{};
    for (; bin + kLanes <= count; bin += kLanes) {
      TFloats v;
      std::memcpy(&v, values + bin, sizeof v);
      largest = v > largest ? v : largest;
    }
    for (int32_t lane = 0; lane < kLanes; ++lane)
      best = largest[lane] > best ? largest[lane] : best;
  }
  for (; bin < count; ++bin)
    best = values[bin] > best ? values[bin] : best;
  if (!(best > 0.0f) || !(best > threshold)) return -1;
  for (bin = 0; bin < count; ++bin)
    if (values[bin] == best) return bin;
  return -1;
}

int32_t BinToFrequency(int32_t bin, int32_t bins, uint32_t rate) {
  if (bins <= 0) return 0;
  // 64 bits so no bin and rate can overflow the product.
  const int64_t product = int64_t{bin} * int64_t{rate / 2};
  // nearbyint under the default rounding mode rounds half to even.
  const double hz = std::nearbyint(static_cast<double>(product) / bins);
  return static_cast<int32_t>(std::clamp(hz, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                         static_cast<double>(std::numeric_limits<int32_t>::max())));
}

int32_t PeakFrequencyOfSpectrum(const float* values, int32_t bins, uint32_t rate) {
  const int32_t peak = FindPeakBin(values, bins, kPeakThreshold);
  return peak < 0 ? 0 : BinToFrequency(peak, bins, rate);
}

void FillFrameStatsSummary(TFFTFrameStatsObject& stats) {
  const TFFTFrameStats& frames = stats.FFTFrameStats;
  stats.AmplitudeMean = 0;
  stats.AmplitudeStdDev = 0;
  if (frames.empty()) {
    stats.MinFreq = 0;
    stats.MaxFreq = 0;
    stats.FreqMean = 0;
    stats.FreqStdDev = 0;
    return;
  }

  int32_t minFreq = std::numeric_limits<int32_t>::max();
  int32_t maxFreq = 0;
  TKahanSum sum;
  for (const TFFTFrameStat& frame : frames) {
    // Silence has no peak and must not pull the lowest peak down to 0.
    if (frame.PeakFreq != 0 && frame.PeakFreq < minFreq) minFreq = frame.PeakFreq;
    if (frame.PeakFreq > maxFreq) maxFreq = frame.PeakFreq;
    sum.Add(frame.PeakFreq);
  }
  stats.MinFreq = minFreq == std::numeric_limits<int32_t>::max() ? 0 : minFreq;
  stats.MaxFreq = maxFreq;

  if (frames.size() == 1) {
    stats.FreqMean = frames.front().PeakFreq;
    stats.FreqStdDev = frames.front().PeakFreq;
    return;
  }
  const double count = static_cast<double>(frames.size());
  const double mean = sum.Sum() / count;
  TKahanSum squares;
  for (const TFFTFrameStat& frame : frames) {
    const double deviation = frame.PeakFreq - mean;
    squares.Add(deviation * deviation);
  }
  stats.FreqMean = mean;
  stats.FreqStdDev = std::sqrt(squares.Sum() / (count - 1));
}

TFFTFrameStatsObject ExtractPeakFrequencies(const TARObject& object) {
  TFFTFrameStatsObject stats;
  if (object.DataLength <= 0) {
    FillFrameStatsSummary(stats);
    return stats;
  }

  const int64_t bins = object.DataFrameSize;
  const bool binsUsable = bins > 0 && bins <= std::numeric_limits<int32_t>::max();
  const int64_t storedFrames = binsUsable ? static_cast<int64_t>(object.Data.size()) / bins : 0;
  // Frames that Data does not hold stay silent.
  const int64_t framesWithData = std::min(object.DataLength, storedFrames);
  stats.FFTFrameStats.resize(static_cast<size_t>(object.DataLength));
  for (int64_t frame = 0; frame < framesWithData; ++frame) {
    stats.FFTFrameStats[static_cast<size_t>(frame)].PeakFreq = PeakFrequencyOfSpectrum(
        object.Data.data() + frame * bins, static_cast<int32_t>(bins), object.LoadedSampleRate);
  }
  FillFrameStatsSummary(stats);
  return stats;
}

}  // namespace sonalyne
