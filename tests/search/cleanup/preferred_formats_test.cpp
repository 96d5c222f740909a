/*
 * Checks TPreferredFormats, which ranks a file name by where its format first appears in a list,
 * with the other extensions of that format sharing that rank. The tests also cover parsing and
 * printing the comma-separated list, and passing the ranking to CopiesToMark through
 * QualityRulesPreferring. In CopiesToMark, a copy in a better-ranked format is kept ahead of a
 * lossless one.
 */
#include "search/cleanup/preferred_formats.h"

#include <gtest/gtest.h>

#include "search/cleanup/best_copy.h"

namespace sonalyne {
namespace {

TEST(PreferredFormatsTest, ANameRanksEveryTypeOfItsFormatAndUnlistedOnesComeLast) {
  const TPreferredFormats preferred({"flac", "opus", "mp3"});
  EXPECT_EQ(preferred.RankOf("a.flac"), 0);
  EXPECT_EQ(preferred.RankOf("a.FLC"), 0);  // another name of the same format
  EXPECT_EQ(preferred.RankOf("a.opus"), 1);
  EXPECT_EQ(preferred.RankOf("a.Mp3"), 2);
  // Unlisted extensions, and names with no extension, get rank 3, the number of listed formats, so
  // they sort after every listed one.
  EXPECT_EQ(preferred.RankOf("a.wav"), 3);
  EXPECT_EQ(preferred.RankOf("no extension"), 3);
  // The first name of a format decides its rank; "aif" adds nothing new.
  const TPreferredFormats repeated({"m4a", "mp3", "aac", "aif", "aiff"});
  // "aac" shares the rank of "m4a", which comes first, and "aif", "aiff" and "aifc" all share rank
  // 2. Unlisted() is therefore 3, the count of distinct formats, not the 5 names.
  EXPECT_EQ(repeated.RankOf("a.aac"), 0);
  EXPECT_EQ(repeated.RankOf("a.mp3"), 1);
  EXPECT_EQ(repeated.RankOf("a.aifc"), 2);
  EXPECT_EQ(repeated.Unlisted(), 3);
  EXPECT_TRUE(TPreferredFormats().Empty());
  // An empty list gives every file rank 0, so no format is preferred.
  EXPECT_EQ(TPreferredFormats().RankOf("a.flac"), 0);
}

TEST(PreferredFormatsTest, ParsesListsAndNamesAnUnknownEntry) {
  std::vector<std::string> names;
  std::string error;
  // Entries are trimmed, lowercased and stripped of a leading dot; the empty entry and the
  // repeated "flac" are dropped.
  ASSERT_TRUE(ParsePreferredFormats(" FLAC, .opus,,mp3,flac ", names, error));
  EXPECT_EQ(names, (std::vector<std::string>{"flac", "opus", "mp3"}));
  EXPECT_EQ(PreferredFormatsText(names), "flac,opus,mp3");
  ASSERT_TRUE(ParsePreferredFormats("", names, error));
  EXPECT_TRUE(names.empty());
  names = {"mp3"};
  EXPECT_FALSE(ParsePreferredFormats("flac,vinyl", names, error));
  EXPECT_NE(error.find("'vinyl'"), std::string::npos) << error;
  EXPECT_EQ(names, std::vector<std::string>{"mp3"});  // left as it was
}

TEST(PreferredFormatsTest, ThePreferredFormatChoosesTheCopyToKeepBeforeLossless) {
  const auto copy = [](const char* name, const char* format, int64_t bitRate) {
    TCopyFacts facts;
    facts.Quality.FileName = name;
    facts.Quality.Format = format;
    facts.Quality.Lossless = IsLosslessFormat(format, name);
    facts.Quality.BitRate = bitRate;
    facts.Quality.PlayTime = 200;
    return facts;
  };
  const std::vector<TCopyFacts> group = {copy("/m/a.flac", "Free Lossless Audio Codec", 900000),
                                         copy("/m/a.mp3", "MPEG I Layer 3", 128000),
                                         copy("/m/b.mp3", "MPEG I Layer 3", 320000)};
  // By default the lossless flac (index 0) is kept and both mp3 copies are marked. With mp3
  // preferred, the flac and the 128 kbit/s mp3 are marked, keeping the 320 kbit/s one. With
  // "opus,flac" no opus copy exists, so flac's rank decides, as by default.
  EXPECT_EQ(CopiesToMark(group), (std::vector<size_t>{1, 2}));
  EXPECT_EQ(CopiesToMark(group, QualityRulesPreferring(TPreferredFormats())), (std::vector<size_t>{1, 2}));
  // Of two copies in the preferred format the quality rules choose as before.
  EXPECT_EQ(CopiesToMark(group, QualityRulesPreferring(TPreferredFormats({"mp3"}))),
            (std::vector<size_t>{0, 1}));
  EXPECT_EQ(CopiesToMark(group, QualityRulesPreferring(TPreferredFormats({"opus", "flac"}))),
            (std::vector<size_t>{1, 2}));
}

}  // namespace
}  // namespace sonalyne
