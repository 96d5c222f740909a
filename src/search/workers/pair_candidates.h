#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "search/model/search_options.h"
#include "search/model/search_state.h"

namespace sonalyne {

// Which files j a compare worker needs to look at for file i. The literal loop
// visits all N; with the playtime limit on, only two kinds of pairs can match:
// those the tag rule lets through (equal artist and title, found through a
// hash map) and those whose playtimes lie within the limit (found in the files
// ordered by playtime, leaving out files below the minimum playtime). Every
// other pair fails the tag rule and one of the playtime rules, so leaving it
// out changes no match.
class TPairCandidates {
 public:
  // Built once before stage 2, from tables that no longer change.
  TPairCandidates(const TSearchState& state, const TSearchOptions& options);

  // False when every j must be visited (no playtime limit).
  bool Windowed() const { return FWindowed; }
  // The candidates for i in ascending order, i itself left out.
  void CandidatesOf(int64_t i, std::vector<int64_t>& out) const;

  // The playtime the limit rule compares for a record.
  static double RulePlayTime(const TARObject& object, const TSearchOptions& options);
  // Artist and title in the form the tag rule compares (a-z folded), or empty
  // when either is empty.
  static std::string TagKey(const std::string& artist, const std::string& title);

 private:
  bool FWindowed = false;
  double FLimit = 0;
  std::vector<double> FPlayTimes;                       // by file index
  std::vector<bool> FEligible;                          // at or above the minimum playtime
  std::vector<std::pair<double, int64_t>> FByPlayTime;  // ascending
  std::vector<std::string> FTagKeys;                    // by file index
  std::unordered_map<std::string, std::vector<int64_t>> FByTag;
};

}  // namespace sonalyne
