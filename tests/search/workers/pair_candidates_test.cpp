#include "search/workers/pair_candidates.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "search/workers/compare_thread.h"

namespace sonalyne {
namespace {

// Random tables with the features that decide the rules: playtimes clustered
// around a few lengths (many within the limit of each other), repeated and
// case-varied tags, shared hashes, and short fingerprints of both kinds (the
// acoustic ones noisy copies of a few, so some agree and some do not).
void FillRandomTables(TSearchState& state, std::mt19937& random, size_t count) {
  std::vector<TAcousticFingerprint> recordings(4);
  for (auto& items : recordings) {
    items.resize(30);
    for (uint32_t& item : items)
      item = random();
  }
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
    if (random() % 4 != 0) {
      object.AcousticFingerprint = recordings[random() % recordings.size()];
      for (uint32_t& item : object.AcousticFingerprint)
        item ^= (1u << (random() % 32)) | (1u << (random() % 32)) | (random() % 3 == 0 ? random() : 0u);
    }
    state.FileHashes[i] = random() % 3 == 0 ? "H" + std::to_string(random() % 4) : "";
    state.Artists[i] = artists[random() % 5];
    state.Titles[i] = titles[random() % 4];
  }
}

using TPairReasons = std::map<std::pair<int64_t, int64_t>, TMatchReason>;

// The matches of every file and their reasons: from the rules applied to
// every pair (the literal loop), or from the candidate search.
TPairReasons MatchesOf(const TCompareStageContext& context, bool windowed) {
  TPairReasons matches;
  const TARCompareSettings settings;
  const std::atomic<bool> terminate{false};
  const auto count = static_cast<int64_t>(context.State.AudioObjects.size());
  std::vector<TFoundMatch> found;
  for (int64_t i = 0; i < count; ++i) {
    if (windowed) {
      context.Candidates->CollectMatches(i, context, settings, terminate, found);
      for (const TFoundMatch& match : found) {
        EXPECT_TRUE(match.Reason.Matched());
        EXPECT_TRUE(matches.insert({{i, match.Index}, match.Reason}).second) << "pair found twice";
      }
    } else {
      for (int64_t j = 0; j < count; ++j) {
        if (j == i) continue;
        const TMatchReason reason = PairMatches(context, i, j, settings);
        if (reason.Matched()) matches.insert({{i, j}, reason});
      }
    }
  }
  return matches;
}

// How often each rule gave the reason.
std::map<TMatchRule, int> RuleCounts(const TPairReasons& matches) {
  std::map<TMatchRule, int> counts;
  for (const auto& [pair, reason] : matches)
    ++counts[reason.Rule];
  return counts;
}

TEST(PairCandidatesTest, WindowedVisitsFindExactlyTheLiteralMatches) {
  std::mt19937 random(7);
  const TCompareFunction sameFirstPeak = [](const TARObject& a, const TARObject& b, const TARCompareSettings&,
                                            TARCompareResult& result) {
    result.Match =
        a.FFTFrameStatsObject->FFTFrameStats[0].PeakFreq == b.FFTFrameStatsObject->FFTFrameStats[0].PeakFreq;
    return 0;
  };
  std::map<TMatchRule, int> rules;
  for (int round = 0; round < 30; ++round) {
    TSearchState state;
    FillRandomTables(state, random, 150);
    TSearchOptions options;
    options.PlaytimeLimitSeconds = 1 + static_cast<uint32_t>(random() % 3);
    options.MinimumPlaytime = 10;
    options.TrimSilence = round % 2 == 1;
    options.AcousticMatch = round % 5 != 4;
    options.AcousticMinimumSimilarity = 60 + static_cast<int32_t>(random() % 40);
    const TPairCandidates candidates(state, options);
    ASSERT_TRUE(candidates.Windowed());
    const TCompareStageContext context{state, options, sameFirstPeak, &candidates};
    const auto literal = MatchesOf(context, false);
    EXPECT_FALSE(literal.empty());
    EXPECT_EQ(MatchesOf(context, true), literal) << "round " << round;
    for (const auto& [rule, count] : RuleCounts(literal))
      rules[rule] += count;
  }
  // Every rule gave reasons, the acoustic one with its similarity.
  for (const TMatchRule rule :
       {TMatchRule::SameContent, TMatchRule::Fingerprint, TMatchRule::Acoustic, TMatchRule::SameTags})
    EXPECT_GT(rules[rule], 0) << static_cast<int>(rule);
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
  const TMatchReason content{TMatchRule::SameContent}, tags{TMatchRule::SameTags};
  const TPairReasons expected = {{{0, 1}, content}, {{1, 0}, content}, {{1, 2}, content},
                                 {{2, 1}, content}, {{0, 3}, tags},    {{3, 0}, tags}};
  EXPECT_EQ(matches, expected);
  EXPECT_EQ(MatchesOf(context, false), expected);
}

// Equal tags are given as the reason only when no other rule holds: a pair
// that also has equal content, or agreeing fingerprints, gives that instead
// from every side the other rules look at it from.
TEST(PairCandidatesTest, TagsGiveWayToTheRulesShownBeforeThem) {
  TSearchState state;
  state.FileList = {"/a", "/b", "/c", "/d"};
  state.PrepareLoadStage();
  const int64_t lengths[] = {100, 90, 100, 100};
  for (size_t i = 0; i < 4; ++i) {
    state.AudioObjects[i].PlayTime = 180;
    state.AudioObjects[i].DataLength = lengths[i];
    for (uint32_t item = 0; item < 40; ++item)
      state.AudioObjects[i].AcousticFingerprint.push_back(item * 0x01010101u);
    state.Artists[i] = "Band";
    state.Titles[i] = "Song";
  }
  state.FileHashes[0] = state.FileHashes[1] = "SAME";
  for (uint32_t& item : state.AudioObjects[3].AcousticFingerprint)
    item = ~item;  // every bit differs
  TSearchOptions options;
  const TPairCandidates candidates(state, options);
  const TCompareStageContext context{state, options, nullptr, &candidates};
  const TMatchReason content{TMatchRule::SameContent}, acoustic{TMatchRule::Acoustic, 100},
      tags{TMatchRule::SameTags};
  // The shorter file of a pair is not compared from its side; its tags match.
  const TPairReasons expected = {{{0, 1}, content},  {{1, 0}, tags}, {{0, 2}, acoustic},
                                 {{2, 0}, acoustic}, {{1, 2}, tags}, {{2, 1}, acoustic},
                                 {{0, 3}, tags},     {{3, 0}, tags}, {{1, 3}, tags},
                                 {{3, 1}, tags},     {{2, 3}, tags}, {{3, 2}, tags}};
  EXPECT_EQ(MatchesOf(context, true), expected);
  EXPECT_EQ(MatchesOf(context, false), expected);
}

}  // namespace
}  // namespace sonalyne
