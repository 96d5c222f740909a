/*
 * Checks TNonDuplicates, a store of file pairs that are known not to be duplicates. Pairs are
 * keyed by IdentityOf, so order within a pair does not matter, a renamed file still matches, and a
 * path is used when the file cannot be examined. The tests also cover saving to a text file,
 * loading it back (a damaged file loads empty, with a notice), a size bound that drops the oldest
 * pairs first, and LeaveOutNonDuplicates clearing stored pairs from a search's matches.
 */
#include "search/cleanup/non_duplicates.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace sonalyne {
namespace {

TEST(NonDuplicatesTest, AStoredPairIsFoundInEitherOrderAndSurvivesARename) {
  const test::TTempDir dir;
  test::WriteFile(dir / "a.mp3", "a");
  test::WriteFile(dir / "b.mp3", "b");
  test::WriteFile(dir / "c.mp3", "c");
  TNonDuplicates store;
  store.Add(IdentityOf(dir / "a.mp3"), IdentityOf(dir / "b.mp3"));
  EXPECT_TRUE(store.Contains(IdentityOf(dir / "b.mp3"), IdentityOf(dir / "a.mp3")));
  EXPECT_FALSE(store.Contains(IdentityOf(dir / "a.mp3"), IdentityOf(dir / "c.mp3")));

  // The renamed file must keep the identity it was stored under, so for an existing file the
  // identity is not its path.
  std::filesystem::rename(dir / "a.mp3", dir / "renamed.mp3");
  EXPECT_TRUE(store.Contains(IdentityOf(dir / "renamed.mp3"), IdentityOf(dir / "b.mp3")));
  // Another file that took the old name is another file.
  test::WriteFile(dir / "a.mp3", "new content");
  EXPECT_FALSE(store.Contains(IdentityOf(dir / "a.mp3"), IdentityOf(dir / "b.mp3")));
}

TEST(NonDuplicatesTest, APathStandsInForAFileThatCannotBeLookedAt) {
  TNonDuplicates store;
  store.Add(IdentityOf("/gone/a.mp3"), IdentityOf("/gone/b.mp3"));
  EXPECT_TRUE(store.Contains(IdentityOf("/gone/b.mp3"), IdentityOf("/gone/a.mp3")));
  EXPECT_FALSE(store.Contains(IdentityOf("/gone/b.mp3"), IdentityOf("/gone/c.mp3")));
}

TEST(NonDuplicatesTest, TheStoreFileKeepsAnyNameAndADamagedOneIsIgnoredWithANotice) {
  const test::TTempDir dir;
  // A newline, a tab and a byte that is not valid UTF-8 would split or spoil a plain line-based
  // record, so saving must encode the name in a way that survives.
  const std::string odd = "line\nend\t\xFF.mp3";
  test::WriteFile(dir / odd, "a");
  test::WriteFile(dir / "b.mp3", "b");
  TNonDuplicates store;
  store.Add(IdentityOf(dir / odd), IdentityOf(dir / "b.mp3"));
  store.Add(IdentityOf("/gone/x.mp3"), IdentityOf("/gone/y.mp3"));
  const auto file = dir / "settings/non-duplicates.txt";
  std::filesystem::create_directories(file.parent_path());
  std::string message;
  ASSERT_TRUE(SaveNonDuplicates(store, file, message)) << message;

  TText notice;
  const TNonDuplicates loaded = LoadNonDuplicates(file, notice);
  EXPECT_EQ(notice, "");
  EXPECT_EQ(loaded.Count(), 2u);
  EXPECT_TRUE(loaded.Contains(IdentityOf(dir / "b.mp3"), IdentityOf(dir / odd)));
  EXPECT_TRUE(loaded.Contains(IdentityOf("/gone/y.mp3"), IdentityOf("/gone/x.mp3")));

  EXPECT_EQ(LoadNonDuplicates(dir / "missing.txt", notice).Count(), 0u);
  EXPECT_EQ(notice, "");
  const std::string good = test::ReadFile(file);
  // The search starts at size() - 2 to skip the final newline, so lastPair is the newline that
  // ends the second-to-last line.
  const size_t lastPair = good.rfind('\n', good.size() - 2);
  for (const std::string& damaged :
       {std::string("not a store\n"), good.substr(0, lastPair + 1),  // cut off after a whole line
        good.substr(0, good.size() / 2), good + "1 2 3\n", std::string("\0\0\0", 3)}) {
    test::WriteFile(file, damaged);
    // Each damaged text must load as an empty store, never as the pairs read before the damage.
    EXPECT_EQ(LoadNonDuplicates(file, notice).Count(), 0u);
    EXPECT_NE(notice.English().find("damaged"), std::string::npos) << notice;
  }
}

TEST(NonDuplicatesTest, TheStoreIsBoundedAndForgetsTheOldestPairsFirst) {
  constexpr size_t kBound = 10;
  TNonDuplicates store(kBound);
  const auto file = [](size_t n) { return IdentityOf("/gone/" + std::to_string(n) + ".mp3"); };
  // With n running from 0 to kBound, this adds 11 pairs into a store bounded at 10, so pair (0,
  // 1), the oldest, is dropped.
  for (size_t n = 0; n <= kBound; ++n)
    store.Add(file(n), file(n + 1));
  EXPECT_EQ(store.Count(), kBound);
  EXPECT_FALSE(store.Contains(file(0), file(1)));
  EXPECT_TRUE(store.Contains(file(1), file(2)));
  EXPECT_TRUE(store.Contains(file(kBound), file(kBound + 1)));
  // A stored file longer than the bound is cut to its newest pairs.
  TNonDuplicates larger(kBound + 5);
  for (size_t n = 0; n < kBound + 5; ++n)
    larger.Add(file(n), file(n + 1));
  TNonDuplicates loaded(kBound);
  // The text holds 15 pairs, (0, 1) through (14, 15); a bound of 10 keeps (5, 6) onward, so (4, 5)
  // is gone.
  ASSERT_TRUE(loaded.FromText(larger.ToText()));
  EXPECT_EQ(loaded.Count(), kBound);
  EXPECT_FALSE(loaded.Contains(file(4), file(5)));
  EXPECT_TRUE(loaded.Contains(file(5), file(6)));
}

TEST(NonDuplicatesTest, LeavesTheStoredPairsOutOfASearchesMatches) {
  TNonDuplicates store;
  store.Add(IdentityOf("/gone/a.mp3"), IdentityOf("/gone/b.mp3"));
  TMatchesList matches(3);
  matches[0].FileName1 = "/gone/b.mp3";
  matches[0].FileName2 = "/gone/a.mp3";
  matches[1].FileName1 = "/gone/a.mp3";
  matches[1].FileName2 = "/gone/c.mp3";
  matches[2].FileName1 = "/gone/b.mp3";
  matches[2].FileName2 = "/gone/c.mp3";
  // Only matches[0], the stored pair written in reverse order, is left out and its names cleared;
  // (b, c) shares a file with the stored pair but was never stored itself.
  EXPECT_EQ(LeaveOutNonDuplicates(matches, store), 1u);
  EXPECT_TRUE(matches[0].FileName1.empty() && matches[0].FileName2.empty());
  EXPECT_EQ(matches[1].FileName2, "/gone/c.mp3");
  EXPECT_EQ(matches[2].FileName1, "/gone/b.mp3");
}

}  // namespace
}  // namespace sonalyne
