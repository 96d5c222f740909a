#include "search/cleanup/protected_folders.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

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

// A folder mounted a second time for as long as it lives, in a mount
// namespace of the test's own thread, so nothing outside the test sees it.
// Mounting needs the superuser's power; without it Mounted() is false.
class TBindMount {
 public:
  TBindMount(const std::filesystem::path& source, const std::filesystem::path& target) : FTarget(target) {
    std::filesystem::create_directories(target);
    FMounted = ::unshare(CLONE_NEWNS) == 0 &&
               ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) == 0;
  }
  ~TBindMount() {
    if (FMounted) ::umount2(FTarget.c_str(), MNT_DETACH);
  }
  TBindMount(const TBindMount&) = delete;
  TBindMount& operator=(const TBindMount&) = delete;

  bool Mounted() const { return FMounted; }

 private:
  std::filesystem::path FTarget;
  bool FMounted = false;
};

// However a protected file is reached, it is protected; a copy of it is not.
TEST(ProtectedFoldersTest, AProtectedFileReachedAnyOtherWayIsProtected) {
  const test::TTempDir dir;
  const auto m = dir.Path();
  test::WriteFile(m / "prot/song.mp3", "protected");
  test::WriteFile(m / "prot/sub/deep.mp3", "protected too");
  test::WriteFile(m / "other/song.mp3", "protected");  // an equal copy, but another file
  test::WriteFile(m / "prots/song.mp3", "a folder whose name only starts alike");
  std::filesystem::create_directories(m / "view");
  std::filesystem::create_directory_symlink("../prot", m / "view/dirlink");
  std::filesystem::create_directory_symlink(m / "prot/sub", m / "view/sublink");
  std::filesystem::create_symlink(m / "prot/song.mp3", m / "view/filelink.mp3");
  std::filesystem::create_hard_link(m / "prot/song.mp3", m / "other/hardlink.mp3");
  std::filesystem::create_hard_link(m / "prot/sub/deep.mp3", m / "view/deeplink.mp3");
  std::filesystem::create_hard_link(m / "other/song.mp3", m / "view/copylink.mp3");
  const TProtectedFolders folders({m / "prot"});
  struct TCase {
    const char* Path;
    bool Protected;
  };
  const TCase cases[] = {
      {"prot/song.mp3", true},     {"view/dirlink/song.mp3", true}, {"view/sublink/deep.mp3", true},
      {"view/filelink.mp3", true}, {"other/hardlink.mp3", true},    {"view/deeplink.mp3", true},
      {"other/song.mp3", false},   {"view/copylink.mp3", false},    {"prots/song.mp3", false},
      {"view/dirlink", false},  // the folder itself is no file in it
  };
  for (const TCase& c : cases)
    EXPECT_EQ(folders.Contains(m / c.Path), c.Protected) << c.Path;
}

// A protected folder mounted a second time, whole or in part, or below a
// folder mounted a second time, protects its files at every place.
TEST(ProtectedFoldersTest, AProtectedFolderMountedAgainElsewhereIsStillProtected) {
  const test::TTempDir dir;
  const auto m = dir.Path();
  test::WriteFile(m / "music/prot/song.mp3", "protected");
  test::WriteFile(m / "music/prot/sub/deep.mp3", "protected too");
  test::WriteFile(m / "music/other/song.mp3", "protected");
  struct TCase {
    const char* Source;
    const char* Target;
    const char* Path;  // through the second mount
    bool Protected;
  };
  const TCase cases[] = {
      {"music/prot", "amount", "amount/song.mp3", true},
      {"music/prot/sub", "submount", "submount/deep.mp3", true},
      {"music", "musicmount", "musicmount/prot/sub/deep.mp3", true},
      {"music", "musicmount", "musicmount/other/song.mp3", false},
  };
  const TProtectedFolders folders({m / "music/prot"});
  for (const TCase& c : cases) {
    const TBindMount mount(m / c.Source, m / c.Target);
    if (!mount.Mounted()) GTEST_SKIP() << "folders cannot be mounted here: " << std::strerror(errno);
    EXPECT_EQ(folders.Contains(m / c.Path), c.Protected) << c.Path;
    // A fresh set looks again: the trees it walks now include the mount.
    EXPECT_EQ(TProtectedFolders({m / "music/prot"}).Contains(m / c.Path), c.Protected) << c.Path;
  }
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
