#include "search/compare/acoustic_compare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "search/compare/bit_errors.h"
#include "simd_levels.h"
#include "support/music_like_items.h"

namespace sonalyne {
namespace {

using TItems = std::vector<uint32_t>;

// Every alignment that covers 90 % of the longer fingerprint, counted in
// full, the smallest bit error rate kept.
struct TReference {
  bool Match = false;
  int64_t BitErrors = 0;
  int64_t Overlap = 0;
};

TReference ReferenceCompare(const TItems& a, const TItems& b, int32_t minimumSimilarity) {
  const TItems& shorter = a.size() <= b.size() ? a : b;
  const TItems& longer = a.size() <= b.size() ? b : a;
  const auto m = static_cast<int64_t>(shorter.size());
  const auto n = static_cast<int64_t>(longer.size());
  TReference best;
  for (int64_t d = -m + 1; d < n; ++d) {
    int64_t overlap = 0, errors = 0;
    for (int64_t i = 0; i < m; ++i) {
      if (i + d < 0 || i + d >= n) continue;
      ++overlap;
      errors += std::popcount(shorter[static_cast<size_t>(i)] ^ longer[static_cast<size_t>(i + d)]);
    }
    if (overlap * 100 < 90 * n) continue;
    if (errors * 100 > (100 - minimumSimilarity) * 32 * overlap) continue;
    if (!best.Match || errors * best.Overlap < best.BitErrors * overlap) best = {true, errors, overlap};
  }
  return best;
}

// The same music again: shifted by `shift` items (cut at the start, or other
// items in front), each bit flipped with probability `noise`, the end cut or
// padded by a few items.
TItems Copy(std::mt19937& random, const TItems& items, int shift, double noise) {
  TItems copy;
  for (int i = 0; i < -shift; ++i)
    copy.push_back(random());
  copy.insert(copy.end(), items.begin() + std::max(shift, 0), items.end());
  std::bernoulli_distribution flip(noise);
  for (uint32_t& item : copy)
    for (int bit = 0; bit < 32; ++bit)
      if (flip(random)) item ^= 1u << bit;
  const int end = static_cast<int>(random() % 9) - 4;
  if (end < 0) copy.resize(copy.size() - static_cast<size_t>(-end));
  for (int i = 0; i < end; ++i)
    copy.push_back(random());
  return copy;
}

void ExpectSameAsReference(const TItems& a, const TItems& b, int32_t minimumSimilarity, int& matches) {
  const TReference reference = ReferenceCompare(a, b, minimumSimilarity);
  for (const bool swapped : {false, true}) {
    const TAcousticMatch fast = swapped ? CompareAcousticFingerprints(b, a, minimumSimilarity)
                                        : CompareAcousticFingerprints(a, b, minimumSimilarity);
    ASSERT_EQ(fast.Match, reference.Match)
        << "|a|=" << a.size() << " |b|=" << b.size() << " minimum " << minimumSimilarity;
    if (!fast.Match) continue;
    // The same bit error rate; of equal ones either alignment may be kept.
    EXPECT_EQ(fast.BitErrors * reference.Overlap, reference.BitErrors * fast.Overlap);
    EXPECT_EQ(fast.Similarity, AcousticSimilarity(reference.BitErrors, reference.Overlap));
  }
  matches += reference.Match;
}

// Every form of the kernel (plain, AVX2, AVX-512 with its population count),
// as far as this processor has them.
TEST(AcousticCompareTest, KernelCountsEveryDifferingBit) {
  for (const TSimdLevel level : test::SimdLevelsToTest(ProcessorHasAvx512PopCount())) {
    const test::TSimdLevelScope scope(level);
    std::mt19937 random(3);
    for (const int64_t count : {0, 1, 7, 8, 9, 15, 16, 17, 31 * 8, 31 * 8 + 1, 1000, 5003}) {
      TItems a(static_cast<size_t>(count)), b(static_cast<size_t>(count));
      int64_t expected = 0;
      for (int64_t i = 0; i < count; ++i) {
        a[static_cast<size_t>(i)] = random();
        // All bits differ in some items, so byte counters reach their maximum.
        b[static_cast<size_t>(i)] = i % 3 == 0 ? ~a[static_cast<size_t>(i)] : random();
        expected += std::popcount(a[static_cast<size_t>(i)] ^ b[static_cast<size_t>(i)]);
      }
      EXPECT_EQ(CountBitErrors(a.data(), b.data(), count), expected)
          << test::SimdLevelName(level) << ", " << count << " items";
    }
  }
}

TEST(AcousticCompareTest, AgreesWithTheReferenceOnRandomAndMusicLikeCases) {
  std::mt19937 random(20240613);
  int matches = 0;
  for (int round = 0; round < 300; ++round) {
    const size_t length = 20 + random() % 400;
    const TItems original = round % 3 == 0 ? TItems(length) : test::MusicLikeItems(random, length);
    TItems a = original;
    if (round % 3 == 0)
      for (uint32_t& item : a)
        item = random();
    const int shift = static_cast<int>(random() % 21) - 10;
    const double noise = std::vector<double>{0.0, 0.05, 0.15, 0.22, 0.5}[random() % 5];
    const TItems b = round % 5 == 4 ? test::MusicLikeItems(random, length) : Copy(random, a, shift, noise);
    const int32_t minimum = 60 + static_cast<int32_t>(random() % 40);
    ExpectSameAsReference(a, b, minimum, matches);
    if (HasFatalFailure()) return;
  }
  // Both outcomes were tried often.
  EXPECT_GT(matches, 60);
  EXPECT_LT(matches, 240);
}

// An alignment just within the limit beside one counted in full: the bound
// the full count gives its neighbours must never reject it, whatever the
// kernel (the fingerprint moved by one to three items, the bits flipped to
// exactly the limit and one beyond it).
TEST(AcousticCompareTest, AlignmentsBesideAFullCountKeepTheirExactLimit) {
  for (const TSimdLevel level : test::SimdLevelsToTest(ProcessorHasAvx512PopCount())) {
    const test::TSimdLevelScope scope(level);
    std::mt19937 random(77);
    for (const int shift : {1, 2, 3}) {
      for (const int beyond : {0, 1}) {
        const TItems longer = test::MusicLikeItems(random, 300 + static_cast<size_t>(shift));
        TItems shorter(longer.begin() + shift, longer.end());
        // At 80 %, 20 % of the bits may differ: 1920 of 300 items' bits.
        // Flipped where the fingerprint agrees with itself moved by the
        // shift, the bound from alignment 0 is exactly the flips.
        const int flips = 1920 + beyond;
        std::vector<int> bits;
        for (int bit = 0; bit < 300 * 32; ++bit) {
          const uint32_t self =
              longer[static_cast<size_t>(bit / 32)] ^ longer[static_cast<size_t>(bit / 32 + shift)];
          if (((self >> (bit % 32)) & 1) == 0) bits.push_back(bit);
        }
        std::shuffle(bits.begin(), bits.end(), random);
        ASSERT_GE(bits.size(), static_cast<size_t>(flips));
        for (int k = 0; k < flips; ++k)
          shorter[static_cast<size_t>(bits[static_cast<size_t>(k)] / 32)] ^=
              1u << (bits[static_cast<size_t>(k)] % 32);
        int matches = 0;
        SCOPED_TRACE(test::SimdLevelName(level) + ", shift " + std::to_string(shift) + ", beyond " +
                     std::to_string(beyond));
        ExpectSameAsReference(shorter, longer, 80, matches);
        const TAcousticMatch match = CompareAcousticFingerprints(shorter, longer, 80);
        EXPECT_EQ(match.Match, beyond == 0);
        if (match.Match) {
          EXPECT_EQ(match.Offset, shift);
          EXPECT_EQ(match.BitErrors, 1920);
        }
      }
    }
  }
}

// Every form of the per-item count the bound is made of.
TEST(AcousticCompareTest, ItemCountsInEveryKernel) {
  for (const TSimdLevel level : test::SimdLevelsToTest(ProcessorHasAvx512PopCount())) {
    const test::TSimdLevelScope scope(level);
    std::mt19937 random(4);
    for (const int64_t count : {1, 7, 8, 15, 16, 17, 100}) {
      TItems a(static_cast<size_t>(count)), b(static_cast<size_t>(count));
      for (int64_t i = 0; i < count; ++i) {
        a[static_cast<size_t>(i)] = random();
        b[static_cast<size_t>(i)] = i % 4 == 0 ? ~a[static_cast<size_t>(i)] : random();
      }
      std::vector<uint32_t> bits(static_cast<size_t>(count));
      CountItemBits(a.data(), b.data(), count, bits.data());
      for (int64_t i = 0; i < count; ++i)
        ASSERT_EQ(bits[static_cast<size_t>(i)],
                  static_cast<uint32_t>(std::popcount(a[static_cast<size_t>(i)] ^ b[static_cast<size_t>(i)])))
            << test::SimdLevelName(level) << ", item " << i << " of " << count;
    }
  }
}

TEST(AcousticCompareTest, OnlyAlignmentsCoveringNinetyPercentOfTheLongerCount) {
  std::mt19937 random(5);
  const TItems whole = test::MusicLikeItems(random, 100);
  // 90 items cut from 100 cover 90 %: they match where they were cut from.
  const TItems ninety(whole.begin() + 7, whole.begin() + 97);
  const TAcousticMatch match = CompareAcousticFingerprints(whole, ninety, 99);
  EXPECT_TRUE(match.Match);
  EXPECT_EQ(match.Offset, 7);
  EXPECT_EQ(match.BitErrors, 0);
  EXPECT_EQ(match.Similarity, 100);
  // 89 never do, however alike.
  const TItems eightyNine(whole.begin() + 7, whole.begin() + 96);
  EXPECT_FALSE(CompareAcousticFingerprints(whole, eightyNine, 60).Match);
  EXPECT_FALSE(CompareAcousticFingerprints(whole, {}, 60).Match);
  EXPECT_FALSE(CompareAcousticFingerprints({}, {}, 60).Match);
}

TEST(AcousticCompareTest, ThresholdAndSimilarityAtTheirEdges) {
  // 8 items allow only the alignment at offset 0; 256 bits, of which 51 are
  // 19.9 % and 52 are 20.3 %.
  const TItems a(8, 0);
  const auto withErrors = [](int bits) {
    TItems b(8, 0);
    for (int k = 0; k < bits; ++k)
      b[static_cast<size_t>(k % 8)] |= 1u << (k / 8);
    return b;
  };
  TAcousticMatch match = CompareAcousticFingerprints(a, withErrors(51), 80);
  EXPECT_TRUE(match.Match);
  EXPECT_EQ(match.BitErrors, 51);
  EXPECT_EQ(match.Similarity, 80);
  EXPECT_FALSE(CompareAcousticFingerprints(a, withErrors(52), 80).Match);
  match = CompareAcousticFingerprints(a, withErrors(52), 79);
  EXPECT_TRUE(match.Match);
  EXPECT_EQ(match.Similarity, 80);  // 79.7 rounds up
  EXPECT_EQ(AcousticSimilarity(16, 10), 95);
  EXPECT_EQ(AcousticSimilarity(8, 1), 75);
  EXPECT_EQ(AcousticSimilarity(0, 0), 0);
}

TEST(AcousticCompareTest, AFingerprintMustChangeInAQuarterOfItsSteps) {
  // 9 items, 8 steps: two changes are a quarter.
  TItems items = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_FALSE(AcousticFingerprintVaries(items));
  items[4] = 2;
  EXPECT_TRUE(AcousticFingerprintVaries(items));
  items[4] = 1;
  items[8] = 2;
  EXPECT_FALSE(AcousticFingerprintVaries(items));
  EXPECT_FALSE(AcousticFingerprintVaries(TItems{7}));
  EXPECT_FALSE(AcousticFingerprintVaries({}));
}

}  // namespace
}  // namespace sonalyne
