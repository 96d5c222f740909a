// The pair memory: a search after another of the same compare settings
// compares only the pairs with a new, changed or newly searched file and
// takes the rest from the memory, with groups, reasons and order exactly
// those of a search without the cache, whatever changed in between.
#include "search/cache/pair_memory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/database/database.h"
#include "search/run/search_run.h"
#include "search/run/search_stand_ins.h"
#include "search/text/match_reason_text.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

// Compares counts the calls that reach the Compare step; Remembered and Visited are the run's own
// RememberedPairs and ComparedPairs counts.
struct TOutcome {
  TSearchPhase Phase = TSearchPhase::Idle;
  std::vector<std::string> Groups;  // every member's path, rule and similarity, in order
  int Compares = 0;
  int64_t Remembered = 0;
  int64_t Visited = 0;
};

class PairMemoryTest : public ::testing::Test {
 public:
  // Every search looks in Music with two threads and acoustic matching off, so the counted peak
  // compare is the only comparison made; MinimumPlaytime 10 lies above the 9 among Content's
  // playtimes and below all the others.
  void SetUp() override {
    Music = Dir / "music";
    Cache = Dir / "cache" / "cache.sqlite";
    Request.Folders = {Music};
    Request.Extensions = {".MP3"};
    Request.Options.MinimumPlaytime = 10;
    Request.Options.AcousticMatch = false;
    Request.Threads = 2;
    Request.CacheFile = Cache;
  }

  // Works on a copy of Request, so withCache false clears only that copy's CacheFile; during runs
  // on this thread between Start and Wait, which lets a test stop the run partway.
  TOutcome Search(bool withCache = true, std::function<void(TSearchRun&)> during = nullptr) {
    TSearchRequest request = Request;
    if (!withCache) request.CacheFile.clear();
    std::atomic<int> compares{0};
    TSearchRun run;
    run.Decode = test::DecodeTestFile;
    run.ReadTags = test::ReadTestTags;
    run.Compare = [&](const TCompactPeaks& a, const TCompactPeaks& b, const TARCompareSettings& settings,
                      TARCompareResult& result) {
      ++compares;
      if (CompareDelay.count() > 0) std::this_thread::sleep_for(CompareDelay);
      return test::CompareEqualPeaks(a, b, settings, result);
    };
    EXPECT_TRUE(run.Start(request));
    if (during) during(run);
    run.Wait();
    TOutcome outcome;
    outcome.Phase = run.Phase();
    // TakeGroups gives the groups in the run's order, and that order is part of what a cached
    // search must reproduce.
    for (const TDuplicateGroup& group : run.TakeGroups()) {
      outcome.Groups.push_back("group");
      for (const TMatchMember& member : group.Members)
        outcome.Groups.push_back(member.FileName.native() + " " + MatchRuleName(member.Reason.Rule) + " " +
                                 SimilarityText(member.Reason));
    }
    outcome.Compares = compares;
    outcome.Remembered = run.RememberedPairs();
    outcome.Visited = run.ComparedPairs();
    return outcome;
  }

  // A test file: its playtime, its peaks (equal peaks match) and maybe tags.
  static std::string Content(std::mt19937& random) {
    // Seven playtimes, including close ones such as 30 and 30.5; the peaks are one of 4 values
    // then one of 3, so there are only twelve peak lists and many files share one.
    const char* playtimes[] = {"30", "30.5", "31", "33.5", "60", "61", "9"};
    std::string text = "t=" + std::string(playtimes[random() % 7]) + " p=" + std::to_string(random() % 4) +
                       "," + std::to_string(random() % 3);
    // About one file in six gets tags with the artist fixed and one of three titles, so some
    // untagged-by-peak files share both artist and title.
    if (random() % 6 == 0) text += " artist=Band title=Song " + std::to_string(random() % 3);
    return text;
  }

  test::TTempDir Dir;
  std::filesystem::path Music;
  std::filesystem::path Cache;
  TSearchRequest Request;
  // Zero unless a test needs a search to stay in its compare phase long enough to be stopped.
  std::chrono::milliseconds CompareDelay{0};
};

