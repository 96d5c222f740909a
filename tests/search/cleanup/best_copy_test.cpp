#include "search/cleanup/best_copy.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace sonalyne {
namespace {

// Two copies equal in everything, then one fact changed to make the second
// better by exactly one rule; every rule before it is equal, every rule after
// it favours the first copy, so only that rule can decide.
struct TRuleCase {
  const char* Rule;
  std::function<void(TCopyFacts& better)> MakeBetter;
};

TCopyFacts Baseline() {
  TCopyFacts facts;
  facts.FileName = "/music/b/song.mp3";
  facts.BitRate = 192000;
  facts.PlayTime = 200.4;
  facts.TagsFilled = 2;
  facts.ModifiedNs = 2'000'000'000'000'000'000;
  return facts;
}

// The first copy wins every rule after `rule` (in the order of the list).
TCopyFacts FavouredAfter(size_t rule) {
  TCopyFacts facts = Baseline();
  if (rule < 1) facts.Lossless = true;
  if (rule < 2) facts.BitRate += 1000;
  if (rule < 3) facts.PlayTime += 5;
  if (rule < 4) facts.TagsFilled = 3;
  if (rule < 5) facts.HasCover = true;
  if (rule < 6) facts.FileName = "/music/b/s.mp3";
  if (rule < 7) facts.ModifiedNs -= 1'000'000'000;
  return facts;
}

TEST(BestCopyTest, EachRuleDecidesOnlyTheTiesOfTheRulesBefore) {
  const std::vector<TRuleCase> rules = {
      {"protected", [](TCopyFacts& c) { c.Protected = true; }},
      {"lossless", [](TCopyFacts& c) { c.Lossless = true; }},
      {"higher bit rate", [](TCopyFacts& c) { c.BitRate += 2000; }},
      {"longer playtime", [](TCopyFacts& c) { c.PlayTime += 10; }},
      {"more tags filled", [](TCopyFacts& c) { c.TagsFilled = 3; }},
      {"cover picture", [](TCopyFacts& c) { c.HasCover = true; }},
      {"shorter path", [](TCopyFacts& c) { c.FileName = "/m/s.mp3"; }},
      {"older file", [](TCopyFacts& c) { c.ModifiedNs -= 2'000'000'000; }},
  };
  for (size_t r = 0; r < rules.size(); ++r) {
    SCOPED_TRACE(rules[r].Rule);
    const TCopyFacts first = FavouredAfter(r);
    TCopyFacts second = Baseline();
    rules[r].MakeBetter(second);
    const std::vector<TCopyFacts> group = {first, second};
    EXPECT_EQ(BestCopy(group), 1u);
    EXPECT_EQ(CopiesToMark(group), std::vector<size_t>{0});
  }
}

TEST(BestCopyTest, ProtectedBeatsEverythingAndIsNeverMarked) {
  TCopyFacts worst = Baseline();
  worst.Protected = true;
  worst.BitRate = 32000;
  TCopyFacts best = FavouredAfter(0);
  best.Lossless = true;
  TCopyFacts alsoProtected = worst;
  alsoProtected.BitRate = 16000;
  const std::vector<TCopyFacts> group = {best, worst, alsoProtected};
  EXPECT_EQ(BestCopy(group), 1u);
  // The other protected copy stays unmarked too, though it is not the best.
  EXPECT_EQ(CopiesToMark(group), std::vector<size_t>{0});
}

TEST(BestCopyTest, EqualCopiesKeepTheFirstAndAPlaytimeBelowASecondDecidesNothing) {
  TCopyFacts a = Baseline();
  TCopyFacts b = Baseline();
  b.PlayTime += 0.4;  // decoder padding, not a longer recording
  b.ModifiedNs += 1;  // newer: a loses nothing by it
  const std::vector<TCopyFacts> group = {a, b, a};
  EXPECT_EQ(BestCopy(group), 0u);
  EXPECT_EQ(CopiesToMark(group), (std::vector<size_t>{1, 2}));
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
