// Searches through the fingerprint cache: what is reused, what is decoded
// again, and that a cache in any state gives the groups a search without one
// gives.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/database/database.h"
#include "search/fingerprint/audio_decoder.h"
#include "search/run/search_run.h"
#include "search/run/search_stand_ins.h"
#include "search/text/match_reason_text.h"
#include "support/audio_fixtures.h"
#include "support/bounded_run.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

// What a search gave: its groups in a form that compares in one step (path,
// rule and similarity of every member, in order).
struct TOutcome {
  TSearchPhase Phase = TSearchPhase::Idle;
  std::vector<std::string> Groups;
  // Raw keeps the groups themselves so a test can look at members' details and reasons. Decoded
  // counts calls of the decode step, Cached is the run's CachedFiles, and Status is the English
  // text of its display status.
  std::vector<TDuplicateGroup> Raw;
  int Decoded = 0;
  int64_t Cached = 0;
  std::string Status;
};

// Builds that one-step form, with a "group" line opening each group's member lines.
std::vector<std::string> Summary(const std::vector<TDuplicateGroup>& groups) {
  std::vector<std::string> lines;
  for (const TDuplicateGroup& group : groups) {
    lines.push_back("group");
    for (const TMatchMember& member : group.Members)
      lines.push_back(member.FileName.native() + " " + MatchRuleName(member.Reason.Rule) + " " +
                      SimilarityText(member.Reason));
  }
  return lines;
}

// Counts the cache rows of one path and returns -1 when the query cannot be prepared or stepped,
// so a failure is told apart from a count of 0; the path is bound as a blob of its native bytes,
// the form the rows are matched by.
int64_t RowsFor(const std::filesystem::path& cache, const std::filesystem::path& file) {
  TDatabaseError error = TDatabaseError::None;
  TDatabase database = TDatabase::Open(cache, true, 1000, error);
  TStatement count = database.Prepare("SELECT count(*) FROM fingerprints WHERE path = ?1", error);
  if (!count.Valid()) return -1;
  count.BindBlob(1, {reinterpret_cast<const uint8_t*>(file.c_str()), file.native().size()});
  return count.Step() ? count.ColumnInt(0) : -1;
}

// Public: the table of changes below works on the fixture through lambdas.
class SearchCacheTest : public ::testing::Test {
 public:
  void SetUp() override { Reset(); }

  // A fresh library of seven files, an empty cache and the default request.
  void Reset() {
    // Both trees are removed first because the table-driven tests call Reset again for every case.
    Music = Dir / "music";
    Cache = Dir / "cache" / "cache.sqlite";
    test::RemoveTree(Music);
    test::RemoveTree(Cache.parent_path());
    Request = TSearchRequest();
    // The seven contents are built for three pairs: equal peaks half a second apart in playtime,
    // two identical copies, and tags equal up to case with different peaks. other.mp3 shares
    // song.mp3's playtime but not its peaks.
    test::WriteFile(Music / "a/song.mp3", "t=30 p=5,5,6,7");
    test::WriteFile(Music / "b/song.flac", "t=30.5 p=5,5,6,7");
    test::WriteFile(Music / "c/copy.mp3", "t=99 p=1");
    test::WriteFile(Music / "c/copy2.mp3", "t=99 p=1");
    test::WriteFile(Music / "d/other.mp3", "t=30 p=9,9,9,9");
    test::WriteFile(Music / "e/x.mp3", "t=50 p=1 artist=Abc Band title=Song One");
    test::WriteFile(Music / "e/y.mp3", "t=200 p=2 artist=ABC BAND title=song one");
    Request.Folders = {Music};
    Request.Extensions = {".MP3", ".FLAC"};
    Request.Options.MinimumPlaytime = 10;
    Request.Threads = 2;
    Request.CacheFile = Cache;
  }

