#include "search/workers/pair_candidates.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/text/text_encoding.h"
#include "search/workers/candidate_index.h"
#include "search/workers/fingerprint_rules.h"
#include "search/workers/fingerprint_window.h"

namespace sonalyne {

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
  const size_t count = state.AudioObjects.size();
  // A playtime that is not finite passes the limit rule in ways no window
  // describes (the difference is not a number); such a search visits every pair.
  for (const TARObject& object : state.AudioObjects)
    if (!std::isfinite(RulePlayTime(object, options)) || !std::isfinite(object.PlayTime)) FWindowed = false;

  FSortedPosition.assign(count, -1);
  FTagIds.assign(count, 0);
  FTagFiles.emplace_back();  // id 0: no tags
  std::unordered_map<std::string, uint32_t> tagIds;
  for (size_t i = 0; i < count; ++i) {
    const TARObject& object = state.AudioObjects[i];
    if (i < state.Artists.size() && i < state.Titles.size()) {
      const std::string key = TagKey(state.Artists[i], state.Titles[i]);
      if (!key.empty()) {
        const auto [it, added] = tagIds.try_emplace(key, static_cast<uint32_t>(FTagFiles.size()));
        if (added) FTagFiles.emplace_back();
        FTagIds[i] = it->second;
        FTagFiles[it->second].push_back(static_cast<int64_t>(i));
      }
    }
    // With the limit on, a file below the minimum playtime can match only by
    // its tags.
    if (FWindowed && options.MinimumPlaytime > object.PlayTime) continue;
    TFacts facts;
    facts.RuleTime = RulePlayTime(object, options);
    facts.PlayTime = object.PlayTime;
    facts.DataLength = object.DataLength;
    if (i < state.FileHashes.size() && !state.FileHashes[i].empty())
      facts.HashKey = std::max<uint64_t>(1, std::hash<std::string>()(state.FileHashes[i]));
    facts.TagId = FTagIds[i];
    facts.Index = static_cast<int64_t>(i);
    FSorted.push_back(facts);
  }
  if (!FWindowed) {
    for (size_t k = 0; k < FSorted.size(); ++k)
      FSortedPosition[static_cast<size_t>(FSorted[k].Index)] = static_cast<int64_t>(k);
    return;
  }
  std::sort(FSorted.begin(), FSorted.end(), [](const TFacts& a, const TFacts& b) {
    return a.RuleTime != b.RuleTime ? a.RuleTime < b.RuleTime : a.Index < b.Index;
  });
  const double limit = FOptions.PlaytimeLimitSeconds;
  FWindows.resize(FSorted.size());
  for (size_t k = 0; k < FSorted.size(); ++k) {
    FSortedPosition[static_cast<size_t>(FSorted[k].Index)] = static_cast<int64_t>(k);
    const double time = FSorted[k].RuleTime;
    // A little wider than the limit, so rounding in t +- limit never drops a
    // pair the exact rule keeps; the exact rule is applied to each pair. The
    // width grows with the time, so windows still only move forward.
    const double slack = 1e-6 * std::max(1.0, std::fabs(time));
    const auto byTime = [](const TFacts& facts, double value) { return facts.RuleTime < value; };
    FWindows[k].Low =
        std::lower_bound(FSorted.begin(), FSorted.end(), time - limit - slack, byTime) - FSorted.begin();
    FWindows[k].High =
        std::upper_bound(FSorted.begin(), FSorted.end(), time + limit + slack,
                         [](double value, const TFacts& facts) { return value < facts.RuleTime; }) -
        FSorted.begin();
    // Kept from moving back whatever the rounding of the bounds does.
    if (k > 0) {
      FWindows[k].Low = std::max(FWindows[k].Low, FWindows[k - 1].Low);
      FWindows[k].High = std::max(FWindows[k].High, FWindows[k - 1].High);
    }
  }
}

TPairCandidates::TWindow TPairCandidates::WindowOf(int64_t position) const {
  if (!FWindowed) return {0, Positions()};
  return FWindows[static_cast<size_t>(position)];
}

