// The compare stage's visits: the windows of the candidates, read through the
// fingerprint window, find exactly the matches the rules give when applied
// to every ordered pair, with the same reasons; pairs the pair memory knows
// are left out, and only the fingerprints some comparison needs are read.
#include "search/workers/pair_candidates.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>

#include "search/workers/candidate_index.h"
#include "search/workers/compare_plan.h"
#include "search/workers/fingerprint_rules.h"
#include "search/workers/fingerprint_store.h"
#include "search/workers/fingerprint_window.h"
#include "support/music_like_items.h"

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

// The fingerprints moved into a store, in memory, as stage 1 leaves them.
std::unique_ptr<TFingerprintStore> StoreOf(TSearchState& state, const TSearchOptions& options) {
  auto store =
      std::make_unique<TFingerprintStore>(state.FileList, std::filesystem::path(), options.AcousticMatch);
  for (size_t i = 0; i < state.AudioObjects.size(); ++i)
    store->KeepInMemory(static_cast<int64_t>(i),
                        TakeFingerprints(state.AudioObjects[i], options.AcousticMatch));
  return store;
}

using TPairReasons = std::map<std::pair<int64_t, int64_t>, TMatchReason>;

// The rules as written, for one ordered pair (i, j): the first rule that
// holds in the order reasons are shown.
TMatchReason LiteralReason(const TCompareStageContext& context, const TFingerprintStore& store,
                           TFingerprintStore::TReader& reader, int64_t i, int64_t j) {
  const TSearchState& state = context.State;
  const TSearchOptions& options = context.Options;
  const auto a = static_cast<size_t>(i), b = static_cast<size_t>(j);
  const TARObject& first = state.AudioObjects[a];
  const TARObject& second = state.AudioObjects[b];
  const bool sameTags = !TPairCandidates::TagKey(state.Artists[a], state.Titles[a]).empty() &&
                        TPairCandidates::TagKey(state.Artists[a], state.Titles[a]) ==
                            TPairCandidates::TagKey(state.Artists[b], state.Titles[b]);
  const TMatchReason byTags = sameTags ? TMatchReason{TMatchRule::SameTags} : TMatchReason{};
  if (options.MinimumPlaytime > first.PlayTime || options.MinimumPlaytime > second.PlayTime) return byTags;
  if (options.PlaytimeLimit &&
      std::fabs(TPairCandidates::RulePlayTime(first, options) -
                TPairCandidates::RulePlayTime(second, options)) > options.PlaytimeLimitSeconds)
    return byTags;
  if (first.DataLength < second.DataLength) return byTags;
  if (!state.FileHashes[a].empty() && state.FileHashes[a] == state.FileHashes[b])
    return {TMatchRule::SameContent};
  const TMatchReason byFingerprints =
      FingerprintRulesReason(context, *store.Load(i, reader), *store.Load(j, reader), TARCompareSettings());
  return byFingerprints.Matched() ? byFingerprints : byTags;
}

TPairReasons LiteralMatches(const TCompareStageContext& context, const TFingerprintStore& store) {
  TPairReasons matches;
  const auto reader = store.OpenReader();
  const auto count = static_cast<int64_t>(context.State.AudioObjects.size());
  for (int64_t i = 0; i < count; ++i) {
    for (int64_t j = 0; j < count; ++j) {
      if (j == i) continue;
      const TMatchReason reason = LiteralReason(context, store, *reader, i, j);
      if (reason.Matched()) matches.insert({{i, j}, reason});
    }
  }
  return matches;
}

struct TStageRun {
  TPairReasons Matches;
  int64_t Visited = 0;
  int64_t Planned = 0;
  int64_t Loaded = 0;
};

// The stage on one thread: the files without a place, then every position
// claimed through the window (with the fast compare's index, when given).
TStageRun StageMatches(TCompareStageContext& context, const TFingerprintStore& store,
                       TCandidateIndex* index = nullptr) {
  const TPairCandidates& candidates = *context.Candidates;
  TStageRun run;
  std::vector<TFoundMatch> found;
  const auto add = [&](int64_t i) {
    for (const TFoundMatch& match : found) {
      EXPECT_TRUE(match.Reason.Matched());
      EXPECT_TRUE(run.Matches.insert({{i, match.Index}, match.Reason}).second) << "pair found twice";
    }
  };
  for (int64_t file = 0; file < static_cast<int64_t>(context.State.AudioObjects.size()); ++file) {
    if (candidates.PositionOf(file) >= 0) continue;
    candidates.CollectUnplacedMatches(file, context, found);
    add(file);
  }
  TComparePlan plan = PlanCompare(candidates, context);
  run.Planned = plan.Pairs;
  TFingerprintWindow window(candidates, store, std::move(plan.Needed));
  context.Window = &window;
  const auto reader = store.OpenReader();
  const std::atomic<bool> terminate{false};
  for (int64_t position; (position = window.Claim(*reader, terminate)) >= 0;) {
    run.Visited +=
        candidates.CollectMatches(position, context, TARCompareSettings(), window, terminate, found, index);
    add(candidates.FileAt(position));
    window.Finish(position);
  }
  run.Loaded = window.LoadedFiles();
  context.Window = nullptr;
  return run;
}