  // One search of the request as it stands, with the stand-in steps unless
  // the test gives its own decoder.
  TOutcome Search(TDecodeFunction decode = test::DecodeTestFile) {
    std::atomic<int> decoded{0};
    TSearchRun run;
    // Wraps the given decoder and counts each decode the search asks for, so Decoded is the number
    // of files the cache did not serve.
    run.Decode = [&](TARObject& record, const TARDecodeSettings& settings, const std::atomic<bool>* stop) {
      ++decoded;
      return decode(record, settings, stop);
    };
    run.Compare = test::CompareEqualPeaks;
    run.ReadTags = test::ReadTestTags;
    EXPECT_TRUE(run.Start(Request));
    run.Wait();
    TOutcome outcome;
    outcome.Phase = run.Phase();
    outcome.Raw = run.TakeGroups();
    outcome.Groups = Summary(outcome.Raw);
    outcome.Decoded = decoded;
    outcome.Cached = run.CachedFiles();
    outcome.Status = run.Display().Status.English();
    return outcome;
  }

  // Runs the same request without a cache and puts CacheFile back, giving the reference groups of
  // the files as they stand now.
  std::vector<std::string> WithoutCache() {
    const auto kept = Request.CacheFile;
    Request.CacheFile.clear();
    TOutcome outcome = Search();
    Request.CacheFile = kept;
    EXPECT_EQ(outcome.Phase, TSearchPhase::Completed);
    return outcome.Groups;
  }

  test::TTempDir Dir;
  std::filesystem::path Music;
  std::filesystem::path Cache;
  TSearchRequest Request;
};

// A cold search decodes all seven files and its status says nothing of the cache; a warm one
// decodes none and reports seven files from the cache. Both must give the reference groups.
TEST_F(SearchCacheTest, ASecondSearchDecodesNothingAndGivesTheSameGroups) {
  const std::vector<std::string> plain = WithoutCache();
  ASSERT_EQ(plain.size(), 9u);  // three pairs, each after its "group" line

  const TOutcome cold = Search();
  EXPECT_EQ(cold.Decoded, 7);
  EXPECT_EQ(cold.Cached, 0);
  EXPECT_EQ(cold.Status.find("cache"), std::string::npos) << cold.Status;
  EXPECT_EQ(cold.Groups, plain);

  const TOutcome warm = Search();
  EXPECT_EQ(warm.Phase, TSearchPhase::Completed);
  EXPECT_EQ(warm.Decoded, 0);
  EXPECT_EQ(warm.Cached, 7);
  EXPECT_NE(warm.Status.find(" 7 files came from the cache."), std::string::npos) << warm.Status;
  EXPECT_EQ(warm.Groups, plain);
  // The list's details come with the groups, from the cache as they were read.
  ASSERT_EQ(warm.Raw.size(), cold.Raw.size());
  // Members are paired by position across the cold and warm results, which relies on both giving
  // the same group order, as the Groups check above shows.
  for (size_t g = 0; g < warm.Raw.size(); ++g) {
    for (size_t m = 0; m < warm.Raw[g].Members.size(); ++m) {
      const TFileDetails& fresh = cold.Raw[g].Members[m].Details;
      const TFileDetails& kept = warm.Raw[g].Members[m].Details;
      EXPECT_EQ(kept.FileName, warm.Raw[g].Members[m].FileName);
      EXPECT_EQ(kept.FileName, fresh.FileName);
      EXPECT_EQ(kept.FileSize, fresh.FileSize);
      EXPECT_GT(kept.FileSize, 0);
      EXPECT_EQ(kept.Format, fresh.Format);
      EXPECT_EQ(kept.PlayTime, fresh.PlayTime);
    }
  }
}

