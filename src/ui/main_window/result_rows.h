#pragma once

#include <QString>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace sonalyne {

class TMatchRow;

// The file rows of the results list in list order: group by group, each
// group's rows from the top.
std::vector<TMatchRow*> MatchRowsInListOrder(const QTreeWidget& list);

// The file rows of one group, from the top; none for a null group.
std::vector<TMatchRow*> RowsOfGroup(const QTreeWidgetItem* group);

// The first selected file row in list order (not in the order the rows were
// selected); null when none is selected.
TMatchRow* FirstSelectedRow(const QTreeWidget& list);

// Takes out every group that no longer holds two files (a file alone is no
// duplicate), with the row left in it, and numbers the groups that stay
// again from "Match 1". Returns how many file rows went.
int RemoveGroupsWithoutDuplicates(QTreeWidget& list);

// Shows whether a row's file is in a protected folder: a lock and a hint in
// its first cell, and no checkbox (a checkmark it had goes), or the checkbox
// back.
void ShowRowProtection(TMatchRow& row, bool isProtected);

// The caption of the group at position `index` (0-based).
QString GroupCaption(int index);

}  // namespace sonalyne
