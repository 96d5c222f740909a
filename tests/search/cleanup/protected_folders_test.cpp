#include "search/cleanup/protected_folders.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace sonalyne {
namespace {

TEST(ProtectedFoldersTest, AFolderHoldsWhatLiesBelowItByWholeComponents) {
  const TProtectedFolders folders({"/music/keep/", "/archive//old"});
  struct TCase {
    const char* File;
    bool Protected;
  };
  const TCase cases[] = {
      {"/music/keep/a.mp3", true},    {"/music/keep/deeper/a.mp3", true},
      {"/music/keeper/a.mp3", false},                          // a longer name is another folder
      {"/music/kee/a.mp3", false},    {"/music/keep", false},  // the folder itself is no file in it
      {"/archive/old/a.flac", true},  {"/music/other/../keep/a.mp3", true},
      {"/archive/a.flac", false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(folders.Contains(c.File), c.Protected) << c.File;
  EXPECT_FALSE(TProtectedFolders().Contains("/music/keep/a.mp3"));
}

TEST(ProtectedFoldersTest, AFolderNamedThroughALinkProtectsTheRealPaths) {
  const test::TTempDir dir;
  test::WriteFile(dir / "real/a.mp3", "x");
  std::filesystem::create_directory_symlink(dir / "real", dir / "link");
  const TProtectedFolders folders({dir / "link"});
  EXPECT_TRUE(folders.Contains(dir / "real/a.mp3"));
  EXPECT_TRUE(folders.Contains(dir / "link/a.mp3"));
}

TEST(ProtectedFoldersTest, TheListSurvivesTheSettingsFileAndAShorterListStaysShorter) {
  const test::TTempDir dir;
  const auto file = dir / "settings.ini";
  {
    TIniFile ini(file);
    WriteProtectedFolders(ini, {"/music/keep", "/tmp/t\xC3\xA4st", "/x"});
    ASSERT_TRUE(ini.UpdateFile());
  }
  EXPECT_EQ(ReadProtectedFolders(TIniFile(file)),
            (std::vector<std::filesystem::path>{"/music/keep", "/tmp/t\xC3\xA4st", "/x"}));
  {
    TIniFile ini(file);
    WriteProtectedFolders(ini, {"/x"});
    ASSERT_TRUE(ini.UpdateFile());
  }
  EXPECT_EQ(ReadProtectedFolders(TIniFile(file)), std::vector<std::filesystem::path>{"/x"});
}

}  // namespace
}  // namespace sonalyne