// Each case starts from a fresh library and a cold search, then makes one change. File changes
// cost one decode. Options that change fingerprints (FFT size, silence trimming, an acoustic
// fingerprint now wanted) cost all seven. Compare-only options and fewer folders cost none.
TEST_F(SearchCacheTest, OnlyChangesThatAlterTheFingerprintsDecodeAgain) {
  struct TCase {
    const char* Name;
    std::function<void(SearchCacheTest&)> Change;
    int Decoded;
  };
  // The cases take the fixture as a parameter; fresh is this fixture, so Reset before each case
  // gives every case the same start.
  SearchCacheTest& fresh = *this;
  // Moves the modification time two seconds ahead without changing the bytes.
  const auto touch = [](const std::filesystem::path& file) {
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
  };
  const TCase cases[] = {
      {"a touched file", [&](SearchCacheTest& t) { touch(t.Music / "a/song.mp3"); }, 1},
      {"a file of another size with the old time",
       [](SearchCacheTest& t) {
         const auto file = t.Music / "d/other.mp3";
         const auto time = std::filesystem::last_write_time(file);
         test::WriteFile(file, "t=30 p=9,9,9,9,9");
         std::filesystem::last_write_time(file, time);
       },
       1},
      {"a file replaced by another one (new inode)",
       [](SearchCacheTest& t) {
         // The same bytes and time are written to a new file that is renamed over the old one, so
         // only the file's identity changes.
         const auto file = t.Music / "b/song.flac";
         const auto time = std::filesystem::last_write_time(file);
         test::WriteFile(t.Music / "b/new", test::ReadFile(file));
         std::filesystem::rename(t.Music / "b/new", file);
         std::filesystem::last_write_time(file, time);
       },
       1},
      {"a file rewritten with its size and time put back",
       [](SearchCacheTest& t) {
         // The file is overwritten in place, since opening with std::ios::in does not truncate it,
         // with 14 bytes of the same length and one peak changed, then the time is put back; only
         // the change time can show the rewrite.
         const auto file = t.Music / "a/song.mp3";
         const auto time = std::filesystem::last_write_time(file);
         // Past the clock tick of a file system with coarse times, so the
         // change time moves; what is tested is that it is looked at.
         std::this_thread::sleep_for(std::chrono::milliseconds(20));
         std::ofstream(file, std::ios::binary | std::ios::in).write("t=30 p=5,5,6,8", 14);
         std::filesystem::last_write_time(file, time);
       },
       1},
      {"another FFT size", [](SearchCacheTest& t) { t.Request.Options.FFTSize = 512; }, 7},
      {"silence trimming", [](SearchCacheTest& t) { t.Request.Options.TrimSilence = true; }, 7},
      {"the acoustic fingerprint newly wanted",
       [](SearchCacheTest& t) { t.Request.Options.AcousticMatch = true; }, 7},
      {"a tolerance and the playtime limit",
       [](SearchCacheTest& t) {
         // The test expects no decode, so tolerance and the playtime limit are not among what a
         // row depends on; likewise the rows of folder c stay usable when only c is searched.
         t.Request.Options.DifferenceTolerance = 0.1;
         t.Request.Options.PlaytimeLimit = false;
       },
       0},
      {"fewer folders", [](SearchCacheTest& t) { t.Request.Folders = {t.Music / "c"}; }, 0},
  };
  for (const TCase& c : cases) {
    fresh.Reset();
    // Acoustic matching is off for the first search so that turning it on is a change.
    fresh.Request.Options.AcousticMatch = false;
    ASSERT_EQ(fresh.Search().Decoded, 7) << c.Name;
    c.Change(fresh);
    // The reference is taken after the change, so it and the cached search see the same files and
    // options.
    const std::vector<std::string> plain = fresh.WithoutCache();
    const TOutcome outcome = fresh.Search();
    EXPECT_EQ(outcome.Decoded, c.Decoded) << c.Name;
    EXPECT_EQ(outcome.Groups, plain) << c.Name;
  }
}

// The first search has copy.mp3 without its twin. The second adds copy3 with the same content and
// decodes only it. The third decodes nothing yet still joins the pair by SameContent, so the hash
// made in the second search was kept.
TEST_F(SearchCacheTest, AHashTheLastSearchDidNotNeedIsMadeWhenASearchNeedsIt) {
  std::filesystem::remove(Music / "c/copy2.mp3");
  ASSERT_EQ(Search().Decoded, 6);
  test::WriteFile(Music / "z/copy3.mp3", "t=99 p=1");
  const TOutcome second = Search();
  EXPECT_EQ(second.Decoded, 1);
  EXPECT_EQ(second.Groups, WithoutCache());
  // Hashed now and kept: the pair joins by its content from the cache alone.
  const TOutcome third = Search();
  EXPECT_EQ(third.Decoded, 0);
  EXPECT_EQ(third.Groups, WithoutCache());
  // The test takes the second group to be the copy pair and its second member to be the one joined
  // by content.
  ASSERT_EQ(third.Raw.size(), 3u);
  EXPECT_EQ(third.Raw[1].Members[1].Reason.Rule, TMatchRule::SameContent);
}

