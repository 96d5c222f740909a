#include "search/run/decode_work.h"

#include <gtest/gtest.h>

#include "search/run/search_notices.h"

namespace sonalyne {
namespace {

// Four minutes of music as each kind of file usually holds it: the work of
// decoding them is alike, however far apart their sizes are.
TEST(DecodeWorkTest, TheSameMusicIsAboutTheSameWorkInEveryFormat) {
  const struct {
    const char* Name;
    int64_t Bytes;
  } files[] = {
      {"a.wav", 42'336'000}, {"a.FLAC", 26'400'000}, {"a.aiff", 42'336'000},
      {"a.mp3", 5'760'000},  {"a.ogg", 5'760'000},   {"a.opus", 3'840'000},
  };
  for (const auto& file : files)
    EXPECT_NEAR(EstimatedAudioSeconds(file.Name, file.Bytes), 240, 1) << file.Name;
  EXPECT_EQ(EstimatedAudioSeconds("missing.mp3", -1), 0);
}

TEST(DecodeWorkTest, TheLotOfFilesNoticeGivesTheTimeAndNeverAdvisesSplitting) {
  EXPECT_EQ(ApproximateDurationText(30), "less than a minute");
  EXPECT_EQ(ApproximateDurationText(60 * 42), "about 42 minutes");
  EXPECT_EQ(ApproximateDurationText(3600 * 5.2), "about 5 hours");
  const std::string text = LotOfFilesText(12000, 2).English();
  EXPECT_EQ(
      text.rfind("12000 audio files found. A first search decodes each of them once, which takes about ", 0),
      0u)
      << text;
  EXPECT_NE(text.find(" with 2 processors"), std::string::npos) << text;
  EXPECT_NE(text.find("fingerprint cache"), std::string::npos) << text;
  EXPECT_EQ(text.find("group"), std::string::npos) << text;
  EXPECT_EQ(text.find("exponential"), std::string::npos) << text;
}

}  // namespace
}  // namespace sonalyne
