#include "search/workers/pair_candidates.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "search/workers/compare_thread.h"

namespace sonalyne {
namespace {

// Random tables with the features that decide the rules: playtimes clustered
// around a few lengths (many within the limit of each other), repeated and
// case-varied tags, shared hashes, and short fingerprints.
void FillRandomTables(TSearchState& state, std::mt19937& random, size_t count) {
  state.FileList.resize(count);
  for (size_t i = 0; i < count; ++i)
    state.FileList[i] = "/m/" + std::to_string(i);
  state.PrepareLoadStage();
  const char* artists[] = {"", "Abc Band", "ABC BAND", "\u00C9lan", "\u00E9lan"};
  const char* titles[] = {"", "Song One", "song one", "Other"};
  for (size_t i = 0; i < count; ++i) {
    TARObject& object = state.AudioObjects[i];
    object.FileName = &state.FileList[i];
    const double base = 8.0 + 30.0 * static_cast<double>(random() % 6);
    object.PlayTime = base + static_cast<double>(random() % 700) / 100.0;
    object.PlayTimeAbsolute = object.PlayTime - static_cast<double>(random() % 300) / 100.0;
    object.DataLength = static_cast<int64_t>(object.PlayTime * 10) + static_cast<int64_t>(random() % 3);
    if (random() % 5 != 0) {
      object.FFTFrameStatsObject = std::make_unique<TFFTFrameStatsObject>();
      object.FFTFrameStatsObject->FFTFrameStats.push_back({static_cast<int32_t>(random() % 4)});
    }
    state.FileHashes[i] = random() % 3 == 0 ? "H" + std::to_string(random() % 4) : "";
    state.Artists[i] = artists[random() % 5];
    state.Titles[i] = titles[random() % 4];
  }
}

// The matches of every file: from the rules applied to every pair (the
// literal loop), or from the candidate search.
std::set<std::pair<int64_t, int64_t>> MatchesOf(const TCompareStageContext& context, bool windowed) {
  std::set<std::pair<int64_t, int64_t>> matches;
  const TARCompareSettings settings;
  const std::atomic<bool> terminate{false};
  const auto count = static_cast<int64_t>(context.State.AudioObjects.size());
  std::vector<int64_t> found;
  for (int64_t i = 0; i < count; ++i) {
    if (windowed) {
      context.Candidates->CollectMatches(i, context.Compare, settings, terminate, found);
      for (int64_t j : found)
        EXPECT_TRUE(matches.insert({i, j}).second) << "pair found twice";
    } else {
      for (int64_t j = 0; j < count; ++j)
        if (j != i && PairMatches(context, i, j, settings)) matches.insert({i, j});
    }
  }
  return matches;
}

TEST(PairCandidatesTest, WindowedVisitsFindExactlyTheLiteralMatches) {
  std::mt19937 random(7);
  const TCompareFunction sameFirstPeak = [](const TARObject& a, const TARObject& b, const TARCompareSettings&,
                                            TARCompareResult& result) {
    result.Match =
        a.FFTFrameStatsObject->FFTFrameStats[0].PeakFreq == b.FFTFrameStatsObject->FFTFrameStats[0].PeakFreq;
    return 0;
  };
  for (int round = 0; round < 30; ++round) {
    TSearchState state;
    FillRandomTables(state, random, 150);
    TSearchOptions options;
    options.PlaytimeLimitSeconds = 1 + static_cast<uint32_t>(random() % 3);
    options.MinimumPlaytime = 10;
    options.TrimSilence = round % 2 == 1;
    const TPairCandidates candidates(state, options);
    ASSERT_TRUE(candidates.Windowed());
    const TCompareStageContext context{state, options, sameFirstPeak, &candidates};
    const auto literal = MatchesOf(context, false);
    EXPECT_FALSE(literal.empty());
    EXPECT_EQ(MatchesOf(context, true), literal) << "round " << round;
  }
}

TEST(PairCandidatesTest, PlaytimeLimitBoundaryAndTagRule) {
  TSearchState state;
  state.FileList = {"/a", "/b", "/c", "/d"};
  state.PrepareLoadStage();
  const double playtimes[] = {180.0, 182.0, 182.1, 9.0};
  for (size_t i = 0; i < 4; ++i) {
    state.AudioObjects[i].PlayTime = playtimes[i];
    state.AudioObjects[i].DataLength = 100;
    state.FileHashes[i] = "SAME";
  }
  state.Artists[3] = state.Artists[0] = "Abc Band";
  state.Titles[0] = "Song One";
  state.Titles[3] = "song one";
  TSearchOptions options;
  options.MinimumPlaytime = 10;
  const TPairCandidates candidates(state, options);
  const TCompareStageContext context{state, options, nullptr, &candidates};
  const auto matches = MatchesOf(context, true);
  // 180.0 and 182.0 are compared (and match by hash), 180.0 and 182.1 are not;
  // the 9-second file matches only by its tags.
  const std::set<std::pair<int64_t, int64_t>> expected = {{0, 1}, {1, 0}, {1, 2}, {2, 1}, {0, 3}, {3, 0}};
  EXPECT_EQ(matches, expected);
  EXPECT_EQ(MatchesOf(context, false), expected);
}

}  // namespace
}  // namespace sonalyne
