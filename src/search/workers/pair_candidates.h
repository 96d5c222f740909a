#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "search/model/match_reason.h"
#include "search/model/search_options.h"
#include "search/model/search_state.h"
#include "search/workers/compare_stage.h"

namespace sonalyne {

// A file that matches the one asked about, and why.
struct TFoundMatch {
  int64_t Index = 0;
  TMatchReason Reason;
};

// Finds the matches of a file without visiting every other file. With the
// playtime limit on, only two kinds of pairs can match: those the tag rule
// lets through (equal artist and title, found through a table of tag keys) and
// those whose playtimes lie within the limit while both files reach the
// minimum playtime (found in the files ordered by playtime). Every other pair
// fails the tag rule and one of the playtime rules, so leaving it out changes
// no match.
//
// The facts the rules need are copied into one compact table in playtime
// order, so scanning a window reads memory in sequence instead of touching
// every file's record, texts and fingerprint.
class TPairCandidates {
 public:
  // Built once before stage 2, from tables that no longer change; read by
  // every compare worker at once.
  TPairCandidates(const TSearchState& state, const TSearchOptions& options);

  // False when every pair must be visited (no playtime limit, or a playtime
  // that is not a finite number).
  bool Windowed() const { return FWindowed; }

  // The files j (never i) that match file i by the pair rules, in no
  // particular order, each with the reason the rules give for (i, j). Ends
  // early when terminate becomes true.
  void CollectMatches(int64_t i, const TCompareStageContext& context, const TARCompareSettings& settings,
                      const std::atomic<bool>& terminate, std::vector<TFoundMatch>& matches) const;

  // The playtime the limit rule compares for a record.
  static double RulePlayTime(const TARObject& object, const TSearchOptions& options);
  // Artist and title in the form the tag rule compares (a-z folded), or empty
  // when either is empty.
  static std::string TagKey(const std::string& artist, const std::string& title);

 private:
  struct TFacts {
    double RuleTime = 0;
    int64_t DataLength = 0;
    uint64_t HashKey = 0;  // 0: no hash
    uint32_t TagId = 0;    // 0: no tags
    int64_t Index = 0;
  };

  // Files with the same tags outside the window [low, high) of i's position,
  // which match by the tag rule alone.
  void CollectTagMatches(int64_t i, int64_t position, int64_t low, int64_t high,
                         std::vector<TFoundMatch>& matches) const;

  const TSearchState& FState;
  TSearchOptions FOptions;
  bool FWindowed = false;
  std::vector<TFacts> FSorted;                  // files at or above the minimum playtime, by playtime
  std::vector<int64_t> FSortedPosition;         // by file index; -1 below the minimum playtime
  std::vector<uint32_t> FTagIds;                // by file index
  std::vector<std::vector<int64_t>> FTagFiles;  // by tag id: the files carrying it
};

}  // namespace sonalyne