// How often each rule gave the reason.
std::map<TMatchRule, int> RuleCounts(const TPairReasons& matches) {
  std::map<TMatchRule, int> counts;
  for (const auto& [pair, reason] : matches)
    ++counts[reason.Rule];
  return counts;
}

const TCompareFunction kSameFirstPeak = [](const TCompactPeaks& a, const TCompactPeaks& b,
                                           const TARCompareSettings&, TARCompareResult& result) {
  TFFTFrameStats x, y;
  ExpandPeaks(a, x);
  ExpandPeaks(b, y);
  result.Match = x[0].PeakFreq == y[0].PeakFreq;
  return 0;
};

TEST(PairCandidatesTest, VisitsFindExactlyTheLiteralMatches) {
  std::mt19937 random(7);
  std::map<TMatchRule, int> rules;
  for (int round = 0; round < 30; ++round) {
    TSearchState state;
    FillRandomTables(state, random, 150);
    TSearchOptions options;
    options.PlaytimeLimit = round % 6 != 5;
    options.PlaytimeLimitSeconds = 1 + static_cast<uint32_t>(random() % 3);
    options.MinimumPlaytime = 10;
    options.TrimSilence = round % 2 == 1;
    options.AcousticMatch = round % 5 != 4;
    options.AcousticMinimumSimilarity = 60 + static_cast<int32_t>(random() % 40);
    const auto store = StoreOf(state, options);
    const TPairCandidates candidates(state, options);
    ASSERT_EQ(candidates.Windowed(), options.PlaytimeLimit);
    TCompareStageContext context{state, options, kSameFirstPeak, &candidates};
    context.Store = store.get();
    const auto literal = LiteralMatches(context, *store);
    EXPECT_FALSE(literal.empty());
    const TStageRun run = StageMatches(context, *store);
    EXPECT_EQ(run.Matches, literal) << "round " << round;
    EXPECT_EQ(run.Visited, run.Planned) << "round " << round;
    if (!options.PlaytimeLimit) {
      EXPECT_EQ(run.Visited, 150 * 149);
    }
    for (const auto& [rule, count] : RuleCounts(literal))
      rules[rule] += count;
  }
  // Every rule gave reasons, the acoustic one with its similarity.
  for (const TMatchRule rule :
       {TMatchRule::SameContent, TMatchRule::Fingerprint, TMatchRule::Acoustic, TMatchRule::SameTags})
    EXPECT_GT(rules[rule], 0) << static_cast<int>(rule);
}

// Known files' pairs with each other come from the pair memory: the stage
// finds exactly the other pairs, visits only them, and reads only the
// fingerprints of files whose windows hold an unknown file.
TEST(PairCandidatesTest, KnownPairsAreLeftToTheMemory) {
  std::mt19937 random(8);
  for (int round = 0; round < 12; ++round) {
    TSearchState state;
    FillRandomTables(state, random, 150);
    TSearchOptions options;
    options.MinimumPlaytime = 10;
    options.PlaytimeLimit = round % 4 != 3;
    const auto store = StoreOf(state, options);
    const TPairCandidates candidates(state, options);
    TCompareStageContext context{state, options, kSameFirstPeak, &candidates};
    context.Store = store.get();
    const TStageRun full = StageMatches(context, *store);
    // All known but a few (none in the first rounds).
    context.Known.assign(150, 1);
    const int unknown = round < 2 ? 0 : 1 + static_cast<int>(random() % 6);
    for (int k = 0; k < unknown; ++k)
      context.Known[random() % 150] = 0;
    const TStageRun partial = StageMatches(context, *store);
    TPairReasons expected;
    for (const auto& [pair, reason] : full.Matches)
      if (!(context.IsKnown(pair.first) && context.IsKnown(pair.second))) expected.insert({pair, reason});
    EXPECT_EQ(partial.Matches, expected) << "round " << round;
    EXPECT_EQ(partial.Visited, partial.Planned);
    if (unknown == 0) {
      EXPECT_EQ(partial.Visited, 0);
      EXPECT_EQ(partial.Loaded, 0);
    }
    // Without the limit every window holds every file: one unknown file
    // needs them all.
    if (options.PlaytimeLimit) {
      EXPECT_LT(partial.Loaded, full.Loaded) << "round " << round;
    }
  }
}

