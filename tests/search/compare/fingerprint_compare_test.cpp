/*
 * Pins down ComparePeakSequences on hand-made edge cases and runs the same table through
 * test::ReferenceComparePeakSequences, so the yardstick of the randomized test is itself checked.
 * Each row gives two peak sequences, the variations and tolerance, and the expected single record
 * or none. Further tests cover CompareAudioObjects: empty or missing fingerprints give
 * kCompareEmptyFingerprint with every field of a stale result reset, and real settings are
 * truncated to whole numbers before the second object's peaks slide along the first's.
 * FreeCompareResult is checked to empty the matches.
 */
#include "search/compare/fingerprint_compare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "reference_compare.h"

namespace sonalyne {
namespace {

// One frame per frequency, in the given order.
TFFTFrameStats Peaks(const std::vector<int32_t>& frequencies) {
  TFFTFrameStats peaks;
  for (int32_t frequency : frequencies)
    peaks.push_back({frequency});
  return peaks;
}

// Frames 1000, 1100, 1200, ...: at a frequency variation of 12 each agrees
// only with itself.
std::vector<int32_t> DistinctFrames(int count) {
  // Neighbours are 100 apart, far more than the window of 12 on either side.
  std::vector<int32_t> frames;
  for (int i = 0; i < count; ++i)
    frames.push_back(1000 + 100 * i);
  return frames;
}

// `count` frames of `source` from `start`, with the listed frames replaced by
// a peak that agrees with none of them.
std::vector<int32_t> Spoiled(const std::vector<int32_t>& source, int start, int count,
                             const std::vector<int>& spoiledFrames) {
  // start + count must not exceed source.size(), and the listed indices are positions in the copy,
  // not in source.
  std::vector<int32_t> frames(source.begin() + start, source.begin() + start + count);
  // 50 lies far outside the window of 12 around any of the frames from DistinctFrames.
  for (int frame : spoiledFrames)
    frames[frame] = 50;
  return frames;
}

// Both ends are included: Range(0, 32) is 33 frames.
std::vector<int> Range(int first, int last) {
  std::vector<int> frames;
  for (int i = first; i <= last; ++i)
    frames.push_back(i);
  return frames;
}

std::vector<int> Plus(std::vector<int> frames, int extra) {
  frames.push_back(extra);
  return frames;
}

// Rows are filled by position, so the order of the fields is the order of each table row; rows
// that expect no match stop at Match.
struct TCompareCase {
  std::string Name;
  std::vector<int32_t> A;  // the shorter, sliding sequence
  std::vector<int32_t> B;
  int32_t FrequencyVariation = 12;
  int32_t FrameVariation = 0;
  double Tolerance = 0;
  bool Match = false;
  // Position is in percent of B's last index; it and the next two fields are only checked when
  // Match is true.
  double Position = 0;
  int64_t Differences = 0;
  double MatchPercentage = 0;
};

std::vector<TCompareCase> CompareCases() {
  const std::vector<int32_t> hundredOne = DistinctFrames(101);
  const std::vector<int32_t> hundredTwo = DistinctFrames(102);
  // NaN fails every comparison, so it gives no limit that any count can meet.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const int32_t lowest = std::numeric_limits<int32_t>::min();
  const int32_t highest = std::numeric_limits<int32_t>::max();
  // Worked examples: at tolerance 0.33, 100 * 0.33 gives 33 allowed, so 34 differences are
  // rejected. In the last-offset row A is B shifted by one, B has 101 frames, so only offsets 0
  // and 1 fit; offset 1 has 34 differences, but the one on A's last frame ends the scan before it
  // is judged, giving Position 1 and 0.66. In the clipped-window row, offset 1 finds 500 two
  // frames on and counts one difference at A's last frame, so Position 50.
  return {
      {"identical sequences match at the start",
       {1000, 2000, 3000},
       {1000, 2000, 3000},
       12,
       0,
       0.33,
       true,
       0,
       0,
       1.0},
      {"a longer sequence of one frame allows no offset", {1000}, {1000}, 12, 0, 0.33, false},
      {"a first sequence longer than the second is never tried",
       {1000, 1000, 1000},
       {1000, 1000},
       12,
       0,
       1.0,
       false},
      {"position is the offset in percent of B's last index",
       {3000, 4000},
       {1000, 2000, 3000, 4000, 5000},
       12,
       0,
       0,
       true,
       50,
       0,
       1.0},
      {"the first accepted offset wins", {1000, 1000}, {1000, 1000, 1000, 1000}, 12, 0, 0, true, 0, 0, 1.0},
      {"frequency variation 0: equal peaks agree",
       {1000, 2000, 3000},
       {1000, 2000, 3000},
       0,
       0,
       0,
       true,
       0,
       0,
       1.0},
      {"frequency variation 0: peaks 1 Hz apart disagree",
       {1000, 2000, 3000},
       {1001, 2000, 3000},
       0,
       0,
       0,
       false},
      {"frequency variation 12: 11 Hz either side agrees",
       {1000, 1000, 1000},
       {1011, 989, 1011},
       12,
       0,
       0,
       true,
       0,
       0,
       1.0},
      {"frequency variation 12: 12 Hz above disagrees",
       {1000, 1000, 1000},
       {1012, 1000, 1000},
       12,
       0,
       0,
       false},
      {"frequency variation 12: 12 Hz below disagrees",
       {1000, 1000, 1000},
       {988, 1000, 1000},
       12,
       0,
       0,
       false},
      {"frequency variation 12: neighbouring 256-point bins disagree",
       {172, 345},
       {345, 172},
       12,
       0,
       0,
       false},
      {"negative frequency variation: nothing agrees",
       {1000, 2000},
       {1000, 2000, 3000},
       -1,
       0,
       1.0,
       true,
       0,
       2,
       0.0},
      {"silence agrees with peaks below the frequency variation",
       {0, 0, 0},
       {5, 11, 0, 172},
       12,
       0,
       0,
       true,
       0,
       0,
       1.0},
      {"silence disagrees with the lowest bin", {0, 0}, {172, 172, 172}, 12, 0, 0, false},
      {"33 of 100 frames disagree at tolerance 0.33: accepted", Spoiled(hundredOne, 0, 100, Range(0, 32)),
       hundredOne, 12, 0, 0.33, true, 0, 33, 0.67},
      {"34 of 100 frames disagree at tolerance 0.33: rejected", Spoiled(hundredOne, 0, 100, Range(0, 33)),
       hundredOne, 12, 0, 0.33, false},
      {"last offset: the 34th difference on A's last frame is counted, not judged",
       Spoiled(hundredOne, 1, 100, Plus(Range(0, 32), 99)), hundredOne, 12, 0, 0.33, true, 1, 34, 0.66},
      {"earlier offset: the 34th difference on A's last frame is judged",
       Spoiled(hundredTwo, 0, 100, Plus(Range(0, 32), 99)), hundredTwo, 12, 0, 0.33, false},
      {"10 x 0.25 rounds half to even: 2 differences accepted", Spoiled(hundredOne, 0, 10, {0, 1}),
       hundredOne, 12, 0, 0.25, true, 0, 2, 0.8},
      {"10 x 0.25 rounds half to even: 3 differences rejected", Spoiled(hundredOne, 0, 10, {0, 1, 2}),
       hundredOne, 12, 0, 0.25, false},
      {"14 x 0.25 rounds half to even: 4 differences accepted", Spoiled(hundredOne, 0, 14, {0, 1, 2, 3}),
       hundredOne, 12, 0, 0.25, true, 0, 4, 10.0 / 14},
      {"tolerance 1 accepts the first offset", {1, 2}, {100, 200, 300}, 12, 0, 1.0, true, 0, 2, 0.0},
      {"negative tolerance accepts nothing", {1000, 2000}, {1000, 2000, 3000}, 12, 0, -0.5, false},
      {"NaN tolerance accepts nothing", {1000, 2000}, {1000, 2000, 3000}, 12, 0, nan, false},
      {"frame variation 1 finds peaks one frame early or late",
       {2000, 1000, 4000, 3000},
       {1000, 2000, 3000, 4000, 5000},
       12,
       1,
       0,
       true,
       0,
       0,
       1.0},
      {"frame variation 0 does not",
       {2000, 1000, 4000, 3000},
       {1000, 2000, 3000, 4000, 5000},
       12,
       0,
       0,
       false},
      // At offset 0, frame -1 would wrap to B's 500; at the last offset, frame
      // 3 would wrap to B's 1000.
      {"the frame window is clipped at both ends of B",
       {500, 1000},
       {1000, 2000, 500},
       12,
       1,
       0,
       true,
       50,
       1,
       0.5},
      {"negative frame variation: nothing agrees",
       {1000, 2000},
       {1000, 2000, 3000},
       12,
       -1,
       1.0,
       true,
       0,
       2,
       0.0},
      {"peaks across the whole 32-bit range",
       {lowest, highest, 0},
       {lowest, highest, 0, 7},
       1,
       0,
       0,
       true,
       0,
       0,
       1.0},
      {"a frequency variation wider than any distance",
       {lowest, highest},
       {highest, lowest, 0, 0},
       highest,
       0,
       0,
       false},
  };
}

void ExpectResult(const TMatches& matches, const TCompareCase& row) {
  // An ASSERT here only ends this helper, so the loop goes on with the next row.
  ASSERT_EQ(matches.size(), row.Match ? 1u : 0u);
  if (!row.Match) return;
  // EXPECT_DOUBLE_EQ allows a few units in the last place, so 10.0 / 14 needs no rounding of its
  // own.
  EXPECT_DOUBLE_EQ(matches[0].Position, row.Position);
  EXPECT_EQ(matches[0].Differences, row.Differences);
  EXPECT_DOUBLE_EQ(matches[0].MatchPercentage, row.MatchPercentage);
}

TEST(ComparePeakSequencesTest, EdgeCases) {
  for (const TCompareCase& row : CompareCases()) {
    SCOPED_TRACE(row.Name);
    const TFFTFrameStats a = Peaks(row.A);
    const TFFTFrameStats b = Peaks(row.B);
    // The frequency and frame variations pass through as whole numbers, with no conversion from
    // the settings.
    ExpectResult(ComparePeakSequences(a, b, row.FrequencyVariation, row.FrameVariation, row.Tolerance), row);
    // The yardstick of the randomized comparison must get them right too.
    ExpectResult(
        test::ReferenceComparePeakSequences(a, b, row.FrequencyVariation, row.FrameVariation, row.Tolerance),
        row);
  }
}

TARObject ObjectWithPeaks(const std::vector<int32_t>& frequencies) {
  TARObject object;
  object.FFTFrameStatsObject = std::make_unique<TFFTFrameStatsObject>();
  object.FFTFrameStatsObject->FFTFrameStats = Peaks(frequencies);
  // DataLength is set to the frame count, so the object looks consistent.
  object.DataLength = static_cast<int64_t>(frequencies.size());
  return object;
}

// Every field is set to a non-default value, so the tests can see each one being reset.
TARCompareResult StaleResult() {
  TARCompareResult result;
  result.Match = true;
  result.Count = 1;
  result.Matches.resize(1);
  result.Time = 99;
  return result;
}

TEST(CompareAudioObjectsTest, EmptyOrMissingFingerprintGivesCode4AndAZeroResult) {
  const TARObject full = ObjectWithPeaks({1000, 2000});
  const TARObject empty = ObjectWithPeaks({});
  // A default-constructed object, with no fingerprint object attached.
  const TARObject missing;
  const TARCompareSettings settings;
  const std::vector<std::pair<const TARObject*, const TARObject*>> pairs = {
      {&full, &empty}, {&empty, &full}, {&missing, &full}, {&full, &missing}};
  // Both argument orders, so either side being empty or missing gives the same code.
  for (const auto& [first, second] : pairs) {
    TARCompareResult result = StaleResult();
    // The result is cleared even though the call reports an error.
    EXPECT_EQ(CompareAudioObjects(*first, *second, settings, result), kCompareEmptyFingerprint);
    EXPECT_FALSE(result.Match);
    EXPECT_EQ(result.Count, 0);
    EXPECT_TRUE(result.Matches.empty());
    EXPECT_EQ(result.Time, 0);
  }
}

TEST(CompareAudioObjectsTest, SecondSlidesAlongFirstWithTruncatedVariations) {
  const TARObject longer = ObjectWithPeaks({5000, 1000, 2000, 3000, 4000, 6000});
  // One frame late at frame 1, and 12.x Hz off at frame 2 once truncated.
  const TARObject shorter = ObjectWithPeaks({1000, 3000, 2012});
  // Tolerance 0 means that a single judged difference rejects an offset.
  TARCompareSettings settings;
  settings.DifferenceTolerance = 0;
  // The expected values show that 12.9 acts as 12 and 1.9 as 1. Offset 0 fails on 3000; at offset
  // 1, 2012 against 2000 is exactly 12 away and falls outside the strict window, so no offset
  // passes.
  settings.AllowedFrequencyVariation = 12.9;
  settings.AllowedFrameVariation = 1.9;

  // The stale result also shows that a call with no match clears Match, Count and Matches.
  TARCompareResult result = StaleResult();
  EXPECT_EQ(CompareAudioObjects(longer, shorter, settings, result), kCompareDone);
  EXPECT_FALSE(result.Match);
  EXPECT_EQ(result.Count, 0);
  EXPECT_TRUE(result.Matches.empty());

  // 13.9 acts as 13, and 2000 lies inside 1999..2025, so offset 1 passes with no difference.
  settings.AllowedFrequencyVariation = 13.9;
  ASSERT_EQ(CompareAudioObjects(longer, shorter, settings, result), kCompareDone);
  ASSERT_TRUE(result.Match);
  ASSERT_EQ(result.Count, 1);
  ASSERT_EQ(result.Matches.size(), 1u);
  // Offset 1 of a six-frame B is 1 / 5 * 100 = 20 percent.
  EXPECT_DOUBLE_EQ(result.Matches[0].Position, 20);
  EXPECT_EQ(result.Matches[0].Differences, 0);
  EXPECT_DOUBLE_EQ(result.Matches[0].MatchPercentage, 1.0);
  EXPECT_GE(result.Time, 0);

  // It releases the matches and leaves the result's Matches empty.
  FreeCompareResult(result);
  EXPECT_TRUE(result.Matches.empty());
}

}  // namespace
}  // namespace sonalyne
