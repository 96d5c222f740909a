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

class TCandidateIndex;
class TFingerprintWindow;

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
// The files the compare stage visits are placed in one order, each with a
// window of positions to compare it with: by playtime with the limit on
// (files below the minimum playtime, which match only by their tags, get no
// place), the file list's order with every file in every window without it.
// Windows only move forward along the order. The facts the rules need are
// copied into one compact table in that order, so scanning a window reads
// memory in sequence instead of touching every file's record and texts.
class TPairCandidates {
 public:
  // Built once before stage 2, from tables that no longer change; read by
  // every compare worker at once.
  TPairCandidates(const TSearchState& state, const TSearchOptions& options);

  // False when every pair must be visited (no playtime limit, or a playtime
  // that is not a finite number).
  bool Windowed() const { return FWindowed; }

  // The placed files: how many, the file at a position and the position of
  // a file (-1: none).
  int64_t Positions() const { return static_cast<int64_t>(FSorted.size()); }
  int64_t FileAt(int64_t position) const { return FSorted[static_cast<size_t>(position)].Index; }
  int64_t PositionOf(int64_t file) const { return FSortedPosition[static_cast<size_t>(file)]; }
  // The positions [Low, High) a position is compared with (itself among them).
  struct TWindow {
    int64_t Low = 0;
    int64_t High = 0;
  };
  TWindow WindowOf(int64_t position) const;

  // The matches of the file at `position` (never with itself), each with the
  // reason the rules give for the ordered pair (that file, the other), in no
  // particular order: the pairs of its window and, with the limit on, equal
  // tags beyond it. Pairs of two files marked known in the context are left
  // out (they come from the pair memory). Fingerprints come from the window,
  // which must hold this position's. Returns the window's pairs it visited;
  // ends early when terminate becomes true.
  // With an index (the fast compare), the fingerprints of a pair are compared
  // only when the index finds the other file a candidate (or when either
  // file's acoustic fingerprint cannot be indexed).
  int64_t CollectMatches(int64_t position, const TCompareStageContext& context,
                         const TARCompareSettings& settings, const TFingerprintWindow& window,
                         const std::atomic<bool>& terminate, std::vector<TFoundMatch>& matches,
                         TCandidateIndex* index = nullptr) const;
  // The matches of a file without a place: equal tags alone.
  void CollectUnplacedMatches(int64_t file, const TCompareStageContext& context,
                              std::vector<TFoundMatch>& matches) const;

  // The playtime the limit rule compares for a record.
  static double RulePlayTime(const TARObject& object, const TSearchOptions& options);
  // Artist and title in the form the tag rule compares (a-z folded), or empty
  // when either is empty.
  static std::string TagKey(const std::string& artist, const std::string& title);

 private:
  struct TFacts {
    double RuleTime = 0;
    double PlayTime = 0;
    int64_t DataLength = 0;
    uint64_t HashKey = 0;  // 0: no hash
    uint32_t TagId = 0;    // 0: no tags
    int64_t Index = 0;
  };

  // Files with the same tags outside the window [low, high) of the file's
  // position (any place when it has none), which match by the tag rule alone.
  void CollectTagMatches(int64_t file, int64_t low, int64_t high, const TCompareStageContext& context,
                         std::vector<TFoundMatch>& matches) const;

  const TSearchState& FState;
  TSearchOptions FOptions;
  bool FWindowed = false;
  std::vector<TFacts> FSorted;                  // the placed files, in their order
  std::vector<int64_t> FSortedPosition;         // by file index; -1 without a place
  std::vector<TWindow> FWindows;                // by position
  std::vector<uint32_t> FTagIds;                // by file index
  std::vector<std::vector<int64_t>> FTagFiles;  // by tag id: the files carrying it
};

}  // namespace sonalyne
