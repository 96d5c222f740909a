#pragma once

#include <QTreeWidgetItem>

#include "ui/main_window/file_data.h"

namespace sonalyne {

// A group of the results list: "Match N" over the rows of one set of
// duplicates. Groups are only removed when the whole list is emptied.
class TMatchGroupItem : public QTreeWidgetItem {
 public:
  static constexpr int kType = QTreeWidgetItem::UserType + 1;
  explicit TMatchGroupItem(int groupId) : QTreeWidgetItem(kType), FGroupId(groupId) {}
  int GroupId() const { return FGroupId; }

 private:
  int FGroupId;
};

// One file of a group. The row owns its data; deleting the row frees it.
class TMatchRow : public QTreeWidgetItem {
 public:
  static constexpr int kType = QTreeWidgetItem::UserType + 2;
  explicit TMatchRow(TFileData data) : QTreeWidgetItem(kType), FData(std::move(data)) {}
  const TFileData& Data() const { return FData; }
  TFileData& Data() { return FData; }

 private:
  TFileData FData;
};

// The row behind an item, or nullptr for a group header.
inline TMatchRow* AsMatchRow(QTreeWidgetItem* item) {
  return item != nullptr && item->type() == TMatchRow::kType ? static_cast<TMatchRow*>(item) : nullptr;
}

}  // namespace sonalyne
