/*
 * Unit tests for ParseCliOptions, which fills a TCliOptions from an argument list and the stored
 * settings. It returns false, with a message in error, on a usage mistake. Each test sets up a
 * TSearchSettings as the stored state, parses, and reads the merged result back through
 * options.Settings and its Options(). Options given on the line override stored values, while
 * absent ones keep them. Other tests check which command is chosen (search, cache clearing, help,
 * version), the clean-up and album options, and what each error message names.
 */
#include "cli/cli_options.h"

#include <gtest/gtest.h>

namespace sonalyne {
namespace {

TEST(CliOptionsTest, OptionsOverrideTheStoredSettings) {
  TSearchSettings stored;
  // Position 2 is stored, but --fft-size below must win over it.
  stored.FFTSizePosition = 2;
  stored.MinimumPlaytime = 30;
  TCliOptions options;
  std::string error;
  // Both value forms are used, joined with = and as a separate argument. After "--",
  // "--odd-folder" is taken as a folder and not as an option.
  ASSERT_TRUE(ParseCliOptions({"--fft-size=4096", "--tolerance", "10", "--frame-variation", "1",
                               "--no-playtime-limit", "--trim-silence", "--types", "mp3,.FLAC", "--threads",
                               "3", "-y", "-q", "/music", "--", "--odd-folder"},
                              stored, options, error))
      << error;
  const TSearchOptions search = options.Settings.Options();
  EXPECT_EQ(search.FFTSize, 4096);
  // The tolerance is given in percent and stored as a fraction: 10 becomes 0.10.
  EXPECT_DOUBLE_EQ(search.DifferenceTolerance, 0.10);
  EXPECT_EQ(search.AllowedFrameVariation, 1);
  EXPECT_FALSE(search.PlaytimeLimit);
  EXPECT_TRUE(search.TrimSilence);
  EXPECT_EQ(search.MinimumPlaytime, 30u);  // not given: the stored value
  // Extensions given with or without a dot and in any case come back with a dot, upper-cased and
  // in the order shown, not the order given: "mp3,.FLAC" gives .FLAC, .MP3.
  EXPECT_EQ(options.Settings.EnabledExtensions(), (std::vector<std::string>{".FLAC", ".MP3"}));
  EXPECT_EQ(options.Threads, 3);
  EXPECT_TRUE(options.AssumeYes);
  EXPECT_TRUE(options.Quiet);
  EXPECT_EQ(options.Folders, (std::vector<std::filesystem::path>{"/music", "--odd-folder"}));
  EXPECT_TRUE(search.AcousticMatch);  // the stored value
}

TEST(CliOptionsTest, AcousticMatchOptions) {
  TSearchSettings stored;
  stored.AcousticMatch = false;
  stored.AcousticMinimumSimilarity = 70;
  TCliOptions options;
  std::string error;
  ASSERT_TRUE(ParseCliOptions({"--acoustic", "--acoustic-similarity=95"}, stored, options, error)) << error;
  EXPECT_TRUE(options.Settings.Options().AcousticMatch);
  EXPECT_EQ(options.Settings.Options().AcousticMinimumSimilarity, 95);
  stored.AcousticMatch = true;
  // The same options object is parsed again. The similarity returns to the stored 70, so the 95
  // from the previous parse does not carry over.
  ASSERT_TRUE(ParseCliOptions({"--no-acoustic"}, stored, options, error)) << error;
  EXPECT_FALSE(options.Settings.Options().AcousticMatch);
  EXPECT_EQ(options.Settings.Options().AcousticMinimumSimilarity, 70);
  EXPECT_NE(CliUsageText().find("--acoustic-similarity PERCENT"), std::string::npos);
  // The fast compare: the stored value unless given.
  stored.FastCompare = true;
  // An empty argument list is accepted and keeps the stored fast-compare value.
  ASSERT_TRUE(ParseCliOptions({}, stored, options, error)) << error;
  EXPECT_TRUE(options.Settings.Options().FastCompare);
  ASSERT_TRUE(ParseCliOptions({"--no-fast-compare"}, stored, options, error)) << error;
  EXPECT_FALSE(options.Settings.Options().FastCompare);
  stored.FastCompare = false;
  ASSERT_TRUE(ParseCliOptions({"--fast-compare"}, stored, options, error)) << error;
  EXPECT_TRUE(options.Settings.Options().FastCompare);
}

TEST(CliOptionsTest, FollowingSymbolicLinksComesFromTheSettingsUnlessGiven) {
  TSearchSettings stored;
  stored.FollowSymbolicLinks = true;
  TCliOptions options;
  std::string error;
  ASSERT_TRUE(ParseCliOptions({"/music"}, stored, options, error)) << error;
  EXPECT_TRUE(options.Settings.FollowSymbolicLinks);
  ASSERT_TRUE(ParseCliOptions({"--no-follow-symlinks", "/music"}, stored, options, error)) << error;
  EXPECT_FALSE(options.Settings.FollowSymbolicLinks);
  // Default settings combined with --follow-symlinks show that the option alone turns link
  // following on.
  ASSERT_TRUE(ParseCliOptions({"--follow-symlinks", "/music"}, TSearchSettings(), options, error)) << error;
  EXPECT_TRUE(options.Settings.FollowSymbolicLinks);
}

TEST(CliOptionsTest, UsageErrorsSayWhatIsWrong) {
  struct TCase {
    std::vector<std::string> Args;
    const char* Message;
  };
  // Each case pairs bad arguments with text the error must contain. The --types error quotes XYZ
  // upper-cased, so extensions are normalized before they are checked. Options that are plain
  // switches reject an attached value as unknown. The accepted ranges are 0 to 50 for tolerance
  // and 60 to 99 for acoustic similarity.
  const TCase cases[] = {
      {{"--fft-size", "300"}, "--fft-size"},
      {{"--tolerance", "51"}, "0 to 50"},
      {{"--frequency-variation", "x"}, "'x'"},
      {{"--min-playtime"}, "needs a value"},
      {{"--types", "mp3,xyz"}, "'XYZ'"},
      {{"--whole-computer", "/music"}, "not both"},
      {{"--frobnicate"}, "unknown option"},
      {{"--yes=1"}, "unknown option"},
      {{"--acoustic-similarity", "100"}, "60 to 99"},
      {{"--acoustic-similarity=59"}, "60 to 99"},
      {{"--acoustic-similarity"}, "needs a value"},
      {{"--no-acoustic=1"}, "unknown option"},
  };
  for (const auto& c : cases) {
    // A fresh TCliOptions for each case, so no case starts from what an earlier one parsed.
    TCliOptions options;
    std::string error;
    EXPECT_FALSE(ParseCliOptions(c.Args, TSearchSettings(), options, error)) << c.Args[0];
    EXPECT_NE(error.find(c.Message), std::string::npos) << error;
  }
}

TEST(CliOptionsTest, CacheOptions) {
  TCliOptions options;
  std::string error;
  ASSERT_TRUE(ParseCliOptions({"--no-cache", "/music"}, TSearchSettings(), options, error)) << error;
  EXPECT_TRUE(options.NoCache);
  EXPECT_EQ(options.Command, TCliOptions::TCommand::Search);
  // Alone, clearing is all that is done; with folders the search follows.
  ASSERT_TRUE(ParseCliOptions({"--clear-cache"}, TSearchSettings(), options, error)) << error;
  EXPECT_EQ(options.Command, TCliOptions::TCommand::ClearCache);
  // With a folder, the search runs after clearing: the command is Search, ClearCache is set and
  // NoCache stays off.
  ASSERT_TRUE(ParseCliOptions({"--clear-cache", "/music"}, TSearchSettings(), options, error)) << error;
  EXPECT_EQ(options.Command, TCliOptions::TCommand::Search);
  EXPECT_TRUE(options.ClearCache);
  EXPECT_FALSE(options.NoCache);
}

TEST(CliOptionsTest, HelpAndVersion) {
  TCliOptions options;
  std::string error;
  ASSERT_TRUE(ParseCliOptions({"--help"}, TSearchSettings(), options, error));
  EXPECT_EQ(options.Command, TCliOptions::TCommand::Help);
  ASSERT_TRUE(ParseCliOptions({"--version"}, TSearchSettings(), options, error));
  EXPECT_EQ(options.Command, TCliOptions::TCommand::Version);
  // The usage text must name OPUS among the file types.
  EXPECT_NE(CliUsageText().find("OPUS"), std::string::npos);
}

TEST(CliOptionsTest, CleanUpOptions) {
  TCliOptions options;
  std::string error;
  // --protect may be repeated in both value forms, and the folders are kept in the order given.
  ASSERT_TRUE(ParseCliOptions({"--protect", "/keep", "--removable", "-0", "--protect=/archive", "/music"},
                              TSearchSettings(), options, error))
      << error;
  EXPECT_EQ(options.ProtectFolders, (std::vector<std::filesystem::path>{"/keep", "/archive"}));
  EXPECT_TRUE(options.Removable);
  EXPECT_TRUE(options.NullTerminated);
  EXPECT_EQ(options.Folders, std::vector<std::filesystem::path>{"/music"});
  // A NUL-separated group listing would be neither one thing nor the other.
  EXPECT_FALSE(ParseCliOptions({"--null", "/music"}, TSearchSettings(), options, error));
  EXPECT_NE(error.find("--removable"), std::string::npos) << error;
  EXPECT_FALSE(ParseCliOptions({"--protect"}, TSearchSettings(), options, error));
  EXPECT_NE(error.find("needs a value"), std::string::npos) << error;
}

TEST(CliOptionsTest, AlbumOptions) {
  TSearchSettings stored;
  stored.AlbumMatchPercent = 90;
  stored.PreferredFormats = {"wav"};
  TCliOptions options;
  std::string error;
  ASSERT_TRUE(ParseCliOptions({"/music"}, stored, options, error)) << error;
  EXPECT_FALSE(options.Albums);
  EXPECT_EQ(options.Settings.AlbumMatchPercent, 90);  // not given: the stored values
  EXPECT_EQ(options.Settings.PreferredFormats, std::vector<std::string>{"wav"});
  // Preferred formats are lower-cased and kept in the order given. --album-match accepts its lower
  // bound, 50.
  ASSERT_TRUE(ParseCliOptions(
      {"--albums", "--removable", "-0", "--album-match=50", "--prefer", "FLAC,opus,mp3", "/m"}, stored,
      options, error))
      << error;
  EXPECT_TRUE(options.Albums);
  EXPECT_TRUE(options.Removable);
  EXPECT_EQ(options.Settings.AlbumMatchPercent, 50);
  EXPECT_EQ(options.Settings.PreferredFormats, (std::vector<std::string>{"flac", "opus", "mp3"}));
  // 100 is the upper bound of --album-match. An empty "--prefer=" drops the stored preference for
  // this run, and --albums combines with --json but not with --xml.
  ASSERT_TRUE(
      ParseCliOptions({"--albums", "--json", "--album-match", "100", "--prefer="}, stored, options, error))
      << error;
  EXPECT_EQ(options.Settings.AlbumMatchPercent, 100);
  EXPECT_TRUE(options.Settings.PreferredFormats.empty());  // none for this run

  struct TCase {
    std::vector<std::string> Args;
    const char* Message;
  };
  const TCase cases[] = {
      {{"--album-match", "49"}, "50 to 100"},  {{"--album-match=101"}, "50 to 100"},
      {{"--prefer", "flac,vinyl"}, "'vinyl'"}, {{"--albums", "--xml", "-"}, "choose one"},
      {{"--albums=1"}, "unknown option"},
  };
  for (const auto& c : cases) {
    // Unlike the earlier error loop, one options object is reused across all cases.
    EXPECT_FALSE(ParseCliOptions(c.Args, TSearchSettings(), options, error)) << c.Args[0];
    EXPECT_NE(error.find(c.Message), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace sonalyne