// Each case damages a working cache, and the search must still complete with the reference groups.
// When the cache is set aside, it gets a name starting cache.sqlite.damaged- and the status
// reports damage. An empty file or a missing table is neither set aside nor reported.
TEST_F(SearchCacheTest, ADamagedCacheIsSetAsideAndTheSearchStillCompletes) {
  const std::vector<std::string> plain = WithoutCache();
  struct TCase {
    const char* Name;
    std::function<void(const std::filesystem::path&)> Damage;
    bool SetAside;
  };
  // Noise of 20000 bytes overwrites the whole file, and the truncated case keeps only its first
  // 4096 bytes; both are set aside, as is a fingerprints table rebuilt with a single column.
  const TCase cases[] = {
      {"random bytes",
       [](const std::filesystem::path& cache) {
         std::string noise;
         for (int i = 0; i < 20000; ++i)
           noise.push_back(static_cast<char>((i * 7919 + i / 3) & 0xff));
         test::WriteFile(cache, noise);
       },
       true},
      {"a truncated file",
       [](const std::filesystem::path& cache) { std::filesystem::resize_file(cache, 4096); }, true},
      {"a zero-length file",
       [](const std::filesystem::path& cache) { std::filesystem::resize_file(cache, 0); }, false},
      {"the table missing",
       [](const std::filesystem::path& cache) {
         TDatabaseError error = TDatabaseError::None;
         TDatabase database = TDatabase::Open(cache, false, 1000, error);
         ASSERT_EQ(database.Execute("DROP TABLE fingerprints"), TDatabaseError::None);
       },
       false},
      {"a table of another layout",
       [](const std::filesystem::path& cache) {
         TDatabaseError error = TDatabaseError::None;
         TDatabase database = TDatabase::Open(cache, false, 1000, error);
         ASSERT_EQ(database.Execute("DROP TABLE fingerprints; CREATE TABLE fingerprints(path TEXT)"),
                   TDatabaseError::None);
       },
       true},
  };
  for (const TCase& c : cases) {
    // Each case starts with no cache and fills one by a full decode of the seven files.
    test::RemoveTree(Cache.parent_path());
    ASSERT_EQ(Search().Decoded, 7) << c.Name;
    c.Damage(Cache);
    const TOutcome damaged = Search();
    EXPECT_EQ(damaged.Phase, TSearchPhase::Completed) << c.Name;
    EXPECT_EQ(damaged.Groups, plain) << c.Name;
    // rfind at position 0 is a starts-with test on the file name.
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Cache.parent_path()))
      setAside += entry.path().filename().native().rfind("cache.sqlite.damaged-", 0) == 0;
    EXPECT_EQ(setAside, c.SetAside ? 1 : 0) << c.Name;
    EXPECT_EQ(damaged.Status.find("The fingerprint cache was damaged") != std::string::npos, c.SetAside)
        << c.Name << ": " << damaged.Status;
    // The new cache works at once.
    const TOutcome after = Search();
    EXPECT_EQ(after.Decoded, 0) << c.Name;
    EXPECT_EQ(after.Groups, plain) << c.Name;
  }
}

