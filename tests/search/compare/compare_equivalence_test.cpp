/*
 * Runs ComparePeakSequences and test::ReferenceComparePeakSequences side by side on cases from
 * four generators, and requires the same number of records and, for a match, equal Position,
 * Differences and MatchPercentage. The generators aim at different risks: small alphabets where
 * agreement is frequent, copies spoiled right around the tolerance, peaks at the ends of the
 * 32-bit range, and long music-like fingerprints. All draws come from one seeded engine, so each
 * case depends on every draw before it, and changing one generator changes all later cases. A
 * TTally counts the outcomes, so the tests can check that the generators still reach each of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "music_like_peaks.h"
#include "reference_compare.h"
#include "search/compare/fingerprint_compare.h"
#include "simd_levels.h"

// The fast comparison against the plain reference on many generated cases:
// the same records (Match, Position, Differences, MatchPercentage) every time.

namespace sonalyne {
namespace {

// One comparison's inputs; the defaults are overwritten by every generator.
struct TCase {
  TFFTFrameStats A;
  TFFTFrameStats B;
  int32_t FrequencyVariation = 12;
  int32_t FrameVariation = 0;
  double Tolerance = 0.33;
};

struct TTally {
  int Matches = 0;
  int Rejections = 0;
  // Counted when the reference accepts with more differences than nearbyint(|A| * tolerance),
  // which only a difference on A's last frame at the last offset can cause, because that frame is
  // counted but never judged.
  int LastFrameBeyondTolerance = 0;  // accepted only because A's last frame was not judged
};

// choices must not be empty, or choices.size() - 1 wraps around and the index is out of range.
template <typename T>
T Pick(std::mt19937_64& random, const std::vector<T>& choices) {
  return choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(random)];
}

int64_t Uniform(std::mt19937_64& random, int64_t low, int64_t high) {
  return std::uniform_int_distribution<int64_t>(low, high)(random);
}

// The -1 entry means a tolerance drawn uniformly from [0, 0.6), so about one case in seven gets a
// value off the round grid.
double PickTolerance(std::mt19937_64& random) {
  const double tolerance = Pick<double>(random, {0, 0.1, 0.25, 0.33, 0.5, 1.0, -1});
  return tolerance >= 0 ? tolerance : std::uniform_real_distribution<double>(0, 0.6)(random);
}

std::string Describe(const TCase& c) {
  std::ostringstream text;
  text << "|A|=" << c.A.size() << " |B|=" << c.B.size() << " FV=" << c.FrequencyVariation
       << " FrV=" << c.FrameVariation << " tolerance=" << c.Tolerance;
  // Peaks are only listed for small cases, so that a failure in a long case does not flood the
  // log.
  if (c.A.size() + c.B.size() <= 60) {
    text << "\nA:";
    for (const TFFTFrameStat& frame : c.A)
      text << ' ' << frame.PeakFreq;
    text << "\nB:";
    for (const TFFTFrameStat& frame : c.B)
      text << ' ' << frame.PeakFreq;
  }
  return text.str();
}

// The ASSERT below ends only this helper on a size mismatch, which is why the callers' loops check
// HasFatalFailure and stop there.
void ExpectSameAsReference(const TCase& c, TTally& tally) {
  SCOPED_TRACE(Describe(c));
  const TMatches product =
      ComparePeakSequences(c.A, c.B, c.FrequencyVariation, c.FrameVariation, c.Tolerance);
  const TMatches reference =
      test::ReferenceComparePeakSequences(c.A, c.B, c.FrequencyVariation, c.FrameVariation, c.Tolerance);
  ASSERT_EQ(product.size(), reference.size());
  if (reference.empty()) {
    ++tally.Rejections;
    return;
  }
  ++tally.Matches;
  EXPECT_EQ(product[0].Position, reference[0].Position);
  EXPECT_EQ(product[0].Differences, reference[0].Differences);
  EXPECT_EQ(product[0].MatchPercentage, reference[0].MatchPercentage);
  // Example: |A| = 100 at tolerance 0.33 allows 33, so an accepted record with 34 differences is
  // counted here.
  if (static_cast<double>(reference[0].Differences) > std::nearbyint(c.A.size() * c.Tolerance))
    ++tally.LastFrameBeyondTolerance;
}

TFFTFrameStats RandomPeaks(std::mt19937_64& random, int64_t length, const std::vector<int32_t>& alphabet) {
  TFFTFrameStats peaks(static_cast<size_t>(length));
  for (TFFTFrameStat& frame : peaks)
    frame.PeakFreq = Pick(random, alphabet);
  return peaks;
}

// Short sequences over small alphabets, so agreement is common and every
// setting meets both outcomes.
TCase SmallAlphabetCase(std::mt19937_64& random) {
  // Letters are base + step * index, for example 3 letters, step 5 and base -50 give -50, -45 and
  // -40.
  const int32_t letters = Pick<int32_t>(random, {1, 2, 3, 4, 8, 30});
  const int32_t step = Pick<int32_t>(random, {1, 5, 172});
  const int32_t base = Pick<int32_t>(random, {0, -50, 1000});
  std::vector<int32_t> alphabet;
  for (int32_t letter = 0; letter < letters; ++letter)
    alphabet.push_back(base + step * letter);

  TCase c;
  const int64_t lengthA = Uniform(random, 1, 120);
  // B may be up to 2 frames shorter than A, which covers the case where no offset is tried; the
  // max keeps B at least one frame long.
  const int64_t lengthB = std::max<int64_t>(1, lengthA + Uniform(random, -2, 40));
  c.A = RandomPeaks(random, lengthA, alphabet);
  c.B = RandomPeaks(random, lengthB, alphabet);
  // The values straddle the steps because the window is strict: at 172 a letter 172 away
  // disagrees, and at 173 it agrees. -1 and 0 reach the empty window and the exact-equality
  // branch.
  c.FrequencyVariation = Pick<int32_t>(random, {-1, 0, 1, 2, 5, 12, 13, 172, 173, 400, 600});
  // 0 is listed three times to weight it; -1 makes the frame window empty.
  c.FrameVariation = Pick<int32_t>(random, {-1, 0, 0, 0, 1, 1, 2, 3, 5});
  c.Tolerance = PickTolerance(random);
  return c;
}

// A copy of part of B with as many spoiled frames as the tolerance allows,
// one fewer or one more, often at the offset where the ends meet and often
// with the last frame among them.
TCase NearThresholdCase(std::mt19937_64& random) {
  TCase c;
  // At least 2 frames in A and B, so at least one offset is tried.
  const int64_t lengthA = Uniform(random, 2, 300);
  const int64_t lengthB = lengthA + Uniform(random, 0, 20);
  c.B.resize(static_cast<size_t>(lengthB));
  for (TFFTFrameStat& frame : c.B)
    frame.PeakFreq = static_cast<int32_t>(Uniform(random, 0, 20000));
  // In 4 cases out of 10 the copy sits at the last offset, where A's last frame meets B's last
  // frame.
  const int64_t start = Uniform(random, 0, 9) < 4 ? lengthB - lengthA : Uniform(random, 0, lengthB - lengthA);
  c.A.assign(c.B.begin() + start, c.B.begin() + start + lengthA);
  c.FrequencyVariation = Pick<int32_t>(random, {0, 12, 100});
  c.FrameVariation = Pick<int32_t>(random, {0, 0, 1, 2});
  c.Tolerance = PickTolerance(random);

  // Example: |A| = 100 at 0.33 gives 33, and spoiled is then 32, 33 or 34, one below, at and one
  // above the limit.
  const int64_t allowed = static_cast<int64_t>(std::clamp(std::nearbyint(lengthA * c.Tolerance), 0.0, 1e9));
  const int64_t spoiled = std::clamp<int64_t>(allowed + Uniform(random, -1, 1), 0, lengthA);
  std::vector<int64_t> frames(static_cast<size_t>(lengthA));
  for (int64_t j = 0; j < lengthA; ++j)
    frames[static_cast<size_t>(j)] = j;
  std::shuffle(frames.begin(), frames.end(), random);
  // Half the time A's last frame is moved to the front of the shuffle, so it is certainly among
  // the spoiled frames.
  if (spoiled > 0 && Uniform(random, 0, 1) == 0)
    std::iter_swap(frames.begin(), std::find(frames.begin(), frames.end(), lengthA - 1));
  // B's peaks lie in 0..20000 and the frequency variation is at most 100, so -100000 agrees with
  // no B frame.
  for (int64_t k = 0; k < spoiled; ++k)
    c.A[static_cast<size_t>(frames[static_cast<size_t>(k)])].PeakFreq = -100000;
  return c;
}

// Peaks far apart in the 32-bit range, where narrow lanes cannot hold them.
TCase WideRangeCase(std::mt19937_64& random) {
  const int32_t lowest = std::numeric_limits<int32_t>::min();
  const int32_t highest = std::numeric_limits<int32_t>::max();
  // Differences such as highest - lowest need more than 32 bits, as do f + variation and f -
  // variation near the ends, which the reference computes in int64_t.
  const std::vector<int32_t> values = {lowest, lowest + 1, -70000, -1,          0,
                                       1,      40000,      70000,  highest - 1, highest};
  std::vector<int32_t> alphabet;
  // The letters may repeat, so the alphabet can have fewer distinct values than letters.
  for (int letters = static_cast<int>(Uniform(random, 1, 4)); letters > 0; --letters)
    alphabet.push_back(Pick(random, values));

  TCase c;
  const int64_t lengthA = Uniform(random, 1, 40);
  c.A = RandomPeaks(random, lengthA, alphabet);
  c.B = RandomPeaks(random, lengthA + Uniform(random, 0, 10), alphabet);
  // highest and 1 << 30 make f plus or minus the variation overflow 32 bits for most values in the
  // list.
  c.FrequencyVariation = Pick<int32_t>(random, {0, 1, 2, 40000, 70001, 1 << 30, highest});
  c.FrameVariation = Pick<int32_t>(random, {0, 1, 2});
  c.Tolerance = PickTolerance(random);
  return c;
}

// Long music-like fingerprints: the same track decoded again, or two tracks.
TCase MusicCase(std::mt19937_64& random) {
  TCase c;
  const int64_t lengthB = Uniform(random, 500, 4000);
  const std::vector<int32_t> bins = test::MusicLikeBins(random, lengthB);
  // A is at most 60 frames shorter than B and never longer.
  const int64_t lengthA = lengthB - Uniform(random, 0, 60);
  // Half the cases are a near copy that should match, the other half an unrelated track that
  // usually should not.
  if (Uniform(random, 0, 1) == 0) {
    const int64_t start = Uniform(random, 0, lengthB - lengthA);
    c.A = test::BinsToPeaks(test::PerturbedCopy(random, bins, start, lengthA, 0.03));
  } else {
    c.A = test::BinsToPeaks(test::MusicLikeBins(random, lengthA));
  }
  c.B = test::BinsToPeaks(bins);
  c.FrequencyVariation = Pick<int32_t>(random, {12, 12, 0, 200});
  c.FrameVariation = Pick<int32_t>(random, {0, 1, 2});
  // 0.33 is listed twice to weight it.
  c.Tolerance = Pick<double>(random, {0.33, 0.33, 0.1, 0.03, 0.9});
  return c;
}

TEST(CompareEquivalenceTest, SameRecordsAsTheReference) {
  // A fixed seed makes every run draw the same cases, so a failure can be reproduced.
  std::mt19937_64 random(20240611);
  TTally tally;
  // Each loop stops after a fatal failure, so a size mismatch is not followed by thousands more.
  for (int k = 0; k < 4000 && !HasFatalFailure(); ++k)
    ExpectSameAsReference(SmallAlphabetCase(random), tally);
  for (int k = 0; k < 3000 && !HasFatalFailure(); ++k)
    ExpectSameAsReference(NearThresholdCase(random), tally);
  for (int k = 0; k < 1000 && !HasFatalFailure(); ++k)
    ExpectSameAsReference(WideRangeCase(random), tally);
  for (int k = 0; k < 60 && !HasFatalFailure(); ++k)
    ExpectSameAsReference(MusicCase(random), tally);
  // The generators must keep reaching every outcome, or the comparison above
  // proves little.
  EXPECT_GT(tally.Matches, 1000);
  // Each minimum shows that both outcomes and the last-frame case are still being exercised.
  EXPECT_GT(tally.Rejections, 1000);
  EXPECT_GT(tally.LastFrameBeyondTolerance, 50);
}

// The kernels' form for processors without AVX2, on fewer cases.
TEST(CompareEquivalenceTest, SameRecordsWithThePlainKernels) {
  // The scope restores the earlier level when the test ends, so other tests keep their own
  // kernels.
  const test::TSimdLevelScope scope(TSimdLevel::Plain);
  // A second seed, so this test draws other cases than the first.
  std::mt19937_64 random(20240612);
  TTally tally;
  for (int k = 0; k < 600 && !HasFatalFailure(); ++k)
    ExpectSameAsReference(NearThresholdCase(random), tally);
  for (int k = 0; k < 200 && !HasFatalFailure(); ++k)
    ExpectSameAsReference(WideRangeCase(random), tally);
  for (int k = 0; k < 20 && !HasFatalFailure(); ++k)
    ExpectSameAsReference(MusicCase(random), tally);
  EXPECT_GT(tally.Matches, 100);
  EXPECT_GT(tally.Rejections, 100);
}

}  // namespace
}  // namespace sonalyne