// The fixed seed 31 makes every run repeat. Each round a search without the cache gives the
// reference, the cached search must give its groups with no more compares or visited pairs, and a
// search right after it must compare nothing.
TEST_F(PairMemoryTest, RandomChangesBetweenSearchesGiveTheGroupsOfAFullCompare) {
  std::mt19937 random(31);
  std::vector<std::filesystem::path> files;
  const auto newFile = [&] {
    // Files go into four folders d0 to d3 and are named by their index in files, which only grows,
    // so a name is never reused even after a removal.
    const auto file =
        Music / ("d" + std::to_string(random() % 4)) / ("f" + std::to_string(files.size()) + ".mp3");
    test::WriteFile(file, Content(random));
    files.push_back(file);
  };
  for (int i = 0; i < 40; ++i)
    newFile();
  // The first cached search has no memory yet, so nothing is remembered and every pair is
  // compared.
  const TOutcome first = Search();
  ASSERT_EQ(first.Phase, TSearchPhase::Completed);
  EXPECT_EQ(first.Remembered, 0);
  EXPECT_GT(first.Compares, 0);

  int partial = 0;
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Zero to three edits a round; a round with none checks that an unchanged library compares
    // nothing.
    const int edits = static_cast<int>(random() % 4);
    for (int edit = 0; edit < edits; ++edit) {
      // A reference into files, so the move case updates the entry in place; removed files stay
      // listed, and the cases that need the file check that it exists.
      auto& file = files[random() % files.size()];
      switch (random() % 7) {
        case 0:
          newFile();
          break;
        case 1:
          std::filesystem::remove(file);
          break;
        // The modification time is kept and spaces are added until the size differs, so the size
        // alone shows the change.
        case 2:  // new content of another size, the time kept
        {
          if (!std::filesystem::exists(file)) break;
          const auto time = std::filesystem::last_write_time(file);
          std::string content = Content(random);
          while (content.size() == std::filesystem::file_size(file))
            content += " ";
          test::WriteFile(file, content);
          std::filesystem::last_write_time(file, time);
          break;
        }
        // Only the time moves, by three seconds; the bytes stay the same.
        case 3:  // touched
          if (std::filesystem::exists(file))
            std::filesystem::last_write_time(
                file, std::filesystem::last_write_time(file) + std::chrono::seconds(3));
          break;
        case 4: {  // moved to another folder
          if (!std::filesystem::exists(file)) break;
          // The stem gets an m and the file goes to folder moved, for example f3.mp3 becomes
          // moved/f3m.mp3: a new path with the same bytes.
          const auto moved = Music / "moved" / (file.stem().native() + "m.mp3");
          std::filesystem::create_directories(moved.parent_path());
          std::filesystem::rename(file, moved);
          file = moved;
          break;
        }
        // The copy gets a new name in copies and joins files, so later edits may pick it as well.
        case 5:  // a byte-identical copy
          if (std::filesystem::exists(file)) {
            const auto copy = Music / "copies" / ("c" + std::to_string(files.size()) + ".mp3");
            std::filesystem::create_directories(copy.parent_path());
            std::filesystem::copy_file(file, copy);
            files.push_back(copy);
          }
          break;
        // Changes the compare settings: the playtime limit is on three times in four, with 1 to 3
        // seconds, and the minimum playtime is 10 or 31.
        case 6:  // other compare settings
          Request.Options.PlaytimeLimit = random() % 4 != 0;
          Request.Options.PlaytimeLimitSeconds = 1 + static_cast<uint32_t>(random() % 3);
          Request.Options.MinimumPlaytime = random() % 2 == 0 ? 10 : 31;
          break;
      }
    }
    // The reference comes from a search without the cache over the same files and settings.
    const TOutcome plain = Search(false);
    const TOutcome cached = Search();
    ASSERT_EQ(cached.Phase, TSearchPhase::Completed);
    EXPECT_EQ(cached.Groups, plain.Groups);
    // The memory may only save work, never adding compares or visited pairs to those of the full
    // search.
    EXPECT_LE(cached.Compares, plain.Compares);
    EXPECT_LE(cached.Visited, plain.Visited);
    // Counts the rounds in which the memory saved at least one compare; more than 10 of 25 shows
    // it is really used.
    partial += cached.Compares < plain.Compares;
    // Nothing changed since: nothing is compared.
    const TOutcome again = Search();
    EXPECT_EQ(again.Groups, plain.Groups);
    EXPECT_EQ(again.Compares, 0);
    EXPECT_EQ(again.Visited, 0);
  }
  EXPECT_GT(partial, 10);
}