// A row whose values no decoding gives (damage, or a row written by some
// other program) is decoded again, never trusted.
TEST_F(SearchCacheTest, ARowWithImpossibleValuesIsDecodedAgain) {
  const std::vector<std::string> plain = WithoutCache();
  const std::string longText(5000, 'x');
  // Each change sets one column of song.mp3's row to a value no decode gives. The search must
  // decode that file again, give the reference groups and replace the row, so the next search
  // decodes nothing.
  const std::pair<const char*, std::string> cases[] = {
      {"an infinite playtime", "play_time = 9e999"},
      {"a negative playtime", "play_time = -1"},
      {"more peaks than the playtime holds", "play_time = 0.001"},
      {"a frame count that is not the peak count", "data_length = data_length + 1"},
      {"no source sample rate", "sample_rate = 0"},
      {"a sample rate beyond any stream", "sample_rate = 99000000"},
      {"a peak rate of nothing", "loaded_sample_rate = 0"},
      {"an FFT size that is none", "data_frame_size = 100"},
      {"an infinite playtime among the details", "has_details = 1, details_play_time = 9e999"},
      {"a title longer than a search keeps", "title = '" + longText + "'"},
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    test::RemoveTree(Cache.parent_path());
    ASSERT_EQ(Search().Decoded, 7);
    {
      TDatabaseError error = TDatabaseError::None;
      TDatabase database = TDatabase::Open(Cache, false, 1000, error);
      // Paths are stored as blobs, and in SQLite a text never equals a blob, so the path is cast
      // to BLOB to find song.mp3's row.
      ASSERT_EQ(database.Execute("UPDATE fingerprints SET " + change + " WHERE path = CAST('" +
                                 (Music / "a/song.mp3").native() + "' AS BLOB)"),
                TDatabaseError::None);
    }
    const TOutcome outcome = Search();
    EXPECT_EQ(outcome.Decoded, 1);
    EXPECT_EQ(outcome.Groups, plain);
    // The row was replaced by a sound one.
    EXPECT_EQ(Search().Decoded, 0);
  }
}

