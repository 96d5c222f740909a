#pragma once

#include <vector>

#include "search/results/results_xml.h"

class QTreeWidget;

namespace sonalyne {

struct TFileData;

// What the results document says about a row.
TResultRow ResultRowOf(const TFileData& data);

// The groups of the results list in list order, each with its rows as they
// are now; a group whose rows were all removed stays, empty, so the groups
// after it keep their numbers.
std::vector<TResultGroup> ResultGroupsOfList(const QTreeWidget& list);

}  // namespace sonalyne
