#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "search/cleanup/best_copy.h"

namespace sonalyne {

class TMatchGroupItem;
class TMatchRow;

// A match below this similarity is shown as needing a look: two copies of
// one recording usually agree far better.
inline constexpr int32_t kLowAgreementPercent = 85;

// The marking facts of rows, protection as the rows show it.
std::vector<TCopyFacts> CopyFactsOfRows(const std::vector<TMatchRow*>& rows);

// What the marking rules do with each row of a group, the copy to keep
// chosen by `rules` (the preferred formats in front when there are any).
std::vector<TCopyRole> PlanRows(const std::vector<TMatchRow*>& rows,
                                const std::vector<TQualityRule>& rules = QualityRules());

// Shows what a group holds: its header ("Match 3: 2 files, 8.12 MB can be
// freed" by the marking rules, counting only files that have no other name),
// the review sign of each file the rules leave for a person, and whether the
// group needs a look (a file matched by tags alone or not read in full, a
// low similarity, or every file checkmarked).
void ShowGroupState(TMatchGroupItem& group, const std::vector<TQualityRule>& rules = QualityRules());

// Follows the checkmarks alone: whether the group needs a look now that
// every file of it is checkmarked (or no longer is). Cheap enough for every
// change of a mark.
void ShowGroupReview(TMatchGroupItem& group);

// Whether every file of the group is checkmarked: a clean-up would leave it
// without a copy.
bool EveryRowMarked(const TMatchGroupItem& group);

}  // namespace sonalyne