// Rows are written while the search runs, a few at a time, so a search that
// is killed keeps what it did up to a moment before.
TEST_F(SearchCacheTest, RowsAreWrittenWhileTheSearchRuns) {
  // With one thread the decodes run one after another, so the seventh call is the last and all the
  // others came before it.
  Request.Threads = 1;
  std::atomic<int> decodes{0};
  bool seenBeforeTheEnd = false;
  const TOutcome outcome =
      Search([&](TARObject& record, const TARDecodeSettings& settings, const std::atomic<bool>* stop) {
        // On the last decode this polls the cache every 20 ms over its own connection until a row
        // shows, so rows must be written while the search runs, not only at its end.
        if (++decodes == 7) {
          // The last file: the rows of the files before it must be there. A
          // bound on the wait, not a measure of speed.
          const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
          while (!seenBeforeTheEnd && std::chrono::steady_clock::now() < deadline) {
            TDatabaseError error = TDatabaseError::None;
            TDatabase database = TDatabase::Open(Cache, true, 1000, error);
            seenBeforeTheEnd = database.QueryInt("SELECT count(*) FROM fingerprints", error).value_or(0) > 0;
            if (!seenBeforeTheEnd) std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
        }
        return test::DecodeTestFile(record, settings, stop);
      });
  EXPECT_EQ(outcome.Phase, TSearchPhase::Completed);
  EXPECT_TRUE(seenBeforeTheEnd);
}

// A write that fails (here: the table went away under the writer) ends the
// writing for that search, which says so once and goes on.
TEST_F(SearchCacheTest, AWriteThatFailsIsSaidOnceAndTheSearchGoesOn) {
  // Two new files make the search write rows. call_once drops the fingerprints table on the first
  // decode only, although two threads decode.
  const std::vector<std::string> plain = WithoutCache();
  ASSERT_EQ(Search().Decoded, 7);
  test::WriteFile(Music / "f/new.mp3", "t=40 p=3,3");
  test::WriteFile(Music / "f/new2.mp3", "t=41 p=4,4");
  std::once_flag dropped;
  const TOutcome outcome =
      Search([&](TARObject& record, const TARDecodeSettings& settings, const std::atomic<bool>* stop) {
        std::call_once(dropped, [&] {
          TDatabaseError error = TDatabaseError::None;
          TDatabase database = TDatabase::Open(Cache, false, 1000, error);
          EXPECT_EQ(database.Execute("DROP TABLE fingerprints"), TDatabaseError::None);
        });
        return test::DecodeTestFile(record, settings, stop);
      });
  EXPECT_EQ(outcome.Phase, TSearchPhase::Completed);
  EXPECT_EQ(outcome.Groups, WithoutCache());
  const std::string notice = "The fingerprint cache could not be written.";
  // The notice must appear once: searching again from just past the first hit finds nothing.
  const size_t at = outcome.Status.find(notice);
  EXPECT_NE(at, std::string::npos) << outcome.Status;
  EXPECT_EQ(outcome.Status.find(notice, at + 1), std::string::npos) << outcome.Status;
}

// The cache path lies under a plain file, so its folder cannot be made. Both searches decode all
// seven files, so the first kept nothing, and both give the reference groups.
TEST_F(SearchCacheTest, ACacheThatCannotBeWrittenNeverStopsASearch) {
  const std::vector<std::string> plain = WithoutCache();
  // Its folder cannot be made: no cache at all.
  test::WriteFile(Dir / "blocked", "a file where the folder should be");
  Request.CacheFile = Dir / "blocked" / "cache.sqlite";
  for (int i = 0; i < 2; ++i) {
    const TOutcome outcome = Search();
    EXPECT_EQ(outcome.Phase, TSearchPhase::Completed);
    EXPECT_EQ(outcome.Decoded, 7);
    EXPECT_EQ(outcome.Groups, plain);
  }

  // A cache in a folder that became read-only is still read, and the search
  // says that what it found is not kept. (The superuser writes anyway, so
  // this half runs without that power.)
  Request.CacheFile = Cache;
  ASSERT_EQ(Search().Decoded, 7);
  test::WriteFile(Music / "f/new.mp3", "t=40 p=3,3");
  std::filesystem::permissions(Cache.parent_path(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  std::filesystem::permissions(Cache, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  {
    // Within this scope the process has no root powers, and creating a probe file must fail, which
    // shows the folder really is not writable.
    const test::TWithoutRootPowers asAnyone;
    ASSERT_LT(::open((Cache.parent_path() / "probe").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644), 0);
    for (int i = 0; i < 2; ++i) {
      const TOutcome outcome = Search();
      EXPECT_EQ(outcome.Phase, TSearchPhase::Completed);
      EXPECT_EQ(outcome.Groups, WithoutCache());
      // The new file cannot be kept, the others come from the cache.
      EXPECT_EQ(outcome.Decoded, 1);
      EXPECT_NE(outcome.Status.find("The fingerprint cache cannot be written: it was read, but this search's "
                                    "results were not kept."),
                std::string::npos)
          << outcome.Status;
    }
  }
  // Only the folder gets its owner rights back; the cache file keeps its owner write removed.
  std::filesystem::permissions(Cache.parent_path(), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
}

// Twenty more files give both searches rows to write into the shared cache. Each search must give
// the groups of a search without a cache, and afterwards the cache holds every file.
TEST_F(SearchCacheTest, TwoSearchesAtOnceShareOneCache) {
  const std::vector<std::string> plain = WithoutCache();
  for (int i = 0; i < 20; ++i)
    test::WriteFile(Music / "many" / (std::to_string(i) + ".mp3"), "t=" + std::to_string(20 + i) + " p=4,4");
  std::vector<std::string> expected = WithoutCache();
  TOutcome first;
  TOutcome second;
  std::thread other([&] { second = Search(); });
  first = Search();
  other.join();
  for (const TOutcome* outcome : {&first, &second}) {
    EXPECT_EQ(outcome->Phase, TSearchPhase::Completed);
    EXPECT_EQ(outcome->Groups, expected);
  }
  const TOutcome after = Search();
  EXPECT_EQ(after.Decoded, 0);
  EXPECT_EQ(after.Groups, expected);
}

// Two files lose their files on disk, other.mp3 in folder d and x.mp3 in folder e; their rows stay
// until a completed search removes them.
TEST_F(SearchCacheTest, RowsOfRemovedFilesGoOnlyAfterACompletedSearch) {
  ASSERT_EQ(Search().Decoded, 7);
  const auto removed = Music / "d/other.mp3";
  const auto elsewhere = Music / "e/x.mp3";
  std::filesystem::remove(removed);
  std::filesystem::remove(elsewhere);
  ASSERT_EQ(RowsFor(Cache, removed), 1);

  // A stopped search removes nothing.
  test::WriteFile(Music / "d/new.mp3", "t=40 p=3,3");
  {
    TSearchRun run;
    std::atomic<bool> decoding{false};
    // Only new.mp3 lacks a row, so this decode is called for it. It waits until Stop sets the
    // flag, then fails.
    run.Decode = [&](TARObject&, const TARDecodeSettings&, const std::atomic<bool>* stop) {
      decoding = true;
      while (!stop->load())
        std::this_thread::yield();
      return kDecodeError;
    };
    run.Compare = test::CompareEqualPeaks;
    ASSERT_TRUE(run.Start(Request));
    // Stop comes only once a decode is under way, so the run is aborted while decoding.
    while (!decoding)
      std::this_thread::yield();
    run.Stop();
    run.Wait();
    EXPECT_EQ(run.Phase(), TSearchPhase::Aborted);
  }
  EXPECT_EQ(RowsFor(Cache, removed), 1);
  EXPECT_EQ(RowsFor(Cache, Music / "d/new.mp3"), 0) << "a stopped decode is not kept";

  // A completed search of folder d removes the row of its missing file and
  // keeps that of a file missing from a folder it did not search.
  Request.Folders = {Music / "d"};
  EXPECT_EQ(Search().Phase, TSearchPhase::Completed);
  EXPECT_EQ(RowsFor(Cache, removed), 0);
  // new.mp3 is decoded and kept this time, since the stopped search stored nothing of it.
  EXPECT_EQ(RowsFor(Cache, Music / "d/new.mp3"), 1);
  EXPECT_EQ(RowsFor(Cache, elsewhere), 1);
}

// The real decoder and comparison: peaks, acoustic fingerprints and details
// survive the cache exactly, so the groups and their reasons are the same.
TEST_F(SearchCacheTest, RealAudioGivesTheSameGroupsAndReasonsFromTheCache) {
  // Builds a fixture from TuneInput(0, 20) plus the given codec arguments; other.flac comes from
  // TuneInput(1, 20).
  const auto tune = [](const std::string& name, std::vector<std::string> codec) {
    std::vector<std::string> args = test::TuneInput(0, 20);
    args.insert(args.end(), codec.begin(), codec.end());
    return test::EncodeFixture("acoustic-" + name, args);
  };
  test::RemoveTree(Music);
  std::filesystem::create_directories(Music / "x");
  // Four files: the same flac twice, once as a byte copy in x, the same tune as a 128k MP3, and a
  // different tune.
  std::filesystem::copy_file(tune("tune.flac", {}), Music / "tune.flac");
  std::filesystem::copy_file(tune("tune.flac", {}), Music / "x/same bytes.flac");
  std::filesystem::copy_file(tune("tune.mp3", {"-c:a", "libmp3lame", "-b:a", "128k"}), Music / "tune.mp3");
  std::filesystem::copy_file(test::EncodeFixture("acoustic-other-tune.flac", test::TuneInput(1, 20)),
                             Music / "other.flac");
  Request.Options.AcousticMatch = true;

  // Uses the real decoder CreateAudioObject and counts its calls, leaving Compare and ReadTags as
  // the run sets them.
  const auto searchReal = [&] {
    std::atomic<int> decoded{0};
    TSearchRun run;
    run.Decode = [&](TARObject& record, const TARDecodeSettings& settings, const std::atomic<bool>* stop) {
      ++decoded;
      return CreateAudioObject(record, settings, stop);
    };
    EXPECT_TRUE(run.Start(Request));
    run.Wait();
    EXPECT_EQ(run.Phase(), TSearchPhase::Completed);
    return std::make_pair(Summary(run.TakeGroups()), decoded.load());
  };
  Request.CacheFile.clear();
  const auto plain = searchReal();
  ASSERT_FALSE(plain.first.empty());
  Request.CacheFile = Cache;
  const auto cold = searchReal();
  const auto warm = searchReal();
  // The cold search decodes all four files and the warm one none, and both give the groups of the
  // search without a cache.
  EXPECT_EQ(cold.second, 4);
  EXPECT_EQ(warm.second, 0);
  EXPECT_EQ(cold.first, plain.first);
  EXPECT_EQ(warm.first, plain.first);
}

}  // namespace
}  // namespace sonalyne
