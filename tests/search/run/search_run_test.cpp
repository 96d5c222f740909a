#include "search/run/search_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "search/fingerprint/audio_decoder.h"
#include "search/run/search_stand_ins.h"
#include "search/workers/debug_file.h"
#include "support/audio_fixtures.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

class SearchRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Run.Decode = test::DecodeTestFile;
    Run.Compare = test::CompareEqualPeaks;
    Run.ReadTags = test::ReadTestTags;
    Request.Folders = {Dir.Path()};
    Request.Extensions = {".MP3", ".FLAC", ".OGG"};
    Request.Options.MinimumPlaytime = 10;
    Request.Threads = 2;
  }

  TSearchPhase RunToEnd() {
    EXPECT_TRUE(Run.Start(Request));
    Run.Wait();
    return Run.Phase();
  }

  test::TTempDir Dir;
  TSearchRun Run;
  TSearchRequest Request;
};

TEST_F(SearchRunTest, FindsTheGroupsOfASmallLibrary) {
  test::WriteFile(Dir / "a/song.mp3", "t=30 p=5,5,6,7");
  test::WriteFile(Dir / "b/song.Flac", "t=30.5 p=5,5,6,7");
  test::WriteFile(Dir / "c/deeper/song.OGG", "t=31 p=5,5,6,7");
  test::WriteFile(Dir / "c/copy.mp3", "t=99 p=1");
  test::WriteFile(Dir / "c/copy2.mp3", "t=99 p=1");  // same bytes: joins by the hash rule
  test::WriteFile(Dir / "d/other.mp3", "t=30 p=9,9,9,9");
  test::WriteFile(Dir / "d/short.mp3", "t=9 p=5,5,6,7");  // below the minimum playtime
  test::WriteFile(Dir / "e/x.mp3", "t=50 p=1 artist=Abc Band title=Song One");
  test::WriteFile(Dir / "e/y.mp3", "t=200 p=2 artist=ABC BAND title=song one");
  test::WriteFile(Dir / ".hidden/song.mp3", "t=30 p=5,5,6,7");
  test::WriteFile(Dir / "noextension", "t=30 p=5,5,6,7");
  test::WriteFile(Dir / "notes.txt", "t=30 p=5,5,6,7");

  ASSERT_EQ(RunToEnd(), TSearchPhase::Completed);
  const auto groups = Run.TakeGroups();
  const auto at = [&](const char* name) { return Dir / name; };
  const std::vector<TMatchGroup> expected = {
      {at("a/song.mp3"), at("b/song.Flac"), at("c/deeper/song.OGG")},
      {at("c/copy.mp3"), at("c/copy2.mp3")},
      {at("e/x.mp3"), at("e/y.mp3")},
  };
  EXPECT_EQ(GroupPaths(groups), expected);
  // Each member knows its own place in the file list and why it is there.
  ASSERT_EQ(groups.size(), 3u);
  std::set<int64_t> indexes;
  for (const TDuplicateGroup& group : groups)
    for (const TMatchMember& member : group.Members)
      EXPECT_TRUE(member.Index >= 0 && member.Index < 9 && indexes.insert(member.Index).second);
  EXPECT_EQ(groups[0].Members[2].Reason.Rule, TMatchRule::Fingerprint);
  EXPECT_EQ(groups[1].Members[0].Reason.Rule, TMatchRule::SameContent);
  EXPECT_EQ(groups[2].Members[1].Reason.Rule, TMatchRule::SameTags);
  const TSearchDisplay display = Run.Display();
  EXPECT_EQ(display.FilesFound, "9");
  EXPECT_EQ(display.WorkLeft, "0");
  EXPECT_EQ(display.EstimatedTime, "00:00:00");
  EXPECT_EQ(display.ProgressBar, 100);
  // "Search completed in hh:mm:ss." (how long depends on the machine's load).
  EXPECT_EQ(display.Status.English().rfind("Search completed in 00:", 0), 0u) << display.Status;
  EXPECT_EQ(display.Status.English().size(), std::string("Search completed in 00:00:00.").size())
      << display.Status;
  EXPECT_EQ(display.StatusPanel, display.Status);
}