int64_t TPairCandidates::CollectMatches(int64_t position, const TCompareStageContext& context,
                                        const TARCompareSettings& settings, const TFingerprintWindow& window,
                                        const std::atomic<bool>& terminate, std::vector<TFoundMatch>& matches,
                                        TCandidateIndex* index) const {
  matches.clear();
  const TFacts& self = FSorted[static_cast<size_t>(position)];
  const auto selfIndex = static_cast<size_t>(self.Index);
  const bool selfKnown = context.IsKnown(self.Index);
  const TWindow bounds = WindowOf(position);
  const double limit = FOptions.PlaytimeLimitSeconds;
  const bool belowMinimum = FOptions.MinimumPlaytime > self.PlayTime;
  // First the rules that need only the compact facts; the pairs left for the
  // fingerprint rules are kept, then compared. Equal tags match on their own,
  // but a rule shown before them may hold too, so such pairs go on through
  // the other rules.
  struct TPending {
    int64_t Position;
    bool SameTags;
  };
  thread_local std::vector<TPending> pending;
  pending.clear();
  int64_t visited = 0;
  for (int64_t k = bounds.Low; k < bounds.High; ++k) {
    if (k == position) continue;
    const TFacts& other = FSorted[static_cast<size_t>(k)];
    if (selfKnown && context.IsKnown(other.Index)) continue;
    ++visited;
    // The rules in their order.
    const bool sameTags = self.TagId != 0 && self.TagId == other.TagId;
    if (belowMinimum || FOptions.MinimumPlaytime > other.PlayTime ||
        (FOptions.PlaytimeLimit && std::fabs(self.RuleTime - other.RuleTime) > limit) ||
        self.DataLength < other.DataLength) {
      if (sameTags) matches.push_back({other.Index, {TMatchRule::SameTags}});
      continue;
    }
    if (self.HashKey != 0 && self.HashKey == other.HashKey &&
        FState.FileHashes[selfIndex] == FState.FileHashes[static_cast<size_t>(other.Index)]) {
      matches.push_back({other.Index, {TMatchRule::SameContent}});
      continue;
    }
    pending.push_back({k, sameTags});
  }
  const TLoadedFingerprint& first = window.At(position);
  thread_local std::vector<uint8_t> candidate;
  if (index && !pending.empty()) {
    index->Cover(window, bounds.Low, bounds.High);
    index->Find(position, first, bounds.Low, bounds.High, candidate);
  }
  int64_t compared = 0;
  for (size_t n = 0; n < pending.size() && !terminate; ++n) {
    const TLoadedFingerprint& second = window.At(pending[n].Position);
    // The index sees only fingerprints that vary; the others are compared.
    const bool skipped = index && first.AcousticVaries && second.AcousticVaries &&
                         candidate[static_cast<size_t>(pending[n].Position - bounds.Low)] == 0;
    TMatchReason reason;
    if (!skipped) {
      reason = FingerprintRulesReason(context, first, second, settings);
      ++compared;
    }
    if (!reason.Matched() && pending[n].SameTags) reason = {TMatchRule::SameTags};
    if (reason.Matched()) matches.push_back({FileAt(pending[n].Position), reason});
  }
  if (context.FingerprintPairs) *context.FingerprintPairs += compared;
  if (FWindowed) CollectTagMatches(self.Index, bounds.Low, bounds.High, context, matches);
  return visited;
}

void TPairCandidates::CollectUnplacedMatches(int64_t file, const TCompareStageContext& context,
                                             std::vector<TFoundMatch>& matches) const {
  matches.clear();
  CollectTagMatches(file, 0, 0, context, matches);
}

void TPairCandidates::CollectTagMatches(int64_t file, int64_t low, int64_t high,
                                        const TCompareStageContext& context,
                                        std::vector<TFoundMatch>& matches) const {
  const auto index = static_cast<size_t>(file);
  // Files with the same tags outside the window match by the tag rule alone.
  if (FTagIds[index] == 0) return;
  const bool selfKnown = context.IsKnown(file);
  for (int64_t j : FTagFiles[FTagIds[index]]) {
    if (j == file || (selfKnown && context.IsKnown(j))) continue;
    const int64_t other = FSortedPosition[static_cast<size_t>(j)];
    if (other >= 0 && other >= low && other < high) continue;
    matches.push_back({j, {TMatchRule::SameTags}});
  }
}

}  // namespace sonalyne
