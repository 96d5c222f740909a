#pragma once

#include <vector>

class QTreeWidget;

namespace sonalyne {

class TMatchRow;

// The file rows of the results list in list order: group by group, each
// group's rows from the top.
std::vector<TMatchRow*> MatchRowsInListOrder(const QTreeWidget& list);

// The first selected file row in list order (not in the order the rows were
// selected); null when none is selected.
TMatchRow* FirstSelectedRow(const QTreeWidget& list);

}  // namespace sonalyne
