#include "ui/main_window/result_rows.h"

#include <QTreeWidget>

#include "ui/main_window/match_items.h"

namespace sonalyne {

std::vector<TMatchRow*> MatchRowsInListOrder(const QTreeWidget& list) {
  std::vector<TMatchRow*> rows;
  for (int g = 0; g < list.topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = list.topLevelItem(g);
    for (int r = 0; r < group->childCount(); ++r)
      if (TMatchRow* row = AsMatchRow(group->child(r))) rows.push_back(row);
  }
  return rows;
}

TMatchRow* FirstSelectedRow(const QTreeWidget& list) {
  for (TMatchRow* row : MatchRowsInListOrder(list))
    if (row->isSelected()) return row;
  return nullptr;
}

}  // namespace sonalyne
