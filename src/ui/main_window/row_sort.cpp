/*
 * Orders the file rows inside each group. CompareRows uses a numeric comparison for size, playtime
 * and bit rate and a shared collator for every other column, and TMatchRow's operator< calls it.
 * SortRowsOfGroup sets the header indicator before letting Qt sort each group's children.
 */
#include "ui/main_window/row_sort.h"

#include <QCollator>
#include <QHeaderView>
#include <QTreeWidget>
#include <cstdlib>

#include "ui/main_window/file_data.h"
#include "ui/main_window/match_items.h"
#include "ui/main_window/results_columns.h"

namespace sonalyne {
namespace {

template <typename TValue>
int CompareValues(const TValue& a, const TValue& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Files without a value sort before every file with one.
int CompareOptional(const std::optional<double>& a, const std::optional<double>& b) {
  // A missing value counts as less: (none, 128) gives -1, (128, none) gives 1, and two missing
  // values are equal.
  if (a.has_value() != b.has_value()) return a.has_value() ? 1 : -1;
  return a.has_value() ? CompareValues(*a, *b) : 0;
}

const QCollator& TextCollator() {
  // Built once on first use; numeric mode puts "Track 2" before "Track 10".
  static const QCollator collator = [] {
    QCollator made;
    made.setCaseSensitivity(Qt::CaseInsensitive);
    made.setNumericMode(true);
    return made;
  }();
  return collator;
}

}  // namespace

std::optional<double> BitRateValue(const std::string& text) {
  size_t start = 0;
  // Leading '~' and spaces are skipped, so "~210 kbps" reads as 210; an empty text or one made
  // only of these gives nothing.
  while (start < text.size() && (text[start] == '~' || text[start] == ' '))
    ++start;
  // Requiring a digit first keeps strtod from accepting a sign, a leading point or words such as
  // "inf".
  if (start >= text.size() || text[start] < '0' || text[start] > '9') return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str() + start, &end);
  if (end == text.c_str() + start) return std::nullopt;
  return value;
}

int CompareRows(const TFileData& a, const QString& cellA, const TFileData& b, const QString& cellB,
                int column) {
  switch (column) {
    case kCellFileSize:
      return CompareValues(a.FileSize, b.FileSize);
    case kCellPlaytime:
      return CompareValues(a.PlayTime, b.PlayTime);
    case kCellBitRate:
      return CompareOptional(BitRateValue(a.BitRate), BitRateValue(b.BitRate));
    default:
      return TextCollator().compare(cellA, cellB);
  }
}

void SortRowsOfGroup(QTreeWidgetItem& group, const TRowOrder& order) {
  if (order.Column < 0 || group.childCount() < 2 || group.treeWidget() == nullptr) return;
  // The rows compare through TMatchRow's operator<, which reads the column
  // from the header's indicator; the list's own stable sort keeps the
  // selection and the current row.
  group.treeWidget()->header()->setSortIndicator(order.Column, order.Direction);
  group.sortChildren(order.Column, order.Direction);
}

void SortRowsInGroups(QTreeWidget& list, const TRowOrder& order) {
  for (int g = 0; g < list.topLevelItemCount(); ++g)
    SortRowsOfGroup(*list.topLevelItem(g), order);
}

TRowOrder NextRowOrder(const TRowOrder& current, int clickedColumn) {
  if (current.Column == clickedColumn)
    return {clickedColumn,
            current.Direction == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder};
  return {clickedColumn, Qt::AscendingOrder};
}

}  // namespace sonalyne
