#include "search/files/files_process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_dir.h"

namespace sonalyne {
namespace {

struct TReported {
  std::string Name;  // relative to the tree's root
  int64_t Progress;
  bool operator==(const TReported&) const = default;
};

class FilesProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name :
         {"b.mp3", "a.MP3", "sub/c.mp3", "sub/.hiddenfile.mp3", ".hidden/h.mp3", "zsub/d.mp3"})
      test::WriteFile(Dir / name, "x");
    std::filesystem::create_directory_symlink(Dir.Path(), Dir / "loop");
    std::filesystem::create_symlink(Dir / "b.mp3", Dir / "linkfile.mp3");
    ASSERT_EQ(::mkfifo((Dir / "fifo.mp3").c_str(), 0600), 0);
    Walker.Path = Dir.Path();
    Walker.MountTable = [] { return std::vector<TMountEntry>(); };
    Walker.FileProcessCallback = [this](TFilesProcess&, const std::filesystem::path& file, int64_t progress,
                                        bool&) {
      Reported.push_back({file.lexically_relative(Dir.Path()).string(), progress});
    };
  }

  test::TTempDir Dir;
  TFilesProcess Walker;
  std::vector<TReported> Reported;
};

TEST_F(FilesProcessTest, SubfoldersFirstInByteOrderHiddenFoldersSkippedNoLinksOrSpecialFiles) {
  bool finished = false;
  Walker.OnProcessingFinished = [&](TFilesProcess&) { finished = true; };
  EXPECT_TRUE(Walker.Execute());
  EXPECT_TRUE(finished);
  const std::vector<TReported> expected = {
      {"sub/.hiddenfile.mp3", 1}, {"sub/c.mp3", 2}, {"zsub/d.mp3", 1}, {"a.MP3", 4}, {"b.mp3", 5}};
  EXPECT_EQ(Reported, expected);
}

TEST_F(FilesProcessTest, WithoutRecurseOnlyTheFolderItself) {
  Walker.Recurse = false;
  EXPECT_TRUE(Walker.Execute());
  const std::vector<TReported> expected = {{"a.MP3", 1}, {"b.mp3", 2}};
  EXPECT_EQ(Reported, expected);
}

TEST_F(FilesProcessTest, CancelFromACallbackStopsTheWalk) {
  Walker.FileProcessCallback = [this](TFilesProcess&, const std::filesystem::path& file, int64_t,
                                      bool& abort) {
    Reported.push_back({file.filename().string(), 0});
    abort = Reported.size() == 2;
  };
  bool finished = false;
  Walker.OnProcessingFinished = [&](TFilesProcess&) { finished = true; };
  EXPECT_TRUE(Walker.Execute());
  EXPECT_EQ(Reported.size(), 2u);
  EXPECT_TRUE(Walker.Cancelled());
  EXPECT_TRUE(finished);
}

TEST_F(FilesProcessTest, CountAsksAcceptAndReportsEveryFile) {
  std::vector<int64_t> progress;
  Walker.FileCountProgressCallback = [&](TFilesProcess&, int64_t value, bool&) { progress.push_back(value); };
  Walker.OnFileAcceptCallback = [](TFilesProcess&, const std::filesystem::path& file, bool&, bool& accept) {
    accept = file.filename() != "c.mp3";
  };
  EXPECT_EQ(Walker.Count(), 4);
  EXPECT_EQ(Walker.FileCount(), 4);
  EXPECT_EQ(progress, (std::vector<int64_t>{1, 1, 2, 3, 4}));
  EXPECT_TRUE(Reported.empty());
}

TEST_F(FilesProcessTest, AFolderThatCannotBeReadContributesNothing) {
  test::WriteFile(Dir / "sub2/e.mp3", "x");
  // The folder vanishes between the listing of its parent and its own.
  Walker.OnFileAcceptCallback = [this](TFilesProcess&, const std::filesystem::path& file, bool&, bool&) {
    if (file.filename() == "c.mp3") std::filesystem::remove_all(Dir / "sub2");
  };
  EXPECT_TRUE(Walker.Execute());
  EXPECT_EQ(Reported.size(), 5u);
}

TEST_F(FilesProcessTest, AFailingCallbackLosesOnlyThatFile) {
  Walker.FileProcessCallback = [this](TFilesProcess&, const std::filesystem::path& file, int64_t, bool&) {
    if (file.filename() == "c.mp3") throw std::runtime_error("boom");
    Reported.push_back({file.filename().string(), 0});
  };
  EXPECT_TRUE(Walker.Execute());
  EXPECT_EQ(Reported.size(), 4u);
}

TEST(FilesProcessDrivesTest, EmptyPathWalksSelectedDrivesWithoutEnteringOtherMounts) {
  test::TTempDir dir;
  for (const char* name : {"fixed/a.mp3", "fixed/usb/b.mp3", "fixed/proc/c.mp3", "nas/d.mp3", "ram/e.mp3"})
    test::WriteFile(dir / name, "x");
  TFilesProcess walker;
  walker.MountTable = [&] {
    return std::vector<TMountEntry>{{dir / "nas", "nfs4", "nas:/", 0, 40, TDriveKind::Remote},
                                    {dir / "fixed", "ext4", "/dev/sda1", 8, 1, TDriveKind::Fixed},
                                    {dir / "fixed/usb", "vfat", "/dev/sdb1", 8, 17, TDriveKind::Removable},
                                    {dir / "fixed/proc", "proc", "proc", 0, 21, TDriveKind::Pseudo},
                                    {dir / "ram", "tmpfs", "tmpfs", 0, 25, TDriveKind::RamDisk}};
  };
  std::vector<std::string> files;
  walker.FileProcessCallback = [&](TFilesProcess&, const std::filesystem::path& file, int64_t, bool&) {
    files.push_back(file.lexically_relative(dir.Path()).string());
  };
  EXPECT_TRUE(walker.Execute());
  EXPECT_EQ(files, (std::vector<std::string>{"fixed/a.mp3"}));

  files.clear();
  walker.MediaTypes = {TMediaTypes::mtDRIVE_FIXED, TMediaTypes::mtDRIVE_REMOVABLE,
                       TMediaTypes::mtDRIVE_REMOTE};
  EXPECT_TRUE(walker.Execute());
  EXPECT_EQ(files, (std::vector<std::string>{"fixed/a.mp3", "fixed/usb/b.mp3", "nas/d.mp3"}));

  // A chosen folder enters the mounts below it, but never a pseudo file system.
  files.clear();
  walker.Path = dir / "fixed";
  EXPECT_TRUE(walker.Execute());
  EXPECT_EQ(files, (std::vector<std::string>{"fixed/usb/b.mp3", "fixed/a.mp3"}));
}

TEST(WildcardTest, Patterns) {
  struct TCase {
    const char* Name;
    const char* Pattern;
    bool Matches;
  };
  const TCase cases[] = {{"noext", "*.*", true},        {"a.mp3", "*.MP3", true},
                         {"a.mp3.txt", "*.mp3", false}, {"x.flac", "?.fla?", true},
                         {"xy.flac", "?.flac", false},  {"a.b.c", "*.c", true}};
  for (const auto& c : cases)
    EXPECT_EQ(MatchesWildcard(c.Name, c.Pattern), c.Matches) << c.Name << " " << c.Pattern;
}

}  // namespace
}  // namespace sonalyne