TEST_F(SearchRunTest, AnEmptyFolderFindsNothingAndStartsNoWorkers) {
  std::atomic<int> decoded{0};
  Run.Decode = [&](TARObject&, const TARDecodeSettings&, const std::atomic<bool>*) { return ++decoded, 0; };
  test::WriteFile(Dir / "readme.txt", "x");
  EXPECT_EQ(RunToEnd(), TSearchPhase::NoFiles);
  EXPECT_EQ(Run.Display().Status, "No audio files found.");
  EXPECT_EQ(decoded, 0);
}

// The largest files are loaded first, so no worker is left finishing a long
// file alone; without a cache to keep them, no details are read in stage 1.
TEST_F(SearchRunTest, LoadsTheLargestFilesFirstAndReadsNoDetailsWithoutACache) {
  test::WriteFile(Dir / "a.mp3", "t=30 p=1");
  test::WriteFile(Dir / "b.mp3", "t=30 p=2 ........................");
  test::WriteFile(Dir / "c.mp3", "t=30 p=3 ....");
  test::WriteFile(Dir / "d.mp3", "t=30 p=4 ....");
  std::mutex lock;
  std::vector<std::string> order;
  Run.Decode = [&](TARObject& record, const TARDecodeSettings& settings, const std::atomic<bool>* terminate) {
    {
      const std::lock_guard guard(lock);
      order.push_back(record.FileName->filename().native());
    }
    return test::DecodeTestFile(record, settings, terminate);
  };
  std::atomic<int> detailsRead{0};
  Run.ReadDetails = [&](const std::filesystem::path&) { return ++detailsRead, TFileDetails(); };
  Request.Threads = 1;
  ASSERT_EQ(RunToEnd(), TSearchPhase::Completed);
  EXPECT_EQ(order, (std::vector<std::string>{"b.mp3", "c.mp3", "d.mp3", "a.mp3"}));
  EXPECT_EQ(detailsRead, 0);
}

TEST_F(SearchRunTest, NoFolderIsRefusedInsteadOfWalkingEverything) {
  Request.Folders.clear();
  EXPECT_EQ(RunToEnd(), TSearchPhase::Failed);
  EXPECT_FALSE(Run.FailureText().Empty());
}

TEST_F(SearchRunTest, StopDuringEitherStageEndsEveryWorker) {
  // Different bytes, so no pair is settled by the hash rule before the comparison.
  for (int i = 0; i < 6; ++i)
    test::WriteFile(Dir / ("f" + std::to_string(i) + ".mp3"), "t=30 p=1,2 #" + std::to_string(i));
  for (const int stage : {1, 2}) {
    std::atomic<bool> busy{false};
    Run.Decode = [&](TARObject& record, const TARDecodeSettings& settings,
                     const std::atomic<bool>* terminate) {
      while (stage == 1 && !*terminate)
        busy = true, std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return test::DecodeTestFile(record, settings, terminate);
    };
    Run.Compare = [&](const TCompactPeaks&, const TCompactPeaks&, const TARCompareSettings&,
                      TARCompareResult&) {
      busy = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      return 0;
    };
    ASSERT_TRUE(Run.Start(Request));
    EXPECT_FALSE(Run.Start(Request));  // a second search cannot start meanwhile
    while (!busy && Run.Running())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Run.Stop();
    Run.Wait();
    EXPECT_EQ(Run.Phase(), TSearchPhase::Aborted) << "stage " << stage;
    EXPECT_EQ(Run.Display().Status, "Search aborted.");
    EXPECT_FALSE(Run.Running());
    EXPECT_TRUE(Run.TakeGroups().empty());
  }
}