// Every way the memory cannot be trusted ends in a full compare with the
// groups of a search without the cache.
TEST_F(PairMemoryTest, ADamagedOrUnusableMemoryFallsBackToTheFullCompare) {
  // Seed 5 and thirty files in one folder. Each case starts with no cache, builds a memory, checks
  // that it is used with no compares, then damages it with one SQL statement.
  std::mt19937 random(5);
  for (int i = 0; i < 30; ++i)
    test::WriteFile(Music / ("f" + std::to_string(i) + ".mp3"), Content(random));
  const TOutcome plain = Search(false);
  ASSERT_GT(plain.Compares, 0);
  struct TCase {
    const char* Name;
    const char* Sql;
  };
  // Each statement breaks one part of the memory's tables: out-of-range rule or similarity values,
  // a pair naming a file number with no file, duplicate or shifted file numbers, the file table
  // gone or lacking changed_ns, or keys of other settings.
  const TCase cases[] = {
      {"a rule out of range",
       "UPDATE pair_matches SET rule = 99 WHERE rowid = (SELECT min(rowid) FROM pair_matches)"},
      {"a similarity out of range", "UPDATE pair_matches SET similarity = 101"},
      {"a pair of a file the memory lacks", "UPDATE pair_matches SET first = 1000"},
      {"a file number given twice", "UPDATE pair_files SET id = 0"},
      {"a file number out of range", "UPDATE pair_files SET id = id + 5"},
      {"the files missing", "DROP TABLE pair_files"},
      {"the files of an older layout, without the change times",
       "ALTER TABLE pair_files DROP COLUMN changed_ns"},
      {"the pairs of other settings", "UPDATE pair_keys SET settings = 'other'"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    test::RemoveTree(Cache.parent_path());
    ASSERT_EQ(Search().Groups, plain.Groups);
    ASSERT_EQ(Search().Compares, 0);
    {
      TDatabaseError error = TDatabaseError::None;
      // Scoped so this writing connection is gone before the next search opens the cache.
      TDatabase database = TDatabase::Open(Cache, false, 1000, error);
      ASSERT_EQ(database.Execute(c.Sql), TDatabaseError::None) << database.LastErrorText();
    }
    const TOutcome fallback = Search();
    EXPECT_EQ(fallback.Phase, TSearchPhase::Completed);
    EXPECT_EQ(fallback.Groups, plain.Groups);
    // The fallback compares exactly as many pairs as the search without the cache and takes none
    // from the memory.
    EXPECT_EQ(fallback.Compares, plain.Compares);
    EXPECT_EQ(fallback.Remembered, 0);
    // The full compare wrote a sound memory again.
    EXPECT_EQ(Search().Compares, 0);
  }
}

// Each compare-settings key has its memory; a search stopped during the
// compare leaves the last completed one's, which still describes its files.
TEST_F(PairMemoryTest, SettingsKeepTheirOwnMemoryAndAStopWritesNone) {
  // Seed 9 and thirty files. A memory is built for the settings of the first searches, then
  // another for PlaytimeLimitSeconds 1.
  std::mt19937 random(9);
  for (int i = 0; i < 30; ++i)
    test::WriteFile(Music / ("f" + std::to_string(i) + ".mp3"), Content(random));
  const TOutcome plain = Search(false);
  ASSERT_EQ(Search().Groups, plain.Groups);
  // These settings have no memory yet, so their search compares pairs, and its groups must still
  // match a search without the cache.
  Request.Options.PlaytimeLimitSeconds = 1;
  const TOutcome other = Search();
  EXPECT_EQ(other.Groups, Search(false).Groups);
  EXPECT_GT(other.Compares, 0);
  // The test takes 2 to be the key of the first searches; comparing nothing shows that their
  // memory outlived the search with 1.
  Request.Options.PlaytimeLimitSeconds = 2;
  EXPECT_EQ(Search().Compares, 0);

  // One new file whose pairs are not remembered. The 20 ms compare delay keeps the next search in
  // its compare phase long enough for Stop to land there.
  test::WriteFile(Music / "new.mp3", "t=30 p=1,1");
  CompareDelay = std::chrono::milliseconds(20);
  const TOutcome stopped = Search(true, [](TSearchRun& run) {
    // Yields until the run reaches Comparing, or stops running if it ends first, then stops it.
    while (run.Running() && run.Phase() != TSearchPhase::Comparing)
      std::this_thread::yield();
    run.Stop();
  });
  CompareDelay = std::chrono::milliseconds(0);
  EXPECT_EQ(stopped.Phase, TSearchPhase::Aborted);
  // Only the new file's pairs are compared.
  const TOutcome after = Search();
  EXPECT_EQ(after.Groups, Search(false).Groups);
  EXPECT_GT(after.Compares, 0);
  EXPECT_GT(after.Remembered, 0);
  EXPECT_LT(after.Compares, plain.Compares);
}

}  // namespace
}  // namespace sonalyne
