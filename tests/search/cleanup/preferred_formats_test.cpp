#include "search/cleanup/preferred_formats.h"

#include <gtest/gtest.h>

namespace sonalyne {
namespace {

TEST(PreferredFormatsTest, ANameRanksEveryTypeOfItsFormatAndUnlistedOnesComeLast) {
  const TPreferredFormats preferred({"flac", "opus", "mp3"});
  EXPECT_EQ(preferred.RankOf("a.flac"), 0);
  EXPECT_EQ(preferred.RankOf("a.FLC"), 0);  // another name of the same format
  EXPECT_EQ(preferred.RankOf("a.opus"), 1);
  EXPECT_EQ(preferred.RankOf("a.Mp3"), 2);
  EXPECT_EQ(preferred.RankOf("a.wav"), 3);
  EXPECT_EQ(preferred.RankOf("no extension"), 3);
  // The first name of a format decides its rank; "aif" adds nothing new.
  const TPreferredFormats repeated({"m4a", "mp3", "aac", "aif", "aiff"});
  EXPECT_EQ(repeated.RankOf("a.aac"), 0);
  EXPECT_EQ(repeated.RankOf("a.mp3"), 1);
  EXPECT_EQ(repeated.RankOf("a.aifc"), 2);
  EXPECT_EQ(repeated.Unlisted(), 3);
  EXPECT_TRUE(TPreferredFormats().Empty());
  EXPECT_EQ(TPreferredFormats().RankOf("a.flac"), 0);
}

TEST(PreferredFormatsTest, ParsesListsAndNamesAnUnknownEntry) {
  std::vector<std::string> names;
  std::string error;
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

}  // namespace
}  // namespace sonalyne
