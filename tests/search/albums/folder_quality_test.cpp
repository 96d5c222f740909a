#include "search/albums/folder_quality.h"

#include <gtest/gtest.h>

#include <functional>

namespace sonalyne {
namespace {

// Two folders equal in everything, then one fact changed to make the second
// better by exactly one rule; every rule before it is equal, every rule
// after it favours the first folder, so only that rule can decide.
TFolderQuality Baseline() {
  TFolderQuality quality;
  quality.PreferenceRank = 2;
  quality.TypicalBitRate = 192000;
  quality.TagsFilled = 2;
  quality.CoverShare = 0.5;
  return quality;
}

TEST(FolderQualityTest, EachRuleDecidesOnlyTheTiesOfTheRulesBefore) {
  struct TRule {
    const char* Name;
    std::function<void(TFolderQuality&, std::string&)> MakeBetter;
  };
  const std::vector<TRule> rules = {
      {"preferred format", [](TFolderQuality& q, std::string&) { q.PreferenceRank = 1; }},
      {"lossless", [](TFolderQuality& q, std::string&) { q.Lossless = true; }},
      {"higher typical bit rate", [](TFolderQuality& q, std::string&) { q.TypicalBitRate += 1000; }},
      {"more tags filled", [](TFolderQuality& q, std::string&) { q.TagsFilled = 2.5; }},
      {"more covers", [](TFolderQuality& q, std::string&) { q.CoverShare = 0.75; }},
      {"shorter path", [](TFolderQuality&, std::string& folder) { folder = "/m/a"; }},
  };
  for (size_t r = 0; r < rules.size(); ++r) {
    SCOPED_TRACE(rules[r].Name);
    TFolderQuality first = Baseline();
    std::string firstFolder = "/m/aa";  // sorts first: wins the last tie
    if (r < 1) first.Lossless = true;
    if (r < 2) first.TypicalBitRate += 500;
    if (r < 3) first.TagsFilled = 3;
    if (r < 4) first.CoverShare = 1;
    if (r < 5) firstFolder = "/m/";
    TFolderQuality second = Baseline();
    std::string secondFolder = "/m/ab";
    rules[r].MakeBetter(second, secondFolder);
    EXPECT_TRUE(BetterFolder(second, secondFolder, first, firstFolder));
    EXPECT_FALSE(BetterFolder(first, firstFolder, second, secondFolder));
  }
  // Equal in every rule: the path that sorts first, whichever comes first.
  EXPECT_TRUE(BetterFolder(Baseline(), "/m/a", Baseline(), "/m/b"));
  EXPECT_FALSE(BetterFolder(Baseline(), "/m/b", Baseline(), "/m/a"));
}

TEST(FolderQualityTest, BitRateDecidesBetweenLossyFoldersOnly) {
  TFolderQuality packed = Baseline(), loose = Baseline();
  packed.Lossless = loose.Lossless = true;
  packed.TypicalBitRate = 700000;
  loose.TypicalBitRate = 1000000;
  packed.TagsFilled = 3;  // decides, as the bit rate of lossless audio does not
  EXPECT_TRUE(BetterFolder(packed, "/m/packed", loose, "/m/loose"));
}

TEST(FolderQualityTest, AFoldersQualityComesFromMostOfItsFiles) {
  const auto file = [](const char* name, const char* format, int64_t bitRate, bool tags, bool cover) {
    TFileDetails details;
    details.FileName = name;
    details.Format = format;
    details.BitRateValue = bitRate;
    if (tags) details.Artist = details.Title = details.Album = "x";
    details.HasCover = cover;
    return details;
  };
  const TFileDetails files[] = {file("1.flac", "Free Lossless Audio Codec", 900000, true, true),
                                file("2.flac", "Free Lossless Audio Codec", 800000, true, false),
                                file("3.mp3", "MPEG I Layer 3", 128000, false, false),
                                file("4.mp3", "MPEG I Layer 3", 0, false, false)};
  const TFileDetails* all[] = {&files[0], &files[1], &files[2], &files[3]};
  const TFolderQuality quality = FolderQualityOf(all, TPreferredFormats({"mp3", "flac"}));
  EXPECT_FALSE(quality.Lossless);             // two of four is not more than half
  EXPECT_EQ(quality.PreferenceRank, 0);       // a tie of two ranks: the better one
  EXPECT_EQ(quality.TypicalBitRate, 800000);  // the middle of the three known
  EXPECT_DOUBLE_EQ(quality.TagsFilled, 1.5);
  EXPECT_DOUBLE_EQ(quality.CoverShare, 0.25);
  EXPECT_EQ(quality.Formats, (std::vector<std::string>{"Free Lossless Audio Codec", "MPEG I Layer 3"}));
  const TFileDetails* three[] = {&files[0], &files[1], &files[2]};
  EXPECT_TRUE(FolderQualityOf(three, {}).Lossless);
}

}  // namespace
}  // namespace sonalyne
