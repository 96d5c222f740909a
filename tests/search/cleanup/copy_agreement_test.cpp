#include "search/cleanup/copy_agreement.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace sonalyne {
namespace {

constexpr double kItemSeconds = 0.125;

std::vector<uint32_t> RandomItems(size_t count, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<uint32_t> items(count);
  for (uint32_t& item : items)
    item = random();
  return items;
}

// A re-encode: a few bits of some items flipped.
std::vector<uint32_t> Reencoded(std::vector<uint32_t> items) {
  for (size_t i = 0; i < items.size(); i += 3)
    items[i] ^= 0x00010001u;
  return items;
}

TEST(CopyAgreementTest, ACopyWithAChangedEndingAgreesUpToTheChange) {
  const std::vector<uint32_t> kept = RandomItems(400, 1);
  // The same recording for 300 items (37.5 s), then another ending.
  std::vector<uint32_t> copy = Reencoded(kept);
  const std::vector<uint32_t> ending = RandomItems(100, 2);
  std::copy(ending.begin(), ending.end(), copy.begin() + 300);

  const TCopyAgreement agreement = CompareCopies(copy, kept, kItemSeconds);
  ASSERT_TRUE(agreement.Aligned);
  EXPECT_DOUBLE_EQ(agreement.OffsetSeconds, 0);
  EXPECT_DOUBLE_EQ(agreement.Duration, 50);
  ASSERT_EQ(agreement.Spans.size(), 2u);
  EXPECT_EQ(agreement.Spans[0].State, TAgreementState::Agree);
  EXPECT_DOUBLE_EQ(agreement.Spans[0].Start, 0);
  // The change shows within half a second of where it is.
  EXPECT_NEAR(agreement.Spans[0].End, 37.5, 0.5);
  EXPECT_EQ(agreement.Spans[1].State, TAgreementState::Differ);
  EXPECT_DOUBLE_EQ(agreement.Spans[1].End, 50);
  EXPECT_NEAR(agreement.AgreePercent, 75, 1);
}

TEST(CopyAgreementTest, AShiftedAndCutCopyAlignsAndShowsWhatTheOtherLacks) {
  const std::vector<uint32_t> kept = RandomItems(400, 3);
  // The copy starts 2 s (16 items) into the kept file and runs 40 items past its end.
  std::vector<uint32_t> copy(kept.begin() + 16, kept.end());
  const std::vector<uint32_t> more = RandomItems(40, 4);
  copy.insert(copy.end(), more.begin(), more.end());

  const TCopyAgreement agreement = CompareCopies(copy, kept, kItemSeconds);
  ASSERT_TRUE(agreement.Aligned);
  EXPECT_DOUBLE_EQ(agreement.OffsetSeconds, 2);
  ASSERT_EQ(agreement.Spans.size(), 2u);
  EXPECT_EQ(agreement.Spans[0].State, TAgreementState::Agree);
  EXPECT_DOUBLE_EQ(agreement.Spans[0].End, 384 * kItemSeconds);
  EXPECT_EQ(agreement.Spans[1].State, TAgreementState::Missing);
}

TEST(CopyAgreementTest, ARepeatedPassageDoesNotPullTheAlignmentOffTheWholePiece) {
  // The piece ends with its opening passage again; the edited copy has
  // another ending. Aligning the copy's opening with the kept file's ending
  // fits perfectly, but over a quarter of the copy only.
  const std::vector<uint32_t> opening = RandomItems(100, 7);
  const std::vector<uint32_t> middle = RandomItems(200, 8);
  const std::vector<uint32_t> ending = RandomItems(100, 9);
  std::vector<uint32_t> kept = opening;
  kept.insert(kept.end(), middle.begin(), middle.end());
  kept.insert(kept.end(), opening.begin(), opening.end());
  std::vector<uint32_t> copy = opening;
  copy.insert(copy.end(), middle.begin(), middle.end());
  copy.insert(copy.end(), ending.begin(), ending.end());

  const TCopyAgreement agreement = CompareCopies(copy, kept, kItemSeconds);
  ASSERT_TRUE(agreement.Aligned);
  EXPECT_DOUBLE_EQ(agreement.OffsetSeconds, 0);
  EXPECT_NEAR(agreement.AgreePercent, 75, 1);
}

TEST(CopyAgreementTest, ACutCopyAgreesOverAllOfItselfButCoversLittleOfTheOther) {
  const std::vector<uint32_t> kept = RandomItems(400, 10);
  // The first 5 seconds of the kept file, 20 items into it.
  const std::vector<uint32_t> cut(kept.begin() + 20, kept.begin() + 60);

  const TCopyAgreement agreement = CompareCopies(Reencoded(cut), kept, kItemSeconds);
  ASSERT_TRUE(agreement.Aligned);
  EXPECT_DOUBLE_EQ(agreement.OffsetSeconds, 2.5);
  EXPECT_EQ(agreement.AgreePercent, 100);
  EXPECT_EQ(agreement.OtherAgreePercent, 10);
  // Seen from the kept file, the cut copy has nothing for most of it.
  const TCopyAgreement reverse = CompareCopies(kept, cut, kItemSeconds);
  EXPECT_EQ(reverse.AgreePercent, 10);
  EXPECT_EQ(reverse.OtherAgreePercent, 100);
}

TEST(CopyAgreementTest, NoAlignmentWithoutEnoughOfBothFingerprints) {
  EXPECT_FALSE(CompareCopies({}, RandomItems(100, 5), kItemSeconds).Aligned);
  EXPECT_FALSE(CompareCopies(RandomItems(100, 5), RandomItems(10, 6), kItemSeconds).Aligned);
}

}  // namespace
}  // namespace sonalyne
