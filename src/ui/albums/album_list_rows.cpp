/*
 * Copies the results tree into a TAlbumsInput, one group per top-level item, and maps a file
 * reference from such a copy back to its live row. Both go through RowsOfGroup, so row indices in
 * the input and in the list count only match rows and skip any other child.
 */
#include "ui/albums/album_list_rows.h"

#include <QTreeWidget>

#include "ui/export/results_export.h"
#include "ui/main_window/match_items.h"

namespace sonalyne {
namespace {

std::vector<TMatchRow*> RowsOfGroup(const QTreeWidgetItem& group) {
  std::vector<TMatchRow*> rows;
  for (int r = 0; r < group.childCount(); ++r)
    if (TMatchRow* row = AsMatchRow(group.child(r))) rows.push_back(row);
  return rows;
}

}  // namespace

TAlbumsInput AlbumsInputOfList(const QTreeWidget& list) {
  TAlbumsInput input;
  const auto groups = static_cast<size_t>(list.topLevelItemCount());
  input.Groups.reserve(groups);
  input.Marked.reserve(groups);
  input.Protected.reserve(groups);
  for (int g = 0; g < list.topLevelItemCount(); ++g) {
    TResultGroup& rows = input.Groups.emplace_back();
    std::vector<bool>& marked = input.Marked.emplace_back();
    std::vector<bool>& isProtected = input.Protected.emplace_back();
    for (const TMatchRow* row : RowsOfGroup(*list.topLevelItem(g))) {
      rows.push_back(ResultRowOf(row->Data()));
      // Only the fully checked state counts as marked; a partial check reads as unmarked.
      marked.push_back(row->checkState(0) == Qt::Checked);
      isProtected.push_back(row->Data().Protected);
    }
  }
  return input;
}

TMatchRow* RowOfAlbumFile(const QTreeWidget& list, const TAlbumsInput& input, TAlbumFileRef file) {
  if (file.Group >= input.Groups.size() || file.Row >= input.Groups[file.Group].size() ||
      static_cast<int>(file.Group) >= list.topLevelItemCount())
    return nullptr;
  const std::vector<TMatchRow*> rows = RowsOfGroup(*list.topLevelItem(static_cast<int>(file.Group)));
  if (file.Row >= rows.size()) return nullptr;
  TMatchRow* row = rows[file.Row];
  // The indices alone could now name a different file, so the file name must match too before the
  // row is returned.
  return row->Data().FileName == input.Groups[file.Group][file.Row].Details.FileName ? row : nullptr;
}

}  // namespace sonalyne
