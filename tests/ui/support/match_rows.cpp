/*
 * Walks every top-level group of the results tree and each child row in it, and returns the first
 * row whose file name equals the given path.
 */
#include "ui/support/match_rows.h"

#include <QTreeWidget>

namespace sonalyne::test {

TMatchRow* RowOf(const TFormMain& window, const std::filesystem::path& file) {
  for (int g = 0; g < window.ListViewMatches->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = window.ListViewMatches->topLevelItem(g);
    for (int r = 0; r < group->childCount(); ++r)
      if (TMatchRow* row = AsMatchRow(group->child(r)); row->Data().FileName == file) return row;
  }
  return nullptr;
}

}  // namespace sonalyne::test
