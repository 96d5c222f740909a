/*
 * Exercises TFilesProcess, the folder walker that reports files through FileProcessCallback, over
 * real temporary trees. The fixture builds a tree with a hidden file, a hidden folder, a loop
 * link, a file link and a FIFO, and records each reported file with its progress value. The tests
 * cover the walk order, Recurse, cancelling from a callback, Count with an accept callback,
 * failures while walking, walks over a mount table filtered by MediaTypes, one identity table
 * shared across roots, trees deeper than the path limit, and the counts of what was skipped.
 * MatchesWildcard is tested at the end.
 */
#include "search/files/files_process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/bounded_run.h"
#include "support/hostile_files.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

// Equality is defaulted, so whole lists of reports can be compared at once.
struct TReported {
  std::string Name;  // relative to the tree's root
  // Progress restarts in each folder: the files in sub report 1 and 2, the file in zsub reports 1.
  int64_t Progress;
  bool operator==(const TReported&) const = default;
};

class FilesProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Relative names sort byte-wise, so ".hiddenfile.mp3" comes before "c.mp3" in sub, and "sub"
    // before "zsub".
    for (const char* name :
         {"b.mp3", "a.MP3", "sub/c.mp3", "sub/.hiddenfile.mp3", ".hidden/h.mp3", "zsub/d.mp3"})
      test::WriteFile(Dir / name, "x");
    // A link from inside the tree back to its root, which the walk must not enter.
    std::filesystem::create_directory_symlink(Dir.Path(), Dir / "loop");
    std::filesystem::create_symlink(Dir / "b.mp3", Dir / "linkfile.mp3");
    // A FIFO with an audio name; if it cannot be made, the test is stopped, since its absence
    // would hide what is being checked.
    ASSERT_EQ(::mkfifo((Dir / "fifo.mp3").c_str(), 0600), 0);
    Walker.Path = Dir.Path();
    // An empty mount table, so no mount boundary affects these walks.
    Walker.MountTable = [] { return std::vector<TMountEntry>(); };
    Walker.FileProcessCallback = [this](TFilesProcess&, const std::filesystem::path& file, int64_t progress,
                                        bool&) {
      // Names are stored relative to the root, so the results do not depend on where the temporary
      // folder is.
      Reported.push_back({file.lexically_relative(Dir.Path()).string(), progress});
    };
  }

  test::TTempDir Dir;
  TFilesProcess Walker;
  std::vector<TReported> Reported;
};

// The FIFO, the two links and .hidden/h.mp3 are never reported, while the hidden file inside sub
// is.
TEST_F(FilesProcessTest, SubfoldersFirstInByteOrderHiddenFoldersSkippedNoLinksOrSpecialFiles) {
  bool finished = false;
  Walker.OnProcessingFinished = [&](TFilesProcess&) { finished = true; };
  EXPECT_TRUE(Walker.Execute());
  EXPECT_TRUE(finished);
  // The root's files come after both subfolders and report 4 and 5, while without Recurse they
  // report 1 and 2.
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
    // Setting abort on the second file stops the walk after it.
    abort = Reported.size() == 2;
  };
  bool finished = false;
  Walker.OnProcessingFinished = [&](TFilesProcess&) { finished = true; };
  // A cancelled walk still returns true and still calls OnProcessingFinished.
  EXPECT_TRUE(Walker.Execute());
  EXPECT_EQ(Reported.size(), 2u);
  EXPECT_TRUE(Walker.Cancelled());
  EXPECT_TRUE(finished);
}

TEST_F(FilesProcessTest, CountAsksAcceptAndReportsEveryFile) {
  std::vector<int64_t> progress;
  Walker.FileCountProgressCallback = [&](TFilesProcess&, int64_t value, bool&) { progress.push_back(value); };
  // Only c.mp3 is refused, which leaves 4 of the 5 files the first test reports.
  Walker.OnFileAcceptCallback = [](TFilesProcess&, const std::filesystem::path& file, bool&, bool& accept) {
    accept = file.filename() != "c.mp3";
  };
  EXPECT_EQ(Walker.Count(), 4);
  EXPECT_EQ(Walker.FileCount(), 4);
  // Counting calls the count-progress callback with these values and never the process callback.
  EXPECT_EQ(progress, (std::vector<int64_t>{1, 1, 2, 3, 4}));
  EXPECT_TRUE(Reported.empty());
}

