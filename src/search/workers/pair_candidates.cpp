#include "search/workers/pair_candidates.h"

#include <algorithm>
#include <cmath>

#include "platform/text/text_encoding.h"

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
    : FWindowed(options.PlaytimeLimit), FLimit(options.PlaytimeLimitSeconds) {
  if (!FWindowed) return;
  const size_t count = state.AudioObjects.size();
  FPlayTimes.resize(count);
  FTagKeys.resize(count);
  FEligible.resize(count);
  FByPlayTime.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    FPlayTimes[i] = RulePlayTime(state.AudioObjects[i], options);
    // A playtime that is not finite passes the limit rule in ways no window
    // describes (the difference is not a number); such a search takes the
    // literal loop.
    if (!std::isfinite(FPlayTimes[i])) {
      FWindowed = false;
      return;
    }
    // A file below the minimum playtime can match only by its tags.
    FEligible[i] = !(options.MinimumPlaytime > state.AudioObjects[i].PlayTime);
    if (FEligible[i]) FByPlayTime.emplace_back(FPlayTimes[i], static_cast<int64_t>(i));
    if (i < state.Artists.size() && i < state.Titles.size()) {
      FTagKeys[i] = TagKey(state.Artists[i], state.Titles[i]);
      if (!FTagKeys[i].empty()) FByTag[FTagKeys[i]].push_back(static_cast<int64_t>(i));
    }
  }
  std::sort(FByPlayTime.begin(), FByPlayTime.end());
}

void TPairCandidates::CandidatesOf(int64_t i, std::vector<int64_t>& out) const {
  out.clear();
  const double t = FPlayTimes[static_cast<size_t>(i)];
  // A little wider than the limit, so rounding in t +- limit never drops a
  // pair that the exact rule would keep; the worker applies the rule itself.
  const double slack = 1e-6 * std::max(1.0, std::fabs(t));
  const auto first = std::lower_bound(FByPlayTime.begin(), FByPlayTime.end(),
                                      std::pair<double, int64_t>(t - FLimit - slack, INT64_MIN));
  if (FEligible[static_cast<size_t>(i)]) {
    for (auto it = first; it != FByPlayTime.end() && it->first <= t + FLimit + slack; ++it)
      if (it->second != i) out.push_back(it->second);
  }
  if (const std::string& key = FTagKeys[static_cast<size_t>(i)]; !key.empty()) {
    const auto found = FByTag.find(key);
    for (int64_t j : found->second)
      if (j != i) out.push_back(j);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace sonalyne
