#include "search/cleanup/best_copy.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "cleanup/mark_cases.h"
#include "search/cleanup/removable_files.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

// Two copies equal in everything, then one fact changed to make the second
// better by exactly one rule; every rule before it is equal, every rule after
// it favours the first copy, so only that rule can decide.
struct TRuleCase {
  const char* Rule;
  std::function<void(TQualityFacts& better)> MakeBetter;
};

TQualityFacts Baseline() {
  TQualityFacts facts;
  facts.FileName = "/music/b/song.mp3";
  facts.BitRate = 192000;
  facts.PlayTime = 200.4;
  facts.TagsFilled = 2;
  facts.ModifiedNs = 2'000'000'000'000'000'000;
  return facts;
}

// The first copy wins every rule after `rule` (in the order of the list).
TQualityFacts FavouredAfter(size_t rule) {
  TQualityFacts facts = Baseline();
  if (rule < 1) facts.PlayTime += 5;
  if (rule < 2) facts.TagsFilled = 3;
  if (rule < 3) facts.HasCover = true;
  if (rule < 4) facts.FileName = "/music/b/s.mp3";
  if (rule < 5) facts.ModifiedNs -= 1'000'000'000;
  return facts;
}

TEST(CopyQualityTest, EachRuleDecidesOnlyTheTiesOfTheRulesBefore) {
  const std::vector<TRuleCase> rules = {
      {"higher bit rate", [](TQualityFacts& c) { c.BitRate += 2000; }},
      {"longer playtime", [](TQualityFacts& c) { c.PlayTime += 10; }},
      {"more tags filled", [](TQualityFacts& c) { c.TagsFilled = 3; }},
      {"cover picture", [](TQualityFacts& c) { c.HasCover = true; }},
      {"shorter path", [](TQualityFacts& c) { c.FileName = "/m/s.mp3"; }},
      {"older file", [](TQualityFacts& c) { c.ModifiedNs -= 2'000'000'000; }},
  };
  for (size_t r = 0; r < rules.size(); ++r) {
    SCOPED_TRACE(rules[r].Rule);
    const TQualityFacts first = FavouredAfter(r);
    TQualityFacts second = Baseline();
    rules[r].MakeBetter(second);
    EXPECT_GT(CompareQuality(first, second), 0);
    EXPECT_LT(CompareQuality(second, first), 0);
  }
  // Lossless beats all of them at once.
  TQualityFacts lossless = Baseline();
  lossless.Lossless = true;
  lossless.BitRate = 0;
  TQualityFacts lossy = FavouredAfter(0);
  lossy.BitRate += 320000;
  EXPECT_LT(CompareQuality(lossless, lossy), 0);
}

TEST(CopyQualityTest, AmongLosslessCopiesTheBitRateDecidesNothing) {
  TQualityFacts wav = Baseline();
  wav.Lossless = true;
  wav.BitRate = 1411200;
  wav.TagsFilled = 0;
  TQualityFacts flac = wav;
  flac.BitRate = 870000;
  flac.TagsFilled = 3;
  EXPECT_LT(CompareQuality(flac, wav), 0);
  // Equal in all else, two copies are equal whatever their bit rates.
  flac.TagsFilled = 0;
  EXPECT_EQ(CompareQuality(flac, wav), 0);
  // A playtime below a second longer is decoder padding, not more music.
  flac.PlayTime += 0.4;
  EXPECT_EQ(CompareQuality(flac, wav), 0);
}

TEST(CopyQualityTest, ARuleInFrontDecidesBeforeTheStandardOnes) {
  // A preferred format put before the standard rules wins over lossless.
  TQualityFacts mp3 = Baseline();
  mp3.Format = "MPEG I Layer 3";
  TQualityFacts flac = Baseline();
  flac.Format = "Free Lossless Audio Codec";
  flac.Lossless = true;
  std::vector<TQualityRule> rules = {[](const TQualityFacts& a, const TQualityFacts& b) {
    const auto preferred = [](const TQualityFacts& c) { return c.Format == "MPEG I Layer 3"; };
    return static_cast<int>(preferred(b)) - static_cast<int>(preferred(a));
  }};
  rules.insert(rules.end(), QualityRules().begin(), QualityRules().end());
  EXPECT_LT(CompareQuality(flac, mp3), 0);
  EXPECT_LT(CompareQuality(mp3, flac, rules), 0);
}

// The groups the window and --removable are tried on too (mark_cases.cpp).
TEST(BestCopyTest, TheSharedGroupsKeepAndMarkTheExpectedFiles) {
  const test::TTempDir dir;
  const std::vector<TDuplicateGroup> groups = test::MakeMarkCaseGroups(dir.Path());
  const std::vector<TResultGroup> rows = test::ResultGroupsOf(groups);
  const TProtectedFolders protectedFolders({test::ProtectedFolderOf(dir.Path())});
  EXPECT_EQ(RemovableFiles(rows, protectedFolders),
            test::ExpectedFiles(dir.Path(), test::TExpectedMark::Mark));

  std::vector<std::filesystem::path> kept;
  for (size_t g = 0; g < rows.size(); ++g) {
    SCOPED_TRACE(test::MarkCases()[g].Name);
    std::vector<TCopyFacts> copies;
    for (const TResultRow& row : rows[g])
      copies.push_back(CopyFactsOf(row, protectedFolders));
    const std::vector<TCopyRole> roles = PlanCopies(copies);
    for (size_t i = 0; i < roles.size(); ++i)
      if (roles[i] == TCopyRole::Keep) kept.push_back(rows[g][i].Details.FileName);
    // Every group that needs a look says so.
    const bool review =
        std::any_of(roles.begin(), roles.end(), [](TCopyRole r) { return r == TCopyRole::Review; });
    EXPECT_EQ(NeedsReview(copies), review);
  }
  EXPECT_EQ(kept, test::ExpectedFiles(dir.Path(), test::TExpectedMark::Keep));
}

TEST(BestCopyTest, EqualCopiesKeepTheFirstAndNoGroupLosesEveryFile) {
  TCopyFacts a;
  a.Quality = Baseline();
  const std::vector<TCopyFacts> equal = {a, a, a};
  EXPECT_EQ(CopiesToMark(equal), (std::vector<size_t>{1, 2}));
  // Short copies only: none is whole against the longest, which is itself
  // unread, so nothing is marked.
  TCopyFacts longest = a;
  longest.Quality.PlayTime = 600;
  longest.SoundUnread = true;
  EXPECT_TRUE(CopiesToMark(std::vector<TCopyFacts>{a, a, longest}).empty());
  EXPECT_TRUE(CopiesToMark(std::vector<TCopyFacts>{}).empty());
}

TEST(BestCopyTest, LosslessFormatsByNameThenByExtension) {
  struct TCase {
    const char* Format;
    const char* File;
    bool Lossless;
  };
  const TCase cases[] = {
      {"Free Lossless Audio Codec", "a.flac", true},
      {"WAV PCM", "a.wav", true},
      {"Audio Interchange File", "a.aiff", true},
      {"Monkey's Audio", "a.ape", true},
      {"WavPack", "a.wv", true},
      {"True Audio Codec", "a.tta", true},
      {"Apple Lossless", "a.m4a", true},
      {"MPEG I Layer 3", "a.wav", false},  // an MP3 stream in a WAV file
      {"Advanced Audio Coding", "a.m4a", false},
      {"Ogg Vorbis", "a.ogg", false},
      {"FLAC", "a.FLAC", true},  // unreadable: the extension as format
      {"MP3", "a.mp3", false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(IsLosslessFormat(c.Format, c.File), c.Lossless) << c.Format << " " << c.File;
}

}  // namespace
}  // namespace sonalyne
