/*
 * Checks the peak-frequency fingerprint of a spectrum at three levels: turning a bin index into
 * hertz, picking the strongest bin of one frame, and summing up all frames of a decoded record
 * into per-frame peaks, extremes, mean and deviation. Each expected value is a hand-computed row
 * traced through the same arithmetic. The last test also builds the fingerprint one frame at a
 * time through PeakFrequencyOfSpectrum and FillFrameStatsSummary, and requires the same result as
 * ExtractPeakFrequencies on the whole record.
 */
#include "search/fingerprint/peak_extraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace sonalyne {
namespace {

// The rows trace bin × (Rate div 2) / Bins with ties rounded to even. Bin 32 of 128 at 44100 Hz is
// 32 × 22050 / 128 = 5512.5 and stays at 5512, while bin 96 gives 16537.5 and rounds up to 16538.
// Zero bins gives 0, not a division by zero.
TEST(BinToFrequencyTest, RoundsHalfToEven) {
  struct TRow {
    int32_t Bin;
    int32_t Bins;
    uint32_t Rate;
    int32_t Hz;
  };
  const std::vector<TRow> rows = {
      {1, 128, 44100, 172},      // 172.27
      {32, 128, 44100, 5512},    // 5512.5: down to even
      {96, 128, 44100, 16538},   // 16537.5: up to even
      {127, 128, 44100, 21878},  // 21877.7
      {1, 8192, 44100, 3},       // 2.69 at FFT size 16384
      {8191, 8192, 44100, 22047},
      {0, 128, 44100, 0},
      {5, 0, 44100, 0},  // no bins
      {1, 2, 10, 2},     // 2.5
      {3, 2, 10, 8},     // 7.5
      {1, 2, 11, 2},     // 11 div 2 = 5, so 2.5 and not 2.75
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(std::to_string(row.Bin) + "/" + std::to_string(row.Bins) + " at " +
                 std::to_string(row.Rate));
    EXPECT_EQ(BinToFrequency(row.Bin, row.Bins, row.Rate), row.Hz);
  }
}

// A bin counts only when its value is strictly above the threshold and strictly above the best so
// far. So a tie keeps the lower bin, a NaN never wins, and -1 means no bin qualified.
TEST(FindPeakBinTest, StrictComparisons) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct TRow {
    std::string Name;
    std::vector<float> Values;
    float Threshold;
    int32_t Bin;
  };
  const std::vector<TRow> rows = {
      {"equal maxima: the lowest bin wins", {0, 0, 0, 0, 0, 0.7f, 0, 0, 0, 0.7f, 0.1f}, 0, 5},
      {"all zero: no peak", {0, 0, 0}, 0, -1},
      {"all negative: no peak", {-1, -0.5f, -2}, 0, -1},
      {"bin 0 takes part", {0.9f, 0.5f}, 0, 0},
      {"a value equal to the threshold is no peak", {0.5f, 0.5f}, 0.5f, -1},
      {"NaN is never larger", {nan, 0.25f, nan}, 0, 1},
      {"NaN and equal maxima over many bins",
       {nan, 0.1f, 0.3f, nan, 0.2f, 0.3f, 0, 0, 0.1f, nan, 0.3f, nan},
       0,
       2},
      {"the largest in the last bins", {0.1f, 0.2f, 0, 0, 0, 0, 0, 0, 0.1f, 0.4f}, 0, 9},
      {"no values", {}, 0, -1},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(FindPeakBin(row.Values.data(), static_cast<int32_t>(row.Values.size()), row.Threshold),
              row.Bin);
  }
}

// One frame of `bins` magnitudes, zero but for the listed (bin, magnitude).
std::vector<float> Frame(int32_t bins, const std::vector<std::pair<int32_t, float>>& peaks) {
  // Every listed bin must be below bins; a later entry for the same bin overwrites an earlier one.
  std::vector<float> frame(static_cast<size_t>(bins), 0.0f);
  for (const auto& [bin, magnitude] : peaks)
    frame[static_cast<size_t>(bin)] = magnitude;
  return frame;
}

struct TExtractionCase {
  std::string Name;
  int32_t Bins = 128;
  std::vector<std::vector<float>> Frames;
  // DataLength may claim more frames than Frames supplies, and the frames it lacks must read as
  // silent.
  int64_t DataLength = -1;  // -1: the number of frames
  std::vector<int32_t> Peaks;
  int32_t MinFreq = 0;
  int32_t MaxFreq = 0;
  double FreqMean = 0;
  double FreqStdDev = 0;
};

