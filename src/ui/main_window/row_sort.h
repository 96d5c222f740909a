#pragma once

#include <Qt>
#include <optional>
#include <string>

class QString;
class QTreeWidget;
class QTreeWidgetItem;

namespace sonalyne {

struct TFileData;

// The order the user chose for the files of each group: a column of the
// results list and a direction. Groups themselves keep the order the search
// found them in.
struct TRowOrder {
  int Column = -1;  // -1: the order the search gave
  Qt::SortOrder Direction = Qt::AscendingOrder;
};

// The number in a bit-rate text ("~210 kbps", "128 kbps"); nothing for an
// empty or unreadable text.
std::optional<double> BitRateValue(const std::string& text);

// Compares two files of a group for `column`: size, playtime and bit rate by
// their values (a file without a bit rate first), every other column by the
// text of its cells as a person reads it (case and accents second, digits as
// numbers). Negative, 0 or positive.
int CompareRows(const TFileData& a, const QString& cellA, const TFileData& b, const QString& cellB,
                int column);

// Puts the rows of every group (or of one group) in `order`; equal rows keep
// their order, and so do the groups. Selection and current row stay.
void SortRowsInGroups(QTreeWidget& list, const TRowOrder& order);
void SortRowsOfGroup(QTreeWidgetItem& group, const TRowOrder& order);

// A click on a column header: that column ascending, or the other direction
// when it was already the column.
TRowOrder NextRowOrder(const TRowOrder& current, int clickedColumn);

}  // namespace sonalyne
