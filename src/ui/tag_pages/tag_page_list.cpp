/*
 * Builds and fills the two-column tree that shows one tag page. MakeTagPageList sets up a
 * read-only, single-row list whose Value column is painted by TStarDelegate. FillTagPageList
 * replaces the list's rows with one item per page row. Rating rows carry their half-star count
 * under kHalfStarsRole, and that count is what makes the delegate draw stars.
 */
#include "ui/tag_pages/tag_page_list.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QTreeWidget>

#include "search/tag_pages/tag_page.h"
#include "ui/common/display_text.h"
#include "ui/tag_pages/star_delegate.h"

namespace sonalyne {

QTreeWidget* MakeTagPageList(const char* name, QWidget* parent) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setColumnCount(2);
  list->setHeaderLabels(
      {QCoreApplication::translate("TagPages", "Field"), QCoreApplication::translate("TagPages", "Value")});
  list->header()->resizeSection(0, 150);
  list->header()->resizeSection(1, 350);
  // With stretching off, both columns keep their 150 and 350 widths instead of the last one
  // growing to the view's width.
  list->header()->setStretchLastSection(false);
  list->setRootIsDecorated(false);
  list->setItemsExpandable(false);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setAllColumnsShowFocus(true);
  list->setItemDelegateForColumn(1, new TStarDelegate(list));
  // Copying the active highlight colours into the inactive group keeps the selected row looking
  // the same when the list loses focus.
  QPalette palette = list->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight,
                   palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  list->setPalette(palette);
  return list;
}

void FillTagPageList(QTreeWidget& list, const TTagPage& page) {
  list.clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(page.Rows.size()));
  for (const TTagRow& row : page.Rows) {
    auto* item = new QTreeWidgetItem;
    item->setText(0, ShownText(row.Caption));
    // Notice rows show only their caption; their Value column stays empty.
    if (!row.IsNotice) item->setText(1, ShownText(row.Value));
    if (row.HalfStars > 0) {
      item->setData(1, kHalfStarsRole, row.HalfStars);
      // Drawn stars say nothing to a screen reader: it hears the number.
      //: %1 is a number of stars such as 3.5.
      item->setData(1, Qt::AccessibleTextRole,
                    QCoreApplication::translate("TagPages", "%1 of 5 stars")
                        .arg(ShownLocale().toString(row.HalfStars / 2.0, 'g', 2)));
    }
    items.append(item);
  }
  list.addTopLevelItems(items);
}

}  // namespace sonalyne