TEST_F(SearchRunTest, AStopAsTheSearchEndsLeavesAFinalStatus) {
  test::WriteFile(Dir / "a.mp3", "t=30 p=1,2");
  test::WriteFile(Dir / "b.mp3", "t=30 p=1,2 #b");
  // Stops land at every moment of a short search, its very end included; the
  // search must end either completed or aborted, each with its own text.
  for (int attempt = 0; attempt < 24; ++attempt) {
    ASSERT_TRUE(Run.Start(Request));
    std::this_thread::sleep_for(std::chrono::microseconds(attempt * 4000));
    Run.Stop();
    Run.Wait();
    const std::string status = Run.Display().Status.English();
    if (Run.Phase() == TSearchPhase::Completed) {
      EXPECT_EQ(status.rfind("Search completed in ", 0), 0u) << status;
    } else {
      EXPECT_EQ(Run.Phase(), TSearchPhase::Aborted);
      EXPECT_EQ(status, "Search aborted.");
    }
    Run.Stop();  // a stop after the end changes nothing
    EXPECT_EQ(Run.Display().Status, status);
  }
}

TEST_F(SearchRunTest, MoreThan5000FilesAskFirst) {
  for (int i = 0; i < 5001; ++i)
    test::WriteFile(Dir / ("f" + std::to_string(i) + ".mp3"), "");
  for (const bool proceed : {false, true}) {
    ASSERT_TRUE(Run.Start(Request));
    while (Run.Phase() != TSearchPhase::AwaitingLotOfFilesAnswer && Run.Running())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(Run.FileCount(), 5001);
    Run.AnswerLotOfFiles(proceed);
    Run.Wait();
    EXPECT_EQ(Run.Phase(), proceed ? TSearchPhase::Completed : TSearchPhase::Aborted);
  }
  EXPECT_EQ(Run.ListedFiles(), 5001);
}

TEST_F(SearchRunTest, DebugModeLeavesNoDebugFileAfterANormalRun) {
  test::WriteFile(Dir / "music/a.mp3", "t=30 p=1");
  Request.Folders = {Dir / "music"};
  Request.Options.DebugMode = true;
  Request.DebugFileName = Dir / kDebugFileBaseName;
  std::atomic<bool> sawEntry{false};
  Run.Decode = [&](TARObject& record, const TARDecodeSettings& settings, const std::atomic<bool>* terminate) {
    sawEntry = ReadLastDebugEntry(Request.DebugFileName) == (Dir / "music/a.mp3").string();
    return test::DecodeTestFile(record, settings, terminate);
  };
  EXPECT_EQ(RunToEnd(), TSearchPhase::Completed);
  EXPECT_TRUE(sawEntry);
  EXPECT_FALSE(std::filesystem::exists(Request.DebugFileName));
}

TEST_F(SearchRunTest, AFileReachedTwiceIsOneFileAndTheStatusSaysWhatWasPassedOver) {
  test::WriteFile(Dir / "a/song.mp3", "t=30 p=5,5,6,7");
  test::WriteFile(Dir / "b/song.mp3", "t=30 p=5,5,6,7 copy");
  ASSERT_EQ(::link((Dir / "a/song.mp3").c_str(), (Dir / "a/same file.mp3").c_str()), 0);
  std::filesystem::create_directories(Dir / "c");
  std::filesystem::create_directory_symlink(Dir / "b", Dir / "c/link to b");
  for (const bool follow : {false, true}) {
    SCOPED_TRACE(follow ? "links followed" : "links not followed");
    Request.FollowSymbolicLinks = follow;
    ASSERT_EQ(RunToEnd(), TSearchPhase::Completed);
    // The real copy stays a duplicate; the hard link and the linked folder are the same files.
    EXPECT_EQ(GroupPaths(Run.TakeGroups()),
              (std::vector<TMatchGroup>{{Dir / "a/same file.mp3", Dir / "b/song.mp3"}}));
    EXPECT_EQ(Run.ListedFiles(), 2);
    const std::string status = Run.Display().Status.English();
    EXPECT_EQ(status.rfind("Search completed in ", 0), 0u) << status;
    const std::string passedOver = follow
                                       ? " 2 paths were skipped as hard links or repeated mounts."
                                       : " 1 path was skipped as a hard link or repeated mount. 1 symbolic "
                                         "link was not followed.";
    EXPECT_EQ(status.substr(status.size() - passedOver.size()), passedOver) << status;
    EXPECT_FALSE(Run.WalkSkips().AnyError());
  }

  // A library of links alone says why nothing was found.
  Request.FollowSymbolicLinks = false;
  Request.Folders = {Dir / "c"};
  EXPECT_EQ(RunToEnd(), TSearchPhase::NoFiles);
  EXPECT_EQ(Run.Display().Status, "No audio files found. 1 symbolic link was not followed.");
}