TEST_F(FilesProcessTest, AFolderThatCannotBeReadContributesNothing) {
  // sub2 sorts after sub, so it is listed after the callback for sub's c.mp3 removes it.
  test::WriteFile(Dir / "sub2/e.mp3", "x");
  // The folder vanishes between the listing of its parent and its own.
  Walker.OnFileAcceptCallback = [this](TFilesProcess&, const std::filesystem::path& file, bool&, bool&) {
    if (file.filename() == "c.mp3") std::filesystem::remove_all(Dir / "sub2");
  };
  EXPECT_TRUE(Walker.Execute());
  // The same 5 files as in the first test: the vanished folder costs only e.mp3, and Execute still
  // succeeds.
  EXPECT_EQ(Reported.size(), 5u);
}

TEST_F(FilesProcessTest, AFailingCallbackLosesOnlyThatFile) {
  Walker.FileProcessCallback = [this](TFilesProcess&, const std::filesystem::path& file, int64_t, bool&) {
    if (file.filename() == "c.mp3") throw std::runtime_error("boom");
    Reported.push_back({file.filename().string(), 0});
  };
  // The exception does not escape Execute, and the walk goes on with the other files.
  EXPECT_TRUE(Walker.Execute());
  EXPECT_EQ(Reported.size(), 4u);
}

// With no Path set, the walk takes its roots from the mount table rather than from a folder.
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
  // By default only fixed drives are walked, and the removable and proc mounts below fixed/ are
  // not entered.
  EXPECT_EQ(files, (std::vector<std::string>{"fixed/a.mp3"}));

  files.clear();
  // RamDisk and Pseudo are left out, so ram/ and fixed/proc/ stay unvisited.
  walker.MediaTypes = {TMediaTypes::mtDRIVE_FIXED, TMediaTypes::mtDRIVE_REMOVABLE,
                       TMediaTypes::mtDRIVE_REMOTE};
  EXPECT_TRUE(walker.Execute());
  // fixed/a.mp3 comes before fixed/usb/b.mp3 because usb is walked as a drive of its own here, not
  // as a subfolder of fixed.
  EXPECT_EQ(files, (std::vector<std::string>{"fixed/a.mp3", "fixed/usb/b.mp3", "nas/d.mp3"}));

  // A chosen folder enters the mounts below it, but never a pseudo file system.
  files.clear();
  walker.Path = dir / "fixed";
  EXPECT_TRUE(walker.Execute());
  // As a subfolder, usb is now walked before the files of fixed.
  EXPECT_EQ(files, (std::vector<std::string>{"fixed/usb/b.mp3", "fixed/a.mp3"}));
}

// What a search walk of several roots lists: files relative to the temporary
// folder, in walk order, and what was passed over.
struct TWalkOutcome {
  // Paths relative to the temporary folder, in the order they were reported.
  std::vector<std::string> Files;
  TWalkSkips Skips;
};

TWalkOutcome WalkRoots(const test::TTempDir& dir, const std::vector<std::string>& roots, bool follow) {
  TWalkOutcome outcome;
  // One identity table shared by all roots, so a file reached again from a later root counts as
  // repeated.
  TWalkIdentities identities;
  TFilesProcess walker;
  walker.MountTable = [] { return std::vector<TMountEntry>(); };
  walker.FollowSymbolicLinks = follow;
  walker.SharedIdentities = &identities;
  walker.OnFileAcceptCallback = [](TFilesProcess&, const std::filesystem::path& file, bool&, bool& accept) {
    accept = file.extension() == ".mp3";
  };
  walker.FileProcessCallback = [&](TFilesProcess&, const std::filesystem::path& file, int64_t, bool&) {
    outcome.Files.push_back(file.lexically_relative(dir.Path()).string());
  };
  for (const auto& root : roots) {
    walker.Path = dir / root;
    EXPECT_TRUE(walker.Execute());
    // Skips are summed over the roots.
    outcome.Skips += walker.Skips();
  }
  return outcome;
}

