#pragma once

class QTreeWidget;
class QWidget;

namespace sonalyne {

struct TTagPage;

// The list of one tag page: "Field" (150) and "Value" (350), whole-row
// selection, read-only, the selection kept visible; rating rows drawn as stars.
QTreeWidget* MakeTagPageList(const char* name, QWidget* parent);

// Empties the list and shows the page's rows. Texts come from files and are
// always plain text.
void FillTagPageList(QTreeWidget& list, const TTagPage& page);

}  // namespace sonalyne
