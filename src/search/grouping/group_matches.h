#pragma once

#include <vector>

#include "search/model/duplicate_group.h"
#include "search/model/matches_list_holder.h"
#include "search/model/search_records.h"

namespace sonalyne {

// Joins the matched pairs into groups of duplicates: the connected parts of
// the graph whose edges are the pairs. Groups come in the order of their first
// pair; within a group the first pair's two paths come first, then the others
// in the order repeated passes over the list would add them (a pass takes, in
// list order, every pair that touches a member, members added during the pass
// included). Empties the holder's pairs. Runs in about O(P log P) for P pairs.
std::vector<TMatchGroup> GroupMatches(TMatchesListHolder& holder);

// The same for a plain list of pairs, whose names are emptied as they join.
std::vector<TMatchGroup> GroupMatches(TMatchesList& matches);

// The same groups with every member's position in the file list and the
// reason of the pair that joined it (the first member: that of the pair it
// came with). A pair listed more than once gives the reason shown first of
// its entries.
std::vector<TDuplicateGroup> GroupDuplicates(TMatchesList& matches);

}  // namespace sonalyne