TEST(FilesProcessIdentityTest, OneFileIsListedOnceWhateverReachesItAndLinksAreStated) {
  test::TTempDir dir;
  test::WriteFile(dir / "music/a.mp3", "a");
  test::WriteFile(dir / "music/sub/b.mp3", "b");
  test::WriteFile(dir / "music/notes.txt", "n");
  // A hard link, so two names share one file identity.
  ASSERT_EQ(::link((dir / "music/a.mp3").c_str(), (dir / "music/sub/a hard link.mp3").c_str()), 0);
  // A library made of links, one of them to a folder and one back up the tree.
  test::WriteFile(dir / "store/c.mp3", "c");
  std::filesystem::create_directories(dir / "links/albums");
  std::filesystem::create_symlink(dir / "store/c.mp3", dir / "links/c.mp3");
  std::filesystem::create_symlink(dir / "store", dir / "links/albums/store");
  std::filesystem::create_symlink(dir / "music/sub/b.mp3", dir / "links/b.mp3");
  std::filesystem::create_symlink(dir / "links", dir / "links/albums/loop");
  std::filesystem::create_symlink(dir / "store/notes.txt", dir / "links/notes.txt");
  std::filesystem::create_symlink(dir / "missing.mp3", dir / "links/broken.mp3");
  // The same folder named by a second root through a link.
  std::filesystem::create_symlink(dir / "music", dir / "music again");

  // Repeated and Links are the expected totals of RepeatedPaths and SymbolicLinks over all roots
  // of a case.
  struct TCase {
    const char* Name;
    std::vector<std::string> Roots;
    bool Follow;
    std::vector<std::string> Files;
    int64_t Repeated;
    int64_t Links;
  };
  // In the second case "music again" adds one repeated path, not one per file inside it. In the
  // last case c.mp3 is listed under albums/store because subfolders are walked before the files of
  // links.
  const TCase cases[] = {
      // The first path in walk order stands for the file: subfolders come first.
      {"a hard link is the file it links",
       {"music"},
       false,
       {"music/sub/a hard link.mp3", "music/sub/b.mp3"},
       1,
       0},
      {"a second root on the same folder",
       {"music", "music again"},
       false,
       {"music/sub/a hard link.mp3", "music/sub/b.mp3"},
       2,
       0},
      {"links to folders and audio files, not followed, are counted", {"links"}, false, {}, 0, 4},
      {"links followed: each file once, the loop entered once",
       {"music", "links"},
       true,
       {"music/sub/a hard link.mp3", "music/sub/b.mp3", "links/albums/store/c.mp3"},
       4,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TWalkOutcome outcome = WalkRoots(dir, c.Roots, c.Follow);
    EXPECT_EQ(outcome.Files, c.Files);
    // Even the broken link and the loop make no error count.
    EXPECT_EQ(outcome.Skips.RepeatedPaths, c.Repeated);
    EXPECT_EQ(outcome.Skips.SymbolicLinks, c.Links);
    EXPECT_FALSE(outcome.Skips.AnyError());
  }
}

TEST(FilesProcessIdentityTest, AWholeComputerWalkSkipsAFileSystemShownTwice) {
  test::TTempDir dir;
  test::WriteFile(dir / "disk/music/a.mp3", "a");
  // The same folder mounted a second time elsewhere (here: reached through a link).
  std::filesystem::create_directory_symlink(dir / "disk/music", dir / "srv");
  TFilesProcess walker;
  walker.MountTable = [&] {
    // Both entries name the same device, so the second is seen as the same file system.
    return std::vector<TMountEntry>{{dir / "disk", "ext4", "/dev/sda1", 8, 1, TDriveKind::Fixed},
                                    {dir / "srv", "ext4", "/dev/sda1", 8, 1, TDriveKind::Fixed}};
  };
  std::vector<std::string> files;
  walker.FileProcessCallback = [&](TFilesProcess&, const std::filesystem::path& file, int64_t, bool&) {
    files.push_back(file.lexically_relative(dir.Path()).string());
  };
  EXPECT_TRUE(walker.Execute());
  EXPECT_EQ(files, std::vector<std::string>{"disk/music/a.mp3"});
  // The second mount counts as one repeated path.
  EXPECT_EQ(walker.Skips().RepeatedPaths, 1);
}

TEST(FilesProcessIdentityTest, WalksTreesDeeperThanThePathLimit) {
  test::TTempDir dir;
  // More folders than the walk keeps open, and more bytes than a path may have.
  const std::string name(30, 'd');
  const auto deep = test::MakeDeepTree(dir / "deep", 150, name, "deep.mp3", "x");
  ASSERT_GT(deep.native().size(), 4096u);
  // A folder the walk climbs back to for its last subfolder, long after it
  // closed it.
  std::filesystem::path shallow = "deep";
  for (int i = 0; i < 5; ++i)
    shallow /= name;
  // zzz sorts after the 30-character names, so this folder's last subfolder is walked only after
  // the whole deep chain.
  test::WriteFile(dir / shallow / "zzz/late.mp3", "l");
  test::WriteFile(dir / "deep/top.mp3", "t");
  const TWalkOutcome outcome = WalkRoots(dir, {"deep"}, false);
  ASSERT_EQ(outcome.Files.size(), 3u);
  // Subfolders come first, so the deepest file is reported first and top.mp3 last.
  EXPECT_EQ((dir.Path() / outcome.Files[0]).native(), deep.native());
  EXPECT_EQ(outcome.Files[1], (shallow / "zzz/late.mp3").string());
  EXPECT_EQ(outcome.Files[2], "deep/top.mp3");
  EXPECT_EQ(outcome.Skips, TWalkSkips());
}

TEST(FilesProcessIdentityTest, WhatCannotBeReadIsCounted) {
  test::TTempDir dir;
  for (const char* name :
       {"lib/ok.mp3", "lib/closed/x.mp3", "lib/listable/y.mp3", "lib/secret.mp3", "lib/secret.txt"})
    test::WriteFile(dir / name, "x");
  // Mode 0: the folder cannot be listed.
  ASSERT_EQ(::chmod((dir / "lib/closed").c_str(), 0), 0);
  // Mode 0444: the names can be read, but without search permission the folder cannot be entered.
  ASSERT_EQ(::chmod((dir / "lib/listable").c_str(), 0444), 0);
  ASSERT_EQ(::chmod((dir / "lib/secret.mp3").c_str(), 0), 0);
  ASSERT_EQ(::chmod((dir / "lib/secret.txt").c_str(), 0), 0);
  const test::TWithoutRootPowers asAnyone;
  const TWalkOutcome outcome = WalkRoots(dir, {"lib"}, false);
  EXPECT_EQ(outcome.Files, std::vector<std::string>{"lib/ok.mp3"});
  TWalkSkips expected;
  // closed gives the unreadable folder and listable the one that cannot be entered.
  expected.UnreadableFolders = 1;
  expected.UnenterableFolders = 1;
  // Only audio files count; the unreadable text file is none of the search's business.
  expected.UnreadableFiles = 1;
  EXPECT_EQ(outcome.Skips, expected);
  EXPECT_TRUE(outcome.Skips.AnyError());
}

TEST(WildcardTest, Patterns) {
  struct TCase {
    const char* Name;
    const char* Pattern;
    bool Matches;
  };
  // "*.*" matches a name with no dot, matching ignores case, "?" stands for exactly one character,
  // and "*.mp3" must match up to the end of the name.
  const TCase cases[] = {{"noext", "*.*", true},        {"a.mp3", "*.MP3", true},
                         {"a.mp3.txt", "*.mp3", false}, {"x.flac", "?.fla?", true},
                         {"xy.flac", "?.flac", false},  {"a.b.c", "*.c", true}};
  for (const auto& c : cases)
    EXPECT_EQ(MatchesWildcard(c.Name, c.Pattern), c.Matches) << c.Name << " " << c.Pattern;
}

}  // namespace
}  // namespace sonalyne
