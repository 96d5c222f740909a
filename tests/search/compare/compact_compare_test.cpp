// The comparison of compact fingerprints (peaks kept a byte a frame by bin)
// against the plain reference, in every form of its kernels this processor
// has: the same records for every input, whether the bins are compared as
// bytes or, where a byte cannot say it exactly, the peaks by frequency.
#include "search/compare/compact_compare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "music_like_peaks.h"
#include "reference_compare.h"
#include "search/compare/bin_planes.h"
#include "search/compare/byte_agreement.h"
#include "search/fingerprint/peak_extraction.h"
#include "simd_levels.h"

namespace sonalyne {
namespace {

int64_t Uniform(std::mt19937_64& random, int64_t low, int64_t high) {
  return std::uniform_int_distribution<int64_t>(low, high)(random);
}

template <typename T>
T Pick(std::mt19937_64& random, const std::vector<T>& choices) {
  return choices[static_cast<size_t>(Uniform(random, 0, static_cast<int64_t>(choices.size()) - 1))];
}

TFFTFrameStats PeaksOfBins(const std::vector<int32_t>& bins, int32_t binCount) {
  TFFTFrameStats peaks(bins.size());
  for (size_t frame = 0; frame < bins.size(); ++frame)
    peaks[frame].PeakFreq = BinToFrequency(bins[frame], binCount, test::kMusicRate);
  return peaks;
}

TEST(CompactCompareTest, BinReachIsExactOrRefused) {
  // FFT size 256: bins 172 or 173 Hz apart (their frequencies are rounded).
  struct TCase {
    int32_t BinCount;
    int64_t HalfWidth;
    int32_t Reach;
  };
  const TCase cases[] = {
      {128, 0, 0},    {128, 11, 0},  {128, 171, 0}, {128, 172, -1},     {128, 173, 1}, {128, 343, 1},
      {128, 344, -1}, {128, 345, 2}, {128, 499, 2}, {256, 11, 0},       {256, 86, -1}, {256, 87, 1},
      {256, 85, 0},   {1, 500, 0},   {2, 0, 0},     {128, 100000, 127},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ExactBinReach(c.BinCount, test::kMusicRate, c.HalfWidth), c.Reach)
        << c.BinCount << " bins, half width " << c.HalfWidth;
}

TEST(CompactCompareTest, PeaksKeepTheirFormExactly) {
  std::mt19937_64 random(5);
  const std::vector<int32_t> bins = test::MusicLikeBins(random, 500);
  const TFFTFrameStats peaks = test::BinsToPeaks(bins);
  const TCompactPeaks byBins = CompactPeaksOf(peaks, test::kMusicBins, test::kMusicRate);
  ASSERT_TRUE(byBins.ByBins());
  EXPECT_EQ(byBins.Frames(), 500);
  EXPECT_EQ(byBins.HighestBin, *std::max_element(bins.begin(), bins.end()));
  TFFTFrameStats expanded;
  ExpandPeaks(byBins, expanded);
  EXPECT_TRUE(std::equal(expanded.begin(), expanded.end(), peaks.begin(), peaks.end(),
                         [](auto a, auto b) { return a.PeakFreq == b.PeakFreq; }));

  // A peak that is no bin's frequency, and spectra of more than 256 bins,
  // keep the peaks as they are.
  TFFTFrameStats odd = peaks;
  odd[7].PeakFreq += 1;
  for (const auto& [frames, binCount] :
       {std::pair(odd, test::kMusicBins), std::pair(peaks, 1024), std::pair(peaks, 0)}) {
    const TCompactPeaks kept = CompactPeaksOf(frames, binCount, test::kMusicRate);
    EXPECT_FALSE(kept.ByBins()) << binCount;
    ExpandPeaks(kept, expanded);
    EXPECT_EQ(expanded.size(), frames.size());
    EXPECT_EQ(expanded[7].PeakFreq, frames[7].PeakFreq);
  }
  TCompactPeaks fromBins;
  EXPECT_FALSE(CompactPeaksFromBins({1, 2, 128}, 128, test::kMusicRate, fromBins)) << "bin out of range";
  EXPECT_TRUE(CompactPeaksFromBins({1, 2, 127}, 128, test::kMusicRate, fromBins));
  EXPECT_EQ(fromBins.HighestBin, 127);
}

// The byte kernel against a frame-by-frame count, with lengths around every
// vector width, every window and the width that lets nothing agree.
TEST(CompactCompareTest, ByteKernelCountsLikeTheLoop) {
  for (const TSimdLevel level : test::SimdLevelsToTest(ProcessorHasAvx512Bytes())) {
    const test::TSimdLevelScope scope(level);
    std::mt19937_64 random(11);
    for (int round = 0; round < 300; ++round) {
      const int64_t count =
          Pick<int64_t>(random, {1, 15, 16, 17, 31, 32, 33, 63, 64, 65, 200, 255 * 64 + 70});
      const auto window = static_cast<int32_t>(Uniform(random, 0, 5));
      const auto reach = static_cast<uint8_t>(Uniform(random, 0, 3));
      const uint8_t width = round % 10 == 0 ? 0 : static_cast<uint8_t>(2 * reach + 1);
      std::vector<uint8_t> lower(static_cast<size_t>(count));
      std::vector<uint8_t> peaks(static_cast<size_t>(count + 2 * window));
      const auto letters = static_cast<uint8_t>(Pick<int64_t>(random, {2, 5, 128}));
      for (uint8_t& bin : lower)
        bin = static_cast<uint8_t>(random() % letters);
      for (uint8_t& bin : peaks)
        bin = static_cast<uint8_t>(random() % letters);
      int64_t expected = 0;
      for (int64_t j = 0; j < count; ++j) {
        bool agree = false;
        for (int64_t d = -window; d <= window; ++d) {
          const int a = lower[static_cast<size_t>(j)], b = peaks[static_cast<size_t>(j + window + d)];
          agree |= width != 0 && std::abs(a - b) <= reach;
        }
        expected += !agree;
      }
      ASSERT_EQ(CountByteDisagreements(lower.data(), peaks.data() + window, count, reach, width, window),
                expected)
          << test::SimdLevelName(level) << ", " << count << " frames, window " << window;
    }
  }
}

struct TCase {
  TFFTFrameStats A;  // the shorter
  TFFTFrameStats B;
  int32_t BinCount = test::kMusicBins;
  int32_t FrequencyVariation = 12;
  int32_t FrameVariation = 0;
  double Tolerance = 0.33;
};

std::string Describe(const TCase& c) {
  std::ostringstream text;
  text << "|A|=" << c.A.size() << " |B|=" << c.B.size() << " bins=" << c.BinCount
       << " FV=" << c.FrequencyVariation << " FrV=" << c.FrameVariation << " tolerance=" << c.Tolerance;
  return text.str();
}

// Music-like bins (most low, held for runs of frames), the same music again
// with a few bins moved, or spectra of 256 bins whose peaks may reach the top
// (where a byte no longer holds bin, reach and padding).
TCase MakeCase(std::mt19937_64& random) {
  TCase c;
  c.BinCount = Pick<int32_t>(random, {128, 128, 256});
  const int64_t lengthB = Uniform(random, 70, 1500);
  std::vector<int32_t> bins = test::MusicLikeBins(random, lengthB);
  if (c.BinCount == 256)
    for (int32_t& bin : bins)
      bin = Uniform(random, 0, 20) == 0 ? static_cast<int32_t>(Uniform(random, 200, 255)) : 2 * bin;
  const int64_t lengthA = std::max<int64_t>(1, lengthB - Uniform(random, 0, 60));
  std::vector<int32_t> shorter;
  if (Uniform(random, 0, 2) != 0) {
    const int64_t start = Uniform(random, 0, lengthB - lengthA);
    const double share = Pick<double>(random, {0.0, 0.03, 0.2, 0.4});
    shorter = test::PerturbedCopy(random, bins, start, lengthA, share);
  } else {
    shorter = test::MusicLikeBins(random, lengthA);
  }
  c.A = PeaksOfBins(shorter, c.BinCount);
  c.B = PeaksOfBins(bins, c.BinCount);
  c.FrequencyVariation = Pick<int32_t>(random, {12, 12, 0, 1, 86, 87, 172, 173, 174, 345, 400, -1});
  c.FrameVariation = Pick<int32_t>(random, {0, 0, 1, 2, 5, -1});
  c.Tolerance = Pick<double>(random, {0.33, 0.33, 0.1, 0.0, 0.5, 1.0});
  return c;
}

TEST(CompactCompareTest, SameRecordsAsTheReferenceInEveryKernel) {
  for (const TSimdLevel level : test::SimdLevelsToTest(ProcessorHasAvx512Bytes())) {
    const test::TSimdLevelScope scope(level);
    std::mt19937_64 random(20250101);
    int matches = 0;
    int rejections = 0;
    for (int k = 0; k < 250; ++k) {
      const TCase c = MakeCase(random);
      SCOPED_TRACE(test::SimdLevelName(level) + ": " + Describe(c));
      const TMatches reference =
          test::ReferenceComparePeakSequences(c.A, c.B, c.FrequencyVariation, c.FrameVariation, c.Tolerance);
      TARCompareSettings settings;
      settings.AllowedFrequencyVariation = c.FrequencyVariation;
      settings.AllowedFrameVariation = c.FrameVariation;
      settings.DifferenceTolerance = c.Tolerance;
      const TCompactPeaks first = CompactPeaksOf(c.B, c.BinCount, test::kMusicRate);
      const TCompactPeaks second = CompactPeaksOf(c.A, c.BinCount, test::kMusicRate);
      ASSERT_TRUE(first.ByBins() && second.ByBins());
      TARCompareResult result;
      ASSERT_EQ(CompareCompactPeaks(first, second, settings, result), 0);
      ASSERT_EQ(result.Match, !reference.empty());
      ASSERT_EQ(result.Matches.size(), reference.size());
      if (reference.empty()) {
        ++rejections;
        continue;
      }
      ++matches;
      EXPECT_EQ(result.Matches[0].Position, reference[0].Position);
      EXPECT_EQ(result.Matches[0].Differences, reference[0].Differences);
      EXPECT_EQ(result.Matches[0].MatchPercentage, reference[0].MatchPercentage);
    }
    EXPECT_GT(matches, 40);
    EXPECT_GT(rejections, 40);
  }
}

// Long copies spoiled in as many frames as the tolerance allows, one fewer
// or one more, some spoiled frames keeping their bin's low bits (which the
// quick bound cannot see): the bound must never reject an offset the full
// count accepts, in any kernel, with one plane (the lower tolerances) or three.
TEST(CompactCompareTest, BoundedScanKeepsTheExactThreshold) {
  for (const TSimdLevel level : test::SimdLevelsToTest(ProcessorHasAvx512Bytes())) {
    const test::TSimdLevelScope scope(level);
    std::mt19937_64 random(99);
    int matches = 0;
    for (int k = 0; k < 40; ++k) {
      const int64_t lengthB = Uniform(random, 1100, 3000);
      const std::vector<int32_t> bins = test::MusicLikeBins(random, lengthB);
      const int64_t lengthA = lengthB - Uniform(random, 0, 30);
      const int64_t start = Uniform(random, 0, lengthB - lengthA);
      std::vector<int32_t> shorter(bins.begin() + start, bins.begin() + start + lengthA);
      const double tolerance = Pick<double>(random, {0.1, 0.33, 0.4});
      const auto allowed = static_cast<int64_t>(std::nearbyint(static_cast<double>(lengthA) * tolerance));
      const int64_t spoiled = allowed + Uniform(random, -1, 1);
      std::vector<int64_t> frames(static_cast<size_t>(lengthA - 1));
      std::iota(frames.begin(), frames.end(), 0);
      std::shuffle(frames.begin(), frames.end(), random);
      // Eight bins on keeps the low bits, one on changes them: the bound sees
      // every spoiled frame (and meets the tolerance exactly), none, or some.
      const int64_t seen = Pick<int64_t>(random, {0, 1, 2});
      for (int64_t n = 0; n < spoiled; ++n) {
        int32_t& bin = shorter[static_cast<size_t>(frames[static_cast<size_t>(n)])];
        const bool visible = seen == 2 || (seen == 1 && Uniform(random, 0, 1) == 0);
        bin = (bin + (visible ? 1 : 8)) % test::kMusicBins;
      }
      const TFFTFrameStats a = test::BinsToPeaks(shorter);
      const TFFTFrameStats b = test::BinsToPeaks(bins);
      const TMatches reference = test::ReferenceComparePeakSequences(a, b, 12, 0, tolerance);
      TARCompareSettings settings;
      settings.DifferenceTolerance = tolerance;
      TARCompareResult result;
      CompareCompactPeaks(CompactPeaksOf(b, test::kMusicBins, test::kMusicRate),
                          CompactPeaksOf(a, test::kMusicBins, test::kMusicRate), settings, result);
      ASSERT_EQ(result.Matches.size(), reference.size()) << test::SimdLevelName(level) << ", case " << k;
      if (!reference.empty()) {
        ++matches;
        EXPECT_EQ(result.Matches[0].Position, reference[0].Position);
        EXPECT_EQ(result.Matches[0].Differences, reference[0].Differences);
      }
    }
    EXPECT_GT(matches, 10);
    EXPECT_LT(matches, 35);
  }
}

// The bit planes in every form and number against the low bits of each frame.
TEST(CompactCompareTest, PlaneCountsAreTheLowBitsThatDiffer) {
  for (const TSimdLevel level : test::SimdLevelsToTest(ProcessorHasAvx512PopCount())) {
    const test::TSimdLevelScope scope(level);
    std::mt19937_64 random(12);
    for (int round = 0; round < 30; ++round) {
      const int planes = 1 + round % TBinPlanes::kMaxPlanes;
      const int64_t lengthB = Uniform(random, 1, 3000);
      const int64_t lengthA = Uniform(random, 1, lengthB);
      std::vector<uint8_t> a(static_cast<size_t>(lengthA)), b(static_cast<size_t>(lengthB));
      for (uint8_t& bin : a)
        bin = static_cast<uint8_t>(random() % 128);
      for (uint8_t& bin : b)
        bin = static_cast<uint8_t>(random() % 128);
      TBinPlanes planesA, planesB;
      planesA.Make(a.data(), lengthA, false, planes);
      planesB.Make(b.data(), lengthB, true, planes);
      const int64_t offset = Uniform(random, 0, lengthB - lengthA);
      const int64_t counted = CountPlaneDifferences(planesA, planesB, offset, lengthA, lengthA);
      // Whole blocks only: at most the frames whose low bits differ, and all
      // of them in the blocks counted.
      int64_t differ = 0;
      int64_t inBlocks = 0;
      const int64_t block = level == TSimdLevel::Avx512 ? 512 : level == TSimdLevel::Avx2 ? 256 : 64;
      for (int64_t j = 0; j < lengthA; ++j) {
        const bool low =
            ((a[static_cast<size_t>(j)] ^ b[static_cast<size_t>(offset + j)]) & ((1 << planes) - 1)) != 0;
        differ += low;
        if (j < lengthA / block * block) inBlocks += low;
      }
      EXPECT_EQ(counted, inBlocks) << test::SimdLevelName(level) << ", " << planes << " planes, round "
                                   << round;
      EXPECT_LE(counted, differ);
    }
  }
}

TEST(CompactCompareTest, EmptyFingerprintsAreNotCompared) {
  TARCompareResult result;
  result.Match = true;
  const TCompactPeaks some = CompactPeaksOf(TFFTFrameStats{{172}, {344}}, 128, test::kMusicRate);
  EXPECT_EQ(CompareCompactPeaks(some, TCompactPeaks(), TARCompareSettings(), result), 4);
  EXPECT_FALSE(result.Match);
  EXPECT_EQ(CompareCompactPeaks(TCompactPeaks(), some, TARCompareSettings(), result), 4);
}

}  // namespace
}  // namespace sonalyne