std::vector<TExtractionCase> ExtractionCases() {
  // Expected values for the first case, with peaks 345, 0 and 172. The mean 517 / 3 ≈ 172.3 counts
  // the silent frame, and the deviation divides by n − 1 = 2.
  const double mean = (345.0 + 0 + 172) / 3;
  const double deviation =
      std::sqrt((std::pow(345 - mean, 2) + std::pow(0 - mean, 2) + std::pow(172 - mean, 2)) / 2);
  return {
      {"a silent frame gives 0 and does not lower MinFreq",
       128,
       {Frame(128, {{2, 1.0f}}), Frame(128, {}), Frame(128, {{1, 0.3f}, {40, 0.2f}})},
       -1,
       {345, 0, 172},
       172,
       345,
       mean,
       deviation},
      {"only silent frames", 128, {Frame(128, {}), Frame(128, {})}, -1, {0, 0}, 0, 0, 0, 0},
      {"no frames", 128, {}, 0, {}, 0, 0, 0, 0},
      {"a single frame is its own mean and deviation",
       128,
       {Frame(128, {{32, 2.0f}})},
       -1,
       {5512},
       5512,
       5512,
       5512,
       5512},
      {"equal maxima in bins 5 and 9 give bin 5",
       128,
       {Frame(128, {{5, 0.7f}, {9, 0.7f}})},
       -1,
       {861},
       861,
       861,
       861,
       861},
      {"a peak in bin 0 is 0 Hz and no MinFreq",
       128,
       {Frame(128, {{0, 0.9f}}), Frame(128, {{1, 0.1f}})},
       -1,
       {0, 172},
       172,
       172,
       86,
       std::sqrt(2 * 86.0 * 86 / 1)},
      {"negative magnitudes are silence", 128, {Frame(128, {{3, -1.0f}, {7, -0.1f}})}, -1, {0}, 0, 0, 0, 0},
      {"frames Data does not hold are silent",
       128,
       {Frame(128, {{1, 0.5f}})},
       3,
       {172, 0, 0},
       172,
       172,
       172.0 / 3,
       std::sqrt((std::pow(172 - 172.0 / 3, 2) + 2 * std::pow(172.0 / 3, 2)) / 2)},
      {"FFT size 16384",
       8192,
       {Frame(8192, {{8191, 1.0f}}), Frame(8192, {{1, 1.0f}})},
       -1,
       {22047, 3},
       3,
       22047,
       11025,
       std::sqrt(2 * 11022.0 * 11022 / 1)},
  };
}

// Lays the frames end to end in Data, as the record stores them, with 44100 Hz as the rate that
// every expected hertz value assumes.
TARObject RecordOf(const TExtractionCase& row) {
  TARObject object;
  for (const std::vector<float>& frame : row.Frames)
    object.Data.insert(object.Data.end(), frame.begin(), frame.end());
  object.DataFrameSize = row.Bins;
  object.DataLength = row.DataLength >= 0 ? row.DataLength : static_cast<int64_t>(row.Frames.size());
  object.LoadedSampleRate = 44100;
  return object;
}

// The amplitude summaries must be 0 in every case, including the streamed object that starts with
// AmplitudeMean 1.
void ExpectFingerprint(const TFFTFrameStatsObject& stats, const TExtractionCase& row) {
  std::vector<int32_t> peaks;
  for (const TFFTFrameStat& frame : stats.FFTFrameStats)
    peaks.push_back(frame.PeakFreq);
  EXPECT_EQ(peaks, row.Peaks);
  EXPECT_EQ(stats.MinFreq, row.MinFreq);
  EXPECT_EQ(stats.MaxFreq, row.MaxFreq);
  EXPECT_DOUBLE_EQ(stats.FreqMean, row.FreqMean);
  EXPECT_DOUBLE_EQ(stats.FreqStdDev, row.FreqStdDev);
  EXPECT_EQ(stats.AmplitudeMean, 0);
  EXPECT_EQ(stats.AmplitudeStdDev, 0);
}

TEST(ExtractPeakFrequenciesTest, Cases) {
  for (const TExtractionCase& row : ExtractionCases()) {
    SCOPED_TRACE(row.Name);
    const TARObject object = RecordOf(row);
    ExpectFingerprint(ExtractPeakFrequencies(object), row);

    // A decoder that keeps only the peaks gets the same fingerprint, even in
    // an object that held another one before.
    TFFTFrameStatsObject streamed;
    // These nonzero starting values make the comparison fail unless FillFrameStatsSummary resets
    // the summary fields it fills.
    streamed.MinFreq = 7;
    streamed.AmplitudeMean = 1;
    const int64_t bins = object.DataFrameSize;
    for (int64_t frame = 0; frame < object.DataLength; ++frame) {
      // The same rule as the record's: a frame whose bins reach past the end of Data gets peak 0.
      // In the "frames Data does not hold" case, frames 1 and 2 of 3 lie beyond the 128 stored
      // values.
      const bool held = (frame + 1) * bins <= static_cast<int64_t>(object.Data.size());
      streamed.FFTFrameStats.push_back(
          {held ? PeakFrequencyOfSpectrum(object.Data.data() + frame * bins, row.Bins, 44100) : 0});
    }
    FillFrameStatsSummary(streamed);
    ExpectFingerprint(streamed, row);
  }
}

}  // namespace
}  // namespace sonalyne
