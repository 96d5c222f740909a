/*
 * Builds captioned group boxes whose bold font stops at an inner contents widget, and fixes a
 * dialog's size to what its layout needs.
 */
#include "ui/common/group_box.h"

#include <QGroupBox>
#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace sonalyne {

QGroupBox* MakeGroupBox(const char* objectName, const QString& caption, QLayout* layout, QWidget* parent) {
  auto* group = new QGroupBox(QLatin1Char(' ') + caption + QLatin1Char(' '), parent);
  group->setObjectName(QString::fromLatin1(objectName));
  group->setAccessibleName(caption);
  QFont bold = group->font();
  bold.setBold(true);
  group->setFont(bold);
  // Fonts pass to children; the contents get the normal weight back.
  auto* contents = new QWidget(group);
  QFont normal = bold;
  normal.setBold(false);
  contents->setFont(normal);
  contents->setLayout(layout);
  // The group's own frame layout supplies the margins, so the inner layout gets none.
  layout->setContentsMargins(0, 0, 0, 0);
  auto* frame = new QVBoxLayout(group);
  frame->addWidget(contents);
  return group;
}

void FixDialogSize(QWidget& dialog) {
  QLayout* layout = dialog.layout();
  const int width = std::max(dialog.width(), dialog.minimumSizeHint().width());
  int needed = dialog.minimumSizeHint().height();
  // A layout whose height depends on its width, such as one with wrapping labels, is asked for its
  // height at the chosen width, which can exceed the minimum hint.
  if (layout != nullptr && layout->hasHeightForWidth())
    needed = std::max(needed, layout->totalHeightForWidth(width));
  // Neither side shrinks below the dialog's current size.
  dialog.setFixedSize(width, std::max(dialog.height(), needed));
}

}  // namespace sonalyne