// The fast compare compares far fewer pairs, finds only pairs the full
// compare finds, and finds every copy whose bits differ as much as real
// re-encodes' do.
TEST(PairCandidatesTest, TheFastCompareFindsTheCopiesWithFarFewerComparisons) {
  std::mt19937 random(3);
  constexpr size_t kOriginals = 40;
  constexpr size_t kCount = 240;
  TSearchState state;
  state.FileList.resize(kCount);
  for (size_t i = 0; i < kCount; ++i)
    state.FileList[i] = "/m/" + std::to_string(i);
  state.PrepareLoadStage();
  std::vector<int64_t> copyOf(kCount, -1);
  for (size_t i = 0; i < kCount; ++i) {
    TARObject& object = state.AudioObjects[i];
    object.FileName = &state.FileList[i];
    const bool copy = i >= kOriginals && random() % 2 == 0;
    const size_t original = random() % kOriginals;
    object.PlayTime = copy ? state.AudioObjects[original].PlayTime + (random() % 100) / 100.0
                           : 60 + static_cast<double>(random() % 1000) / 50.0;
    object.DataLength = static_cast<int64_t>(object.PlayTime * 10);
    object.FFTFrameStatsObject = std::make_unique<TFFTFrameStatsObject>();
    object.FFTFrameStatsObject->FFTFrameStats.push_back({static_cast<int32_t>(i)});
    if (copy) {
      copyOf[i] = static_cast<int64_t>(original);
      TAcousticFingerprint items = state.AudioObjects[original].AcousticFingerprint;
      const int shift = static_cast<int>(random() % 7) - 3;
      if (shift > 0) items.erase(items.begin(), items.begin() + shift);
      for (int k = 0; k < -shift; ++k)
        items.insert(items.begin(), static_cast<uint32_t>(random()));
      // Bits flipped at a re-encode's rate: 2 to 10 %.
      std::bernoulli_distribution flip(0.02 + 0.08 * static_cast<double>(random() % 100) / 100.0);
      for (uint32_t& item : items)
        for (int bit = 0; bit < 32; ++bit)
          if (flip(random)) item ^= 1u << bit;
      object.AcousticFingerprint = std::move(items);
    } else {
      object.AcousticFingerprint = test::MusicLikeItems(random, static_cast<size_t>(object.PlayTime * 8));
    }
  }
  TSearchOptions options;
  const auto store = StoreOf(state, options);
  const TPairCandidates candidates(state, options);
  TCompareStageContext context{state, options, kSameFirstPeak, &candidates};
  context.Store = store.get();
  std::atomic<int64_t> exactCompares{0}, fastCompares{0};
  context.FingerprintPairs = &exactCompares;
  const TStageRun exact = StageMatches(context, *store);
  context.FingerprintPairs = &fastCompares;
  TCandidateIndex index;
  const TStageRun fast = StageMatches(context, *store, &index);
  EXPECT_LT(fastCompares * 5, exactCompares);
  EXPECT_EQ(fast.Visited, exact.Visited);
  for (const auto& [pair, reason] : fast.Matches) {
    ASSERT_TRUE(exact.Matches.contains(pair));
    EXPECT_EQ(exact.Matches.at(pair), reason);
  }
  int copies = 0;
  for (size_t i = 0; i < kCount; ++i) {
    if (copyOf[i] < 0) continue;
    ++copies;
    const auto pair = std::make_pair(copyOf[i], static_cast<int64_t>(i));
    const auto reverse = std::make_pair(static_cast<int64_t>(i), copyOf[i]);
    EXPECT_TRUE(exact.Matches.contains(pair) || exact.Matches.contains(reverse)) << "copy " << i;
    EXPECT_TRUE(fast.Matches.contains(pair) || fast.Matches.contains(reverse)) << "copy " << i;
  }
  EXPECT_GT(copies, 60);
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
  const auto store = StoreOf(state, options);
  const TPairCandidates candidates(state, options);
  TCompareStageContext context{state, options, nullptr, &candidates};
  context.Store = store.get();
  // 180.0 and 182.0 are compared (and match by hash), 180.0 and 182.1 are not;
  // the 9-second file matches only by its tags.
  const TMatchReason content{TMatchRule::SameContent}, tags{TMatchRule::SameTags};
  const TPairReasons expected = {{{0, 1}, content}, {{1, 0}, content}, {{1, 2}, content},
                                 {{2, 1}, content}, {{0, 3}, tags},    {{3, 0}, tags}};
  EXPECT_EQ(StageMatches(context, *store).Matches, expected);
  EXPECT_EQ(LiteralMatches(context, *store), expected);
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
  const auto store = StoreOf(state, options);
  const TPairCandidates candidates(state, options);
  TCompareStageContext context{state, options, nullptr, &candidates};
  context.Store = store.get();
  const TMatchReason content{TMatchRule::SameContent}, acoustic{TMatchRule::Acoustic, 100},
      tags{TMatchRule::SameTags};
  // The shorter file of a pair is not compared from its side; its tags match.
  const TPairReasons expected = {{{0, 1}, content},  {{1, 0}, tags}, {{0, 2}, acoustic},
                                 {{2, 0}, acoustic}, {{1, 2}, tags}, {{2, 1}, acoustic},
                                 {{0, 3}, tags},     {{3, 0}, tags}, {{1, 3}, tags},
                                 {{3, 1}, tags},     {{2, 3}, tags}, {{3, 2}, tags}};
  EXPECT_EQ(StageMatches(context, *store).Matches, expected);
  EXPECT_EQ(LiteralMatches(context, *store), expected);
}

}  // namespace
}  // namespace sonalyne
