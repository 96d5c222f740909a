#include "search/workers/pair_candidates.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/text/text_encoding.h"
#include "search/workers/fingerprint_rules.h"

namespace sonalyne {
namespace {

// How many comparisons ahead each step of a pair's memory (record, fingerprint
// object, peaks) is fetched: enough to cover a memory access with the work of
// the comparisons in between.
constexpr size_t kFetchAhead = 6;

}  // namespace

double TPairCandidates::RulePlayTime(const TARObject& object, const TSearchOptions& options) {
  return options.TrimSilence ? object.PlayTimeAbsolute : object.PlayTime;
}

std::string TPairCandidates::TagKey(const std::string& artist, const std::string& title) {
  if (artist.empty() || title.empty()) return {};
  // The separator cannot occur in either text, so distinct pairs never share a key.
  return UpperCaseAscii(artist) + '\0' + UpperCaseAscii(title);
}

TPairCandidates::TPairCandidates(const TSearchState& state, const TSearchOptions& options)
    : FState(state), FOptions(options), FWindowed(options.PlaytimeLimit) {
  if (!FWindowed) return;
  const size_t count = state.AudioObjects.size();
  FSortedPosition.assign(count, -1);
  FTagIds.assign(count, 0);
  FTagFiles.emplace_back();  // id 0: no tags
  std::unordered_map<std::string, uint32_t> tagIds;
  for (size_t i = 0; i < count; ++i) {
    const TARObject& object = state.AudioObjects[i];
    const double ruleTime = RulePlayTime(object, options);
    // A playtime that is not finite passes the limit rule in ways no window
    // describes (the difference is not a number); such a search visits every pair.
    if (!std::isfinite(ruleTime) || !std::isfinite(object.PlayTime)) {
      FWindowed = false;
      return;
    }
    if (i < state.Artists.size() && i < state.Titles.size()) {
      const std::string key = TagKey(state.Artists[i], state.Titles[i]);
      if (!key.empty()) {
        const auto [it, added] = tagIds.try_emplace(key, static_cast<uint32_t>(FTagFiles.size()));
        if (added) FTagFiles.emplace_back();
        FTagIds[i] = it->second;
        FTagFiles[it->second].push_back(static_cast<int64_t>(i));
      }
    }
    // A file below the minimum playtime can match only by its tags.
    if (options.MinimumPlaytime > object.PlayTime) continue;
    TFacts facts;
    facts.RuleTime = ruleTime;
    facts.DataLength = object.DataLength;
    if (i < state.FileHashes.size() && !state.FileHashes[i].empty())
      facts.HashKey = std::max<uint64_t>(1, std::hash<std::string>()(state.FileHashes[i]));
    facts.TagId = FTagIds[i];
    facts.Index = static_cast<int64_t>(i);
    FSorted.push_back(facts);
  }
  std::sort(FSorted.begin(), FSorted.end(), [](const TFacts& a, const TFacts& b) {
    return a.RuleTime != b.RuleTime ? a.RuleTime < b.RuleTime : a.Index < b.Index;
  });
  for (size_t k = 0; k < FSorted.size(); ++k)
    FSortedPosition[static_cast<size_t>(FSorted[k].Index)] = static_cast<int64_t>(k);
}

void TPairCandidates::CollectMatches(int64_t i, const TCompareStageContext& context,
                                     const TARCompareSettings& settings, const std::atomic<bool>& terminate,
                                     std::vector<TFoundMatch>& matches) const {
  matches.clear();
  const auto index = static_cast<size_t>(i);
  const int64_t position = FSortedPosition[index];
  int64_t low = 0, high = 0;  // the window in FSorted, [low, high)
  if (position >= 0) {
    const TFacts& self = FSorted[static_cast<size_t>(position)];
    const double limit = FOptions.PlaytimeLimitSeconds;
    // A little wider than the limit, so rounding in t +- limit never drops a
    // pair the exact rule keeps; the exact rule is applied to each pair.
    const double slack = 1e-6 * std::max(1.0, std::fabs(self.RuleTime));
    const auto byTime = [](const TFacts& facts, double time) { return facts.RuleTime < time; };
    low = std::lower_bound(FSorted.begin(), FSorted.end(), self.RuleTime - limit - slack, byTime) -
          FSorted.begin();
    high = std::upper_bound(FSorted.begin(), FSorted.end(), self.RuleTime + limit + slack,
                            [](double time, const TFacts& facts) { return time < facts.RuleTime; }) -
           FSorted.begin();
    // First the rules that need only the compact facts; the pairs left for
    // the fingerprint rules are kept, then compared with their records fetched
    // ahead, so the memory latency of one pair overlaps the work on another.
    // Equal tags match on their own, but a rule shown before them may hold
    // too, so such pairs go on through the other rules.
    struct TPending {
      int64_t Index;
      bool SameTags;
    };
    std::vector<TPending> pending;
    pending.reserve(static_cast<size_t>(high - low));
    for (int64_t k = low; k < high; ++k) {
      if (k == position) continue;
      const TFacts& other = FSorted[static_cast<size_t>(k)];
      // The rules in their order; the minimum playtime holds for the whole window.
      const bool sameTags = self.TagId != 0 && self.TagId == other.TagId;
      if (std::fabs(self.RuleTime - other.RuleTime) > limit || self.DataLength < other.DataLength) {
        if (sameTags) matches.push_back({other.Index, {TMatchRule::SameTags}});
        continue;
      }
      const auto j = static_cast<size_t>(other.Index);
      if (self.HashKey != 0 && self.HashKey == other.HashKey &&
          FState.FileHashes[index] == FState.FileHashes[j]) {
        matches.push_back({other.Index, {TMatchRule::SameContent}});
        continue;
      }
      pending.push_back({other.Index, sameTags});
    }
    const TARObject& first = FState.AudioObjects[index];
    const auto objectAt = [&](size_t n) -> const TARObject& {
      return FState.AudioObjects[static_cast<size_t>(pending[n].Index)];
    };
    for (size_t n = 0; n < pending.size() && !terminate; ++n) {
      if (n + 3 * kFetchAhead < pending.size()) {
        const TARObject& ahead = objectAt(n + 3 * kFetchAhead);
        __builtin_prefetch(&ahead.FFTFrameStatsObject);
        __builtin_prefetch(&ahead.AcousticFingerprint);
      }
      if (n + 2 * kFetchAhead < pending.size()) {
        const TARObject& ahead = objectAt(n + 2 * kFetchAhead);
        if (ahead.FFTFrameStatsObject) __builtin_prefetch(ahead.FFTFrameStatsObject.get());
        __builtin_prefetch(ahead.AcousticFingerprint.data());
      }
      if (n + kFetchAhead < pending.size() && objectAt(n + kFetchAhead).FFTFrameStatsObject)
        __builtin_prefetch(objectAt(n + kFetchAhead).FFTFrameStatsObject->FFTFrameStats.data());
      TMatchReason reason = FingerprintRulesReason(context, first, objectAt(n), settings);
      if (!reason.Matched() && pending[n].SameTags) reason = {TMatchRule::SameTags};
      if (reason.Matched()) matches.push_back({pending[n].Index, reason});
    }
  }
  CollectTagMatches(i, position, low, high, matches);
}

void TPairCandidates::CollectTagMatches(int64_t i, int64_t position, int64_t low, int64_t high,
                                        std::vector<TFoundMatch>& matches) const {
  const auto index = static_cast<size_t>(i);
  // Files with the same tags outside the window match by the tag rule alone.
  if (FTagIds[index] == 0) return;
  for (int64_t j : FTagFiles[FTagIds[index]]) {
    if (j == i) continue;
    const int64_t other = FSortedPosition[static_cast<size_t>(j)];
    if (position >= 0 && other >= low && other < high) continue;
    matches.push_back({j, {TMatchRule::SameTags}});
  }
}

}  // namespace sonalyne
