/*
 * Converts the results tree into the data the results document is written from. Each top-level
 * item becomes a group, and each child that AsMatchRow recognises becomes a row built from its
 * file data.
 */
#include "ui/export/results_export.h"

#include <QTreeWidget>

#include "ui/main_window/match_items.h"

namespace sonalyne {

TResultRow ResultRowOf(const TFileData& data) {
  TFileDetails details;
  details.FileName = data.FileName;
  details.FileSize = data.FileSize;
  details.PlayTime = data.PlayTime;
  details.BitRate = data.BitRate;
  details.Artist = data.Artist;
  details.Title = data.Title;
  details.Album = data.Album;
  details.Format = data.Format;
  details.BitRateValue = data.BitRateValue;
  details.HasCover = data.HasCover;
  details.ModifiedNs = data.ModifiedNs;
  return {details, data.Reason, data.SoundSet, data.UnreadReason};
}

std::vector<TResultGroup> ResultGroupsOfList(const QTreeWidget& list) {
  std::vector<TResultGroup> groups;
  groups.reserve(static_cast<size_t>(list.topLevelItemCount()));
  for (int g = 0; g < list.topLevelItemCount(); ++g) {
    const QTreeWidgetItem* group = list.topLevelItem(g);
    TResultGroup& rows = groups.emplace_back();
    for (int r = 0; r < group->childCount(); ++r)
      if (const TMatchRow* row = AsMatchRow(group->child(r))) rows.push_back(ResultRowOf(row->Data()));
  }
  return groups;
}

}  // namespace sonalyne
