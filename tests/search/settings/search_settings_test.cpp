/*
 * Checks that ReadSearchSettings and WriteSearchSettings carry a TSearchSettings through an INI
 * file held by TIniFile. It also checks that reading clamps values to their ranges, falls back to
 * defaults on missing or unparsable keys, and derives Options() from the stored fields. Each test
 * writes INI text or a written settings object into a temporary folder, reads it back and compares
 * field by field.
 */
#include "search/settings/search_settings.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace sonalyne {
namespace {

TEST(SearchSettingsTest, OldLayoutKeepsDesignedFrameVariationAndTolerance) {
  test::TTempDir dir;
  // Position 3 gives an FFT size of 2048 in Options(). The stored frame variation 2 and tolerance
  // 10 are not taken: this file reads them as 0 and 33.
  test::WriteFile(dir / "s.ini",
                  "[Compare options]\nFFT size=3\nAllowed frequency variation=40\nAllowed frame variation=2\n"
                  "Allowed difference tolerance=10\nPlaytime limit value=90\nPlaytime minimum value=abc\n"
                  "[File types]\nFile type 14=0\n");
  const TSearchSettings settings = ReadSearchSettings(TIniFile(dir / "s.ini"));
  EXPECT_EQ(settings.FFTSizePosition, 3);
  EXPECT_EQ(settings.Options().FFTSize, 2048);
  EXPECT_EQ(settings.AllowedFrequencyVariation, 40);
  EXPECT_EQ(settings.AllowedFrameVariation, 0);
  EXPECT_EQ(settings.DifferenceTolerancePercent, 33);
  // 90 is above the range, so it is read as 60.
  EXPECT_EQ(settings.PlaytimeLimitSeconds, 60);  // clamped to the range
  EXPECT_EQ(settings.MinimumPlaytime, 15);       // not a number: the default
  // "File type 14=0" is what drops ".MP3", leaving 26 extensions with ".AAC" first.
  const auto extensions = settings.EnabledExtensions();
  EXPECT_EQ(extensions.size(), 26u);
  EXPECT_EQ(std::count(extensions.begin(), extensions.end(), ".MP3"), 0);
  EXPECT_EQ(extensions.front(), ".AAC");
}

TEST(SearchSettingsTest, WrittenSettingsReadBackAndBadFftSizeSelectsTheFirst) {
  test::TTempDir dir;
  TSearchSettings written;
  written.FFTSizePosition = 6;
  written.AllowedFrameVariation = 2;
  written.DifferenceTolerancePercent = 10;
  written.PlaytimeLimit = false;
  written.TrimSilence = true;
  written.FollowSymbolicLinks = true;
  written.FileTypes[0] = false;
  {
    TIniFile ini(dir / "s.ini");
    WriteSearchSettings(ini, written);
    ASSERT_TRUE(ini.UpdateFile());
  }
  const TSearchSettings read = ReadSearchSettings(TIniFile(dir / "s.ini"));
  EXPECT_EQ(read.FFTSizePosition, 6);
  EXPECT_EQ(read.AllowedFrameVariation, 2);
  // Options() turns the stored percentage into a fraction: 10 becomes 0.10.
  EXPECT_DOUBLE_EQ(read.Options().DifferenceTolerance, 0.10);
  EXPECT_FALSE(read.PlaytimeLimit);
  EXPECT_TRUE(read.TrimSilence);
  EXPECT_TRUE(read.FollowSymbolicLinks);
  EXPECT_FALSE(read.FileTypes[0]);

  // WriteInteger without UpdateFile still changes what ReadSearchSettings sees on this object. A
  // position of 9 is out of range and falls back to 0.
  TIniFile ini(dir / "s.ini");
  ini.WriteInteger("Compare options", "FFT size", 9);
  EXPECT_EQ(ReadSearchSettings(ini).FFTSizePosition, 0);
}

TEST(SearchSettingsTest, AcousticMatchKeysRoundTripAndStayInRange) {
  test::TTempDir dir;
  // Missing keys: on, 80 %.
  TSearchSettings read = ReadSearchSettings(TIniFile(dir / "none.ini"));
  EXPECT_TRUE(read.AcousticMatch);
  EXPECT_EQ(read.AcousticMinimumSimilarity, 80);
  EXPECT_TRUE(read.Options().AcousticMatch);
  EXPECT_FALSE(read.Options().FastCompare);

  TSearchSettings written;
  written.AcousticMatch = false;
  written.AcousticMinimumSimilarity = 93;
  written.FastCompare = true;
  {
    TIniFile ini(dir / "s.ini");
    WriteSearchSettings(ini, written);
    ASSERT_TRUE(ini.UpdateFile());
  }
  read = ReadSearchSettings(TIniFile(dir / "s.ini"));
  EXPECT_FALSE(read.AcousticMatch);
  EXPECT_EQ(read.AcousticMinimumSimilarity, 93);
  EXPECT_FALSE(read.Options().AcousticMatch);
  EXPECT_EQ(read.Options().AcousticMinimumSimilarity, 93);
  EXPECT_TRUE(read.Options().FastCompare);
  EXPECT_EQ(TIniFile(dir / "s.ini").ReadInteger("Acoustic match", "Minimum similarity", 0), 93);

  struct TCase {
    const char* Stored;
    int32_t Shown;
  };
  // The similarity range is 60 to 99: 100 becomes 99, 59 and -5 become 60, and "abc" falls back to
  // the default 80.
  const TCase cases[] = {{"100", 99}, {"59", 60}, {"-5", 60}, {"abc", 80}, {"75", 75}};
  for (const TCase& c : cases) {
    test::WriteFile(dir / "r.ini",
                    std::string("[Acoustic match]\nEnabled=2\nMinimum similarity=") + c.Stored + "\n");
    read = ReadSearchSettings(TIniFile(dir / "r.ini"));
    EXPECT_EQ(read.AcousticMinimumSimilarity, c.Shown) << c.Stored;
    // "Enabled=2" still reads as on.
    EXPECT_TRUE(read.AcousticMatch);
  }
}

TEST(SearchSettingsTest, AlbumMatchAndPreferredFormatsRoundTripAndStayInRange) {
  test::TTempDir dir;
  TSearchSettings read = ReadSearchSettings(TIniFile(dir / "none.ini"));
  EXPECT_EQ(read.AlbumMatchPercent, 80);
  EXPECT_TRUE(read.PreferredFormats.empty());

  TSearchSettings written;
  written.AlbumMatchPercent = 65;
  written.PreferredFormats = {"flac", "opus", "mp3"};
  {
    TIniFile ini(dir / "s.ini");
    WriteSearchSettings(ini, written);
    ASSERT_TRUE(ini.UpdateFile());
  }
  read = ReadSearchSettings(TIniFile(dir / "s.ini"));
  EXPECT_EQ(read.AlbumMatchPercent, 65);
  EXPECT_EQ(read.PreferredFormats, written.PreferredFormats);
  // Preferred formats are stored lowercase and joined by commas.
  EXPECT_EQ(TIniFile(dir / "s.ini").ReadString("Clean-up", "Preferred formats", ""), "flac,opus,mp3");

  // The ends of the range, and a list with a name that is no file type: the rest stays.
  test::WriteFile(dir / "r.ini", "[Clean-up]\nAlbum match=49\nPreferred formats=WV,vinyl,,Ogg\n");
  read = ReadSearchSettings(TIniFile(dir / "r.ini"));
  EXPECT_EQ(read.AlbumMatchPercent, 50);
  // Names are lowercased. The empty entry and "vinyl", which is no file type, are dropped while
  // the rest keep their order.
  EXPECT_EQ(read.PreferredFormats, (std::vector<std::string>{"wv", "ogg"}));
  test::WriteFile(dir / "r.ini", "[Clean-up]\nAlbum match=101\n");
  // The album match range is 50 to 100, so 49 becomes 50 and 101 becomes 100.
  EXPECT_EQ(ReadSearchSettings(TIniFile(dir / "r.ini")).AlbumMatchPercent, 100);
}

}  // namespace
}  // namespace sonalyne