TEST_F(SearchRunTest, FilesChangedUnderneathARunningSearchNeverStallIt) {
  const auto wav = test::EncodeFixture(
      "tone3.wav",
      {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=3", "-c:a", "pcm_s16le"});
  std::string bytes = test::ReadFile(wav);
  // A recording in progress: its data chunk runs to the end of the file.
  std::string streamed = bytes;
  streamed.replace(streamed.find("data") + 4, 4, std::string(4, '\0'));
  for (const char* name : {"plain", "deleted", "truncated", "fifo", "folder", "device", "replaced"})
    test::WriteFile(Dir / (std::string(name) + ".mp3"), bytes);
  test::WriteFile(Dir / "growing.mp3", streamed);
  test::WriteFile(Dir / "other.wav", bytes + "other");

  // Each file changes after its listing and hashing, just before it is decoded.
  std::atomic<bool> searchOver{false};
  std::thread writer;
  std::mutex writerLock;
  Run.Decode = CreateAudioObject;
  Run.ReadTags = [&](TMetaDatas& metaDatas) {
    const std::filesystem::path& file = metaDatas.FileName;
    const std::string name = file.stem().string();
    std::error_code error;
    if (name == "deleted") std::filesystem::remove(file, error);
    if (name == "truncated") std::filesystem::resize_file(file, 100, error);
    if (name == "fifo" || name == "folder" || name == "device") {
      std::filesystem::remove(file, error);
      if (name == "fifo") ::mkfifo(file.c_str(), 0600);
      if (name == "folder") std::filesystem::create_directory(file, error);
      if (name == "device") std::filesystem::create_symlink("/dev/zero", file, error);
    }
    if (name == "replaced") std::filesystem::rename(Dir / "other.wav", file, error);
    if (name == "growing") {
      const std::lock_guard lock(writerLock);
      // Appends while the file is decoded, until the search ends (64 MiB at
      // most). That the decoder reads only what was there when it opened the
      // file is shown by the decoding tests; here nothing may break or stall.
      writer = std::thread([&searchOver, file] {
        std::ofstream out(file, std::ios::binary | std::ios::app);
        const std::string block(1 << 16, '\x11');
        for (int i = 0; i < 1024 && !searchOver; ++i)
          out.write(block.data(), static_cast<std::streamsize>(block.size())).flush();
      });
    }
  };
  ASSERT_TRUE(Run.Start(Request));
  // A bound that catches a worker stuck on a file, not a measure of speed.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (Run.Running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const bool ended = !Run.Running();
  searchOver = true;
  if (!ended) Run.Stop();
  Run.Wait();
  {
    const std::lock_guard lock(writerLock);
    if (writer.joinable()) writer.join();
  }
  EXPECT_TRUE(ended) << "a worker stalled on a changed file";
  EXPECT_EQ(Run.Phase(), TSearchPhase::Completed);
  EXPECT_EQ(Run.ListedFiles(), 8);
  // Every file that is not what it was when its reading began is handed
  // over with the reason, also when what was read decoded (a replacement,
  // a file cut short or growing); the untouched one is not.
  std::map<std::string, std::string> reasons;
  for (const TFailedFile& failed : Run.FailedFiles())
    reasons[failed.FileName.stem().string()] =
        failed.Reason.English().substr(0, failed.Reason.English().find(':'));
  const std::map<std::string, std::string> expected = {
      {"deleted", "deleted during the search"},   {"fifo", "changed during the search"},
      {"folder", "deleted during the search"},    {"device", "changed during the search"},
      {"truncated", "changed during the search"}, {"replaced", "changed during the search"},
      {"growing", "changed during the search"},
  };
  EXPECT_EQ(reasons, expected);
  EXPECT_TRUE(Run.TakeGroups().empty());
}

// A file that is not what was read by the time the groups form (deleted,
// replaced, cut short, or rewritten with its size and time put back) is no
// duplicate of anything: it leaves its group, which goes when one file is
// left, and is named with the reason. Each change is made once every file
// was read (before the first pair is compared), or as the file's own
// decoding ends.
TEST_F(SearchRunTest, FilesChangedOrGoneSinceTheyWereReadLeaveTheirGroupsAndAreNamed) {
  struct TCase {
    const char* Name;
    std::function<void(const std::filesystem::path& file, const std::filesystem::path& dir)> Change;
    bool WhileDecoding;
    const char* Reason;
  };
  const auto sameSizeAndTime = [](const std::filesystem::path& file, const std::filesystem::path&) {
    const auto time = std::filesystem::last_write_time(file);
    // Past the clock tick of a file system with coarse times, so the change
    // time moves; what is tested is that it is looked at.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::string bytes = test::ReadFile(file);
    bytes[bytes.size() - 1] = bytes.back() == '7' ? '8' : '7';
    std::ofstream(file, std::ios::binary | std::ios::in)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::filesystem::last_write_time(file, time);
  };
  const TCase cases[] = {
      {"deleted", [](const auto& file, const auto&) { std::filesystem::remove(file); }, false,
       "deleted during the search"},
      {"replaced by other audio",
       [](const auto& file, const auto& dir) { std::filesystem::rename(dir / "spare.txt", file); }, false,
       "changed during the search"},
      {"truncated", [](const auto& file, const auto&) { std::filesystem::resize_file(file, 0); }, false,
       "changed during the search"},
      {"rewritten with its size and time put back", sameSizeAndTime, false, "changed during the search"},
      {"truncated as its decoding ends",
       [](const auto& file, const auto&) { std::filesystem::resize_file(file, 0); }, true,
       "changed during the search"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const test::TTempDir dir;
    Request.Folders = {dir.Path()};
    test::WriteFile(dir / "a.mp3", "t=30 p=5,5,6,7");
    test::WriteFile(dir / "b.mp3", "t=31 p=5,5,6,7");
    test::WriteFile(dir / "c.mp3", "t=32 p=5,5,6,7");
    test::WriteFile(dir / "d.mp3", "t=40 p=1,2,3,7");
    test::WriteFile(dir / "e.mp3", "t=41 p=1,2,3,7");
    test::WriteFile(dir / "spare.txt", "t=50 p=4,4,4,4");  // not listed: no audio extension
    const std::vector<std::filesystem::path> changed = {dir / "b.mp3", dir / "e.mp3"};
    std::once_flag once;
    Run.Compare = [&](const TCompactPeaks& a, const TCompactPeaks& b, const TARCompareSettings& settings,
                      TARCompareResult& result) {
      if (!c.WhileDecoding)
        std::call_once(once, [&] {
          for (const auto& file : changed) {
            c.Change(file, dir.Path());
            // Each replacement uses a spare of its own.
            test::WriteFile(dir / "spare.txt", "t=50 p=4,4,4,4");
          }
        });
      return test::CompareEqualPeaks(a, b, settings, result);
    };
    Run.Decode = [&](TARObject& record, const TARDecodeSettings& settings, const std::atomic<bool>* stop) {
      const int32_t code = test::DecodeTestFile(record, settings, stop);
      if (c.WhileDecoding && std::find(changed.begin(), changed.end(), *record.FileName) != changed.end())
        c.Change(*record.FileName, dir.Path());
      return code;
    };
    ASSERT_EQ(RunToEnd(), TSearchPhase::Completed);
    EXPECT_EQ(GroupPaths(Run.TakeGroups()), (std::vector<TMatchGroup>{{dir / "a.mp3", dir / "c.mp3"}}));
    EXPECT_EQ(Run.FailedFiles(), (TFailedFiles{{dir / "b.mp3", c.Reason}, {dir / "e.mp3", c.Reason}}));
  }
}

TEST_F(SearchRunTest, RemembersNonDuplicatesAcrossSearchesEvenRenamedAndForgetsThemOnRequest) {
  test::WriteFile(Dir / "a.mp3", "t=30 p=5,5,6,7");
  test::WriteFile(Dir / "b.mp3", "t=31 p=5,5,6,7");
  test::WriteFile(Dir / "c.mp3", "t=32 p=5,5,6,7");
  ASSERT_EQ(RunToEnd(), TSearchPhase::Completed);
  ASSERT_EQ(Run.TakeGroups().size(), 1u);

  // "c is no duplicate of the other files": its pairs with a and b, kept in
  // the settings folder between the searches.
  TNonDuplicates said;
  said.Add(IdentityOf(Dir / "c.mp3"), IdentityOf(Dir / "a.mp3"));
  said.Add(IdentityOf(Dir / "c.mp3"), IdentityOf(Dir / "b.mp3"));
  const auto storeFile = Dir / "settings/non-duplicates.txt";
  std::filesystem::create_directories(storeFile.parent_path());
  std::string message;
  ASSERT_TRUE(SaveNonDuplicates(said, storeFile, message)) << message;
  std::filesystem::rename(Dir / "c.mp3", Dir / "c renamed.mp3");

  const auto searchWithStore = [&] {
    TText notice;
    Request.NonDuplicates = std::make_shared<const TNonDuplicates>(LoadNonDuplicates(storeFile, notice));
    EXPECT_EQ(notice, "");
    EXPECT_EQ(RunToEnd(), TSearchPhase::Completed);
    return GroupPaths(Run.TakeGroups());
  };
  EXPECT_EQ(searchWithStore(), (std::vector<TMatchGroup>{{Dir / "a.mp3", Dir / "b.mp3"}}));

  TText loadNotice;
  TNonDuplicates forgotten = LoadNonDuplicates(storeFile, loadNotice);
  forgotten.Clear();
  ASSERT_TRUE(SaveNonDuplicates(forgotten, storeFile, message)) << message;
  EXPECT_EQ(searchWithStore(),
            (std::vector<TMatchGroup>{{Dir / "a.mp3", Dir / "b.mp3", Dir / "c renamed.mp3"}}));
}

TEST_F(SearchRunTest, GroupedFilesKeepTheirAcousticFingerprints) {
  // The stand-in decoder's peaks serve as the acoustic fingerprint too.
  Run.Decode = [](TARObject& record, const TARDecodeSettings& settings, const std::atomic<bool>* stop) {
    const int32_t result = test::DecodeTestFile(record, settings, stop);
    for (const TFFTFrameStat& peak : record.FFTFrameStatsObject->FFTFrameStats)
      record.AcousticFingerprint.push_back(static_cast<uint32_t>(peak.PeakFreq));
    return result;
  };
  test::WriteFile(Dir / "a.mp3", "t=30 p=5,5,6,7");
  test::WriteFile(Dir / "b.mp3", "t=30 p=5,5,6,7 ");
  test::WriteFile(Dir / "single.mp3", "t=30 p=9,9");
  ASSERT_EQ(RunToEnd(), TSearchPhase::Completed);
  const auto groups = Run.TakeGroups();
  ASSERT_EQ(groups.size(), 1u);
  for (const TMatchMember& member : groups[0].Members) {
    ASSERT_NE(member.AcousticFingerprint, nullptr);
    EXPECT_EQ(*member.AcousticFingerprint, (std::vector<uint32_t>{5, 5, 6, 7}));
  }
}

}  // namespace
}  // namespace sonalyne
