#pragma once

#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "ui/main_window/file_data.h"
#include "ui/main_window/row_sort.h"

namespace sonalyne {

// A group of the results list: "Match N" and what it holds over the rows of
// one set of duplicates. A group that no longer holds two files leaves the
// list, and the groups after it are numbered again.
class TMatchGroupItem : public QTreeWidgetItem {
 public:
  static constexpr int kType = QTreeWidgetItem::UserType + 1;
  explicit TMatchGroupItem(int groupId) : QTreeWidgetItem(kType), FGroupId(groupId) {}
  int GroupId() const { return FGroupId; }
  void SetGroupId(int groupId) {
    FGroupId = groupId;
    ShowCaption();
  }
  // What follows the number ("2 files, 8.12 MB can be freed").
  void SetSummary(const QString& summary) {
    FSummary = summary;
    ShowCaption();
  }
  // Whether the group needs a look before a clean-up (the filter's test):
  // for what its files are (RulesReview, which changes only with its rows),
  // or because every file is checkmarked.
  bool NeedsReview() const { return FNeedsReview; }
  void SetNeedsReview(bool needsReview) { FNeedsReview = needsReview; }
  bool RulesReview() const { return FRulesReview; }
  void SetRulesReview(bool rulesReview) { FRulesReview = rulesReview; }

  // Screen readers hear the caption and, in words, the sign of a group that
  // needs a look.
  QVariant data(int column, int role) const override;

 private:
  void ShowCaption();

  int FGroupId;
  QString FSummary;
  bool FNeedsReview = false;
  bool FRulesReview = false;
};

// One file of a group. The row owns its data; deleting the row frees it.
class TMatchRow : public QTreeWidgetItem {
 public:
  static constexpr int kType = QTreeWidgetItem::UserType + 2;
  explicit TMatchRow(TFileData data) : QTreeWidgetItem(kType), FData(std::move(data)) {}
  const TFileData& Data() const { return FData; }
  TFileData& Data() { return FData; }

  // The order of rows within a group, by the list's sort column.
  bool operator<(const QTreeWidgetItem& other) const override {
    const int column = treeWidget() != nullptr ? treeWidget()->sortColumn() : 0;
    if (other.type() != kType) return QTreeWidgetItem::operator<(other);
    const auto& row = static_cast<const TMatchRow&>(other);
    return CompareRows(FData, text(column), row.FData, row.text(column), column) < 0;
  }

  // Screen readers hear a row as "file name, match reason, marked" (or not
  // marked, or protected), and its sign of a file to review in words.
  QVariant data(int column, int role) const override;

 private:
  TFileData FData;
};

// The row behind an item, or nullptr for a group header.
inline TMatchRow* AsMatchRow(QTreeWidgetItem* item) {
  return item != nullptr && item->type() == TMatchRow::kType ? static_cast<TMatchRow*>(item) : nullptr;
}

}  // namespace sonalyne
