/*
 * Tests where settings and user folders are found. SettingsFolder follows an absolute
 * XDG_CONFIG_HOME, else HOME/.config, adds the application's two subfolders with a trailing
 * separator and creates them. CreateSettingsFileIfMissing writes a file holding only a UTF-16LE
 * BOM, once. The user folder functions read user-dirs.dirs entries and fall back to a Music folder
 * in HOME. TScopedEnvironment sets the environment for one test and puts it back afterwards.
 */
#include "platform/settings/settings_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/fs/user_folders.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

// Points HOME and XDG_CONFIG_HOME somewhere for one test and restores them.
class TScopedEnvironment {
 public:
  // FHadOld tells an unset variable from one set to an empty string, so the destructor can restore
  // either.
  TScopedEnvironment(const char* name, const std::string& value) : FName(name) {
    if (const char* old = std::getenv(name)) FOld = old, FHadOld = true;
    ::setenv(name, value.c_str(), 1);
  }
  // A variable that was absent before the test is removed again rather than left set.
  ~TScopedEnvironment() {
    if (FHadOld) {
      ::setenv(FName, FOld.c_str(), 1);
    } else {
      ::unsetenv(FName);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* FName;
  std::string FOld;
  bool FHadOld = false;
};

TEST(SettingsFolderTest, FollowsXdgConfigHomeAndCreatesTheFileOnce) {
  test::TTempDir dir;
  TScopedEnvironment config("XDG_CONFIG_HOME", (dir / "cfg").string());
  // The empty last part gives the trailing separator; the call also creates the folder, as the
  // next check shows.
  EXPECT_EQ(SettingsFolder(), dir / "cfg" / "Korvath" / "Sonalyne" / "");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "cfg" / "Korvath" / "Sonalyne"));
  EXPECT_EQ(SettingsFileName(), dir / "cfg" / "Korvath" / "Sonalyne" / "sonalyne.ini");
  ASSERT_TRUE(CreateSettingsFileIfMissing());
  // A new file holds only the UTF-16LE BOM; the second call leaves existing content untouched.
  EXPECT_EQ(test::ReadFile(SettingsFileName()), "\xFF\xFE");
  test::WriteFile(SettingsFileName(), "[A]\nB=1\n");
  ASSERT_TRUE(CreateSettingsFileIfMissing());
  EXPECT_EQ(test::ReadFile(SettingsFileName()), "[A]\nB=1\n");
}

TEST(SettingsFolderTest, RelativeXdgConfigHomeIsIgnored) {
  test::TTempDir dir;
  TScopedEnvironment home("HOME", dir.Path().string());
  TScopedEnvironment config("XDG_CONFIG_HOME", "relative/path");
  // A relative XDG_CONFIG_HOME is passed over for HOME/.config.
  EXPECT_EQ(SettingsFolder(false), dir / ".config" / "Korvath" / "Sonalyne" / "");
}

TEST(UserFoldersTest, ParsesUserDirsEntries) {
  const std::filesystem::path home = "/home/u";
  const std::string text =
      "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_MUSIC_DIR=\"$HOME/Musik\"\n"
      "XDG_DOCUMENTS_DIR=\"/data/Docs\"\nXDG_VIDEOS_DIR=\"$HOME/\"\n";
  // $HOME is replaced by the given home, absolute paths stay as written, and an entry naming HOME
  // itself or a missing key both give an empty path.
  EXPECT_EQ(ParseUserDirsEntry(text, "XDG_MUSIC_DIR", home), "/home/u/Musik");
  EXPECT_EQ(ParseUserDirsEntry(text, "XDG_DOCUMENTS_DIR", home), "/data/Docs");
  EXPECT_EQ(ParseUserDirsEntry(text, "XDG_VIDEOS_DIR", home), "");
  EXPECT_EQ(ParseUserDirsEntry(text, "XDG_PICTURES_DIR", home), "");
}

TEST(UserFoldersTest, FallsBackToMusicInHomeAndIsEmptyWithoutOne) {
  test::TTempDir dir;
  TScopedEnvironment home("HOME", dir.Path().string());
  TScopedEnvironment config("XDG_CONFIG_HOME", (dir / "cfg").string());
  // With no user-dirs file and no Music folder the result is empty; once the user-dirs entry
  // exists and its folder too, it wins over HOME/Music.
  EXPECT_EQ(UserMusicFolder(), "");
  std::filesystem::create_directories(dir / "Music");
  EXPECT_EQ(UserMusicFolder(), dir / "Music");
  std::filesystem::create_directories(dir / "Songs");
  test::WriteFile(dir / "cfg" / "user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Songs\"\n");
  EXPECT_EQ(UserMusicFolder(), dir / "Songs");
  EXPECT_EQ(UserDocumentsFolder(), "");
}

}  // namespace
}  // namespace sonalyne
