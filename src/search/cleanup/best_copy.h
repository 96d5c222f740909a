#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "search/cleanup/copy_quality.h"
#include "search/cleanup/protected_folders.h"
#include "search/results/results_xml.h"

namespace sonalyne {

// What marking looks at for one file of a group.
struct TCopyFacts {
  TQualityFacts Quality;
  bool Protected = false;  // inside a protected folder
  // Files of a group with the same number are copies of one recording by
  // their sound: a chain of equal contents, fingerprint or acoustic matches
  // links them. A file whose number no other file of its group has joined
  // the group through equal tags alone.
  int32_t SoundSet = 0;
  // Its sound was not read in full (decoding stopped part way, or it could
  // not be decoded at all), so what it holds is not known.
  bool SoundUnread = false;
};

// What marking does with one file of a group.
enum class TCopyRole : uint8_t {
  Keep,       // the best whole unprotected copy of its recording
  Mark,       // another copy of a recording whose best copy is kept
  Protected,  // in a protected folder: never marked, and never stands in for the kept copy
  Review,     // matched by tags alone, or its sound not read in full: never marked by the rules
  Leave,      // its recording has no whole unprotected copy to keep, so nothing of it is marked
};

// A copy is whole when its playtime is at least this share of the longest
// of its recording's copies: a cut or interrupted copy is never the one kept.
inline constexpr double kWholeCopyShare = 0.9;

TCopyFacts CopyFactsOf(const TResultRow& row, const TProtectedFolders& protectedFolders);

// Plans the marks of one group. Each set of copies of one recording (see
// TCopyFacts::SoundSet) keeps its best whole unprotected copy by the quality
// rules and marks its other unprotected copies; protected files are never
// marked, files in a set of their own or whose sound was not read in full
// are left for review, and a set without a whole unprotected copy marks
// nothing. So every recording keeps a copy, and a group never loses all of
// its files.
std::vector<TCopyRole> PlanCopies(std::span<const TCopyFacts> copies,
                                  const std::vector<TQualityRule>& rules = QualityRules());

// The positions PlanCopies marks, in group order.
std::vector<size_t> CopiesToMark(std::span<const TCopyFacts> copies,
                                 const std::vector<TQualityRule>& rules = QualityRules());

// Whether the group needs a person's look before a clean-up: a file in it
// matched by tags alone or was not read in full.
bool NeedsReview(std::span<const TCopyFacts> copies);

}  // namespace sonalyne
