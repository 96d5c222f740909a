/*
 * Helpers over the results list's two levels: top-level group items and their TMatchRow children,
 * told apart by item type through AsMatchRow. They collect rows in list order, prune groups left
 * with fewer than two rows and renumber the rest, show a row's protected state, and build the
 * captions and screen-reader texts that TMatchGroupItem and TMatchRow return from data.
 */
#include "ui/main_window/result_rows.h"

#include <QTreeWidget>
#include <memory>

#include "ui/common/display_text.h"
#include "ui/common/icons.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/match_items.h"
#include "ui/main_window/results_columns.h"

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

std::vector<TMatchRow*> RowsOfGroup(const QTreeWidgetItem* group) {
  std::vector<TMatchRow*> rows;
  for (int r = 0; group != nullptr && r < group->childCount(); ++r)
    if (TMatchRow* row = AsMatchRow(group->child(r))) rows.push_back(row);
  return rows;
}

TMatchRow* FirstSelectedRow(const QTreeWidget& list) {
  for (TMatchRow* row : MatchRowsInListOrder(list))
    if (row->isSelected()) return row;
  return nullptr;
}

int RemoveGroupsWithoutDuplicates(QTreeWidget& list) {
  int removedRows = 0;
  // Walks from the bottom so that taking a group out does not shift the indexes still to visit;
  // the survivors are renumbered only afterwards, by position: groups 0, 1, 2 with group 1 removed
  // become Match 1 and Match 2.
  for (int g = list.topLevelItemCount() - 1; g >= 0; --g) {
    QTreeWidgetItem* group = list.topLevelItem(g);
    int rows = 0;
    for (int r = 0; r < group->childCount(); ++r)
      if (AsMatchRow(group->child(r)) != nullptr) ++rows;
    if (rows >= 2) continue;
    // Rows of a removed group still count toward the result: a group of one row adds 1, an empty
    // one 0.
    removedRows += rows;
    // Deleting the group deletes its rows, and with them their data.
    const std::unique_ptr<QTreeWidgetItem> taken(list.takeTopLevelItem(g));
  }
  for (int g = 0; g < list.topLevelItemCount(); ++g) {
    QTreeWidgetItem* item = list.topLevelItem(g);
    if (item->type() != TMatchGroupItem::kType) continue;
    static_cast<TMatchGroupItem*>(item)->SetGroupId(g);
  }
  return removedRows;
}

void ShowRowProtection(TMatchRow& row, bool isProtected) {
  // Read before anything changes: a row that stays unprotected keeps its mark, while one leaving
  // protection, whose check data was cleared, comes back unmarked.
  const bool wasMarked = row.checkState(0) == Qt::Checked;
  row.Data().Protected = isProtected;
  if (isProtected) {
    // Without ItemIsUserCheckable the user cannot mark a protected row.
    row.setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // Without check-state data the list draws no box at all.
    row.setData(0, Qt::CheckStateRole, QVariant());
    row.setIcon(0, LockIcon());
    row.setToolTip(0, PathToDisplay(row.Data().FileName) + QLatin1Char('\n') +
                          TFormMain::tr("In a protected folder: never marked or moved to the trash."));
    return;
  }
  row.setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  row.setCheckState(0, wasMarked ? Qt::Checked : Qt::Unchecked);
  row.setIcon(0, QIcon());
  row.setToolTip(0, PathToDisplay(row.Data().FileName));
}

QString GroupCaption(int index) {
  //: A group of duplicates in the list; %1 is its number.
  return TFormMain::tr("Match %1").arg(ShownNumber(index + 1));
}

QVariant TMatchGroupItem::data(int column, int role) const {
  if (role != Qt::AccessibleTextRole || column != 0) return QTreeWidgetItem::data(column, role);
  //: What a screen reader says of a group that needs a look; %1 is the group's caption.
  return NeedsReview() ? TFormMain::tr("%1, needs a look").arg(text(0)) : text(0);
}

QVariant TMatchRow::data(int column, int role) const {
  // The match-reason cell's tooltip, when it has one, becomes that cell's spoken description.
  if (role == Qt::AccessibleDescriptionRole && column == kCellMatchReason && !toolTip(column).isEmpty())
    return toolTip(column);
  if (role != Qt::AccessibleTextRole || column != 0) return QTreeWidgetItem::data(column, role);
  const QString state = FData.Protected                ? TFormMain::tr("protected")
                        : checkState(0) == Qt::Checked ? TFormMain::tr("marked")
                                                       : TFormMain::tr("not marked");
  //: What a screen reader says of a file's row: %1 the file name, %2 why it is in its group, %3 whether it
  //: is marked.
  QString said = TFormMain::tr("%1, %2, %3").arg(text(kCellFileName), text(kCellMatchReason), state);
  // An icon in the match-reason cell is the row's review sign, so it is spoken as words after the
  // state.
  if (!icon(kCellMatchReason).isNull()) said += QStringLiteral(", ") + TFormMain::tr("needs a look");
  return said;
}

void TMatchGroupItem::ShowCaption() {
  // Both setters call this, so the text always follows the current number and summary; an empty
  // summary gives just "Match N".
  setText(0, FSummary.isEmpty() ? GroupCaption(FGroupId)
                                : GroupCaption(FGroupId) + QStringLiteral(": ") + FSummary);
}

}  // namespace sonalyne
