// The command line's list of removable files, as scripts pipe it on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

#include "cleanup/mark_cases.h"
#include "cli/cli_options.h"
#include "cli/removable_output.h"
#include "support/audio_fixtures.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

const std::string kMelody = "sin(2*PI*t*(440+220*floor(mod(t*2\\,6))))*0.5";

std::filesystem::path Encode(const std::string& name, double seconds) {
  return test::EncodeFixture(
      name, {"-f", "lavfi", "-i", "aevalsrc=" + kMelody + ":s=44100:d=" + std::to_string(seconds)});
}

void CopyInto(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to.parent_path());
  std::filesystem::copy_file(from, to);
}

std::set<std::string> Split(const std::string& text, char end) {
  std::set<std::string> parts;
  size_t start = 0;
  for (size_t at = text.find(end); at != std::string::npos; at = text.find(end, start)) {
    parts.insert(text.substr(start, at - start));
    start = at + 1;
  }
  EXPECT_EQ(start, text.size()) << "the last path is not ended";
  return parts;
}

// The groups the engine's rules and the window's marks are tried on too
// (mark_cases.cpp): --removable lists exactly the files the window marks.
TEST(CliRemovableTest, TheSharedGroupsListTheFilesTheWindowMarks) {
  test::TTempDir dir;
  // No settings file: only the folder given for the run is protected.
  const std::string config = (dir / "config").string();
  const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = oldConfig != nullptr ? oldConfig : "";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  const auto groups = test::ResultGroupsOf(test::MakeMarkCaseGroups(dir / "library"));
  TCliOptions options;
  options.ProtectFolders = {test::ProtectedFolderOf(dir / "library")};
  const std::vector<std::filesystem::path> removable = CliRemovableFiles(groups, options);
  if (oldConfig != nullptr)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(removable, test::ExpectedFiles(dir / "library", test::TExpectedMark::Mark));
  for (const TResultGroup& group : groups)
    EXPECT_LT(std::count_if(group.begin(), group.end(),
                            [&](const TResultRow& row) {
                              return std::find(removable.begin(), removable.end(), row.Details.FileName) !=
                                     removable.end();
                            }),
              static_cast<std::ptrdiff_t>(group.size()));
}

TEST(CliRemovableTest, ListsEveryCopyButTheProtectedOnesEndedByNulBytes) {
  test::TTempDir dir;
  const auto library = dir / "library";
  CopyInto(Encode("melody20.flac", 20), library / "lossless" / "melody.flac");
  const auto mp3 = Encode("melody20.mp3", 20);
  const std::string newline = "rock/melody\nsecond line.mp3";
  CopyInto(mp3, library / newline);
  CopyInto(mp3, library / "rock" / "melody.mp3");
  CopyInto(mp3, library / "archive" / "melody.mp3");
  CopyInto(mp3, library / "stored" / "melody.mp3");
  // A folder protected in the settings file, beside the one given for the run.
  test::WriteFile(dir / "config/Korvath/Sonalyne/sonalyne.ini",
                  "[Protected folders]\nCount=1\nFolder 0=" + (library / "stored").string() + "\n");

  const auto run = [&](std::vector<std::string> options) {
    options.insert(options.begin(),
                   {"env", "XDG_CONFIG_HOME=" + (dir / "config").string(), SONALYNE_CLI, "--quiet",
                    "--min-playtime", "10", "--protect", (library / "archive").string()});
    options.push_back(library.string());
    return test::RunCommand(options);
  };
  // The protected copies stay and stand in for nothing: the lossless copy
  // is kept as well, and the other copies go.
  const std::set<std::string> expected = {(library / newline).string(),
                                          (library / "rock/melody.mp3").string()};

  const auto nul = run({"--removable", "-0"});
  ASSERT_EQ(nul.ExitCode, 0) << nul.Output;
  EXPECT_EQ(Split(nul.Output, '\0'), expected) << nul.Output;

  // One per line otherwise, escaped like the listing: a line end in a name
  // cannot make a second line.
  const auto lines = run({"--removable"});
  ASSERT_EQ(lines.ExitCode, 0) << lines.Output;
  const std::set<std::string> escaped = {(library / "rock/melody\\nsecond line.mp3").string(),
                                         (library / "rock/melody.mp3").string()};
  EXPECT_EQ(Split(lines.Output, '\n'), escaped) << lines.Output;
  EXPECT_EQ(lines.Output.find('\0'), std::string::npos);
}

// A protected file reached through a link to its folder, or by a hard link,
// is the protected file: it is never listed, and of the unprotected copies
// the better one stays.
TEST(CliRemovableTest, AProtectedFileReachedAnotherWayIsNeverListed) {
  const auto mp3 = Encode("melody20.mp3", 20);
  struct TCase {
    const char* Name;
    std::function<void(const std::filesystem::path& m)> Reach;  // makes view/ reach prot/song.mp3
  };
  const TCase cases[] = {
      {"a linked folder",
       [](const std::filesystem::path& m) {
         std::filesystem::create_directory_symlink("../prot", m / "view/dirlink");
       }},
      {"a hard link",
       [](const std::filesystem::path& m) {
         std::filesystem::create_hard_link(m / "prot/song.mp3", m / "view/song.mp3");
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    test::TTempDir dir;
    const auto m = dir / "m";
    CopyInto(mp3, m / "prot/song.mp3");
    CopyInto(mp3, m / "other/song.mp3");
    CopyInto(mp3, m / "other/song copy.mp3");
    std::filesystem::create_directories(m / "view");
    c.Reach(m);
    const auto result =
        test::RunCommand({"env", "XDG_CONFIG_HOME=" + (dir / "config").string(), SONALYNE_CLI, "--quiet",
                          "--min-playtime", "10", "--follow-symlinks", "--removable", "-0", "--protect",
                          (m / "prot").string(), (m / "view").string(), (m / "other").string()});
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(Split(result.Output, '\0'), std::set<std::string>{(m / "other/song copy.mp3").string()})
        << result.Output;
  }
}

}  // namespace
}  // namespace sonalyne
