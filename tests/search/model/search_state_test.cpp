/*
 * Checks the life of the search state: preparing the load stage from the file list, releasing one
 * stored record, freeing all records, and how the matches holder grows and clears.
 */
#include "search/model/search_state.h"

#include <gtest/gtest.h>

namespace sonalyne {
namespace {

TEST(SearchStateTest, LoadStageTablesFollowTheFileListAndCleanupReleasesStoredRecords) {
  TSearchState state;
  state.FileList = {"/a.mp3", "/b.mp3", "/c.mp3"};
  state.MatchesHolder.Add("/a.mp3", "/b.mp3");
  state.ProcessedCount = 9;
  state.PrepareLoadStage();
  ASSERT_EQ(state.AudioObjects.size(), 3u);
  EXPECT_EQ(state.Titles.size(), 3u);
  // Preparing the stage drops the matches and the processed count of any earlier run.
  EXPECT_EQ(state.MatchesHolder.Count(), 0u);
  EXPECT_EQ(state.ProcessedCount, 0);

  TARObject& stored = state.AudioObjects[1];
  stored.FileName = &state.FileList[1];
  stored.Data.assign(128, 1.0f);
  stored.DataLength = 1;
  stored.FFTFrameStatsObject = std::make_unique<TFFTFrameStatsObject>();
  EXPECT_EQ(ReleaseAudioObjectData(stored), 0);
  EXPECT_TRUE(stored.Data.empty());
  EXPECT_FALSE(stored.FFTFrameStatsObject);
  // Releasing frees the samples and the fingerprint but keeps DataLength, so the decoded length
  // stays readable.
  EXPECT_EQ(stored.DataLength, 1);

  // A record no worker stored keeps its zero state.
  EXPECT_EQ(state.AudioObjects[0].FileName, nullptr);
  EXPECT_EQ(state.AudioObjects[0].PlayTime, 0);
  state.FreeAudioObjects();
  EXPECT_TRUE(state.AudioObjects.empty());
  EXPECT_EQ(state.FileList.size(), 3u);
}

TEST(MatchesListHolderTest, GrowsInStepsAndKeepsRepeats) {
  TMatchesListHolder holder;
  for (size_t i = 0; i < TMatchesListHolder::kGrowth; ++i)
    holder.Add("/a", "/b");
  EXPECT_EQ(holder.Count(), TMatchesListHolder::kGrowth);
  // Storage grows ahead of use: kGrowth pairs already take 2 × kGrowth slots, and Clear shrinks
  // them back to one step.
  EXPECT_EQ(holder.Matches().size(), 2 * TMatchesListHolder::kGrowth);
  holder.Clear();
  EXPECT_EQ(holder.Count(), 0u);
  EXPECT_EQ(holder.Matches().size(), TMatchesListHolder::kGrowth);
}

}  // namespace
}  // namespace sonalyne
