/*
 * Builds the dialog that lists files whose sound could not be fully read. It holds a caption with
 * the count and an explanation, a two-column list of display path and reason, Copy and Close
 * buttons, and a status line. Copy can come from the button or the standard copy keys, and both
 * run through GuardSlot so an exception becomes an error box. CopyText builds tab-separated lines
 * from the list, and ButtonCopyClick puts them on the clipboard and reports how many lines it
 * copied.
 */
#include "ui/failed_files/form_failed_files.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/common/display_text.h"
#include "ui/common/slot_guard.h"

namespace sonalyne {
namespace {

constexpr int kColumnFile = 0;
constexpr int kColumnReason = 1;

}  // namespace

TFormFailedFiles::TFormFailedFiles(QWidget* parent, const TFailedFiles& files) : QDialog(parent) {
  setObjectName(QStringLiteral("FormFailedFiles"));
  // The same count text serves as window title, as the list's accessible name and as the start of
  // the caption.
  const QString caption = ShownText(FailedFilesText(files.size()));
  setWindowTitle(caption);

  // Read only in part, a file was compared as far as it was read; equal
  // contents and tags group it as always.
  const QString explanation =
      files.size() == 1
          ? tr("its sound could not be read in full. What was read of it was compared, and so "
               "were its content and its tags.")
          : tr("their sound could not be read in full. What was read of them was compared, and so "
               "were their contents and their tags.");
  //: %1 says how many files could not be compared, %2 why.
  LabelCaption = new QLabel(tr("%1: %2").arg(caption, explanation), this);
  LabelCaption->setObjectName(QStringLiteral("LabelCaption"));
  LabelCaption->setTextFormat(Qt::PlainText);
  LabelCaption->setWordWrap(true);

  ListViewFailedFiles = new QTreeWidget(this);
  ListViewFailedFiles->setObjectName(QStringLiteral("ListViewFailedFiles"));
  ListViewFailedFiles->setColumnCount(2);
  ListViewFailedFiles->setHeaderLabels({tr("File"), tr("Reason")});
  ListViewFailedFiles->setAccessibleName(caption);
  ListViewFailedFiles->setRootIsDecorated(false);
  ListViewFailedFiles->setUniformRowHeights(true);
  ListViewFailedFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListViewFailedFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Only the file column gets a fixed 480-pixel width; the reason column, being last, stretches to
  // fill what remains.
  ListViewFailedFiles->header()->resizeSection(kColumnFile, 480);
  for (const TFailedFile& file : files) {
    auto* item = new QTreeWidgetItem(ListViewFailedFiles);
    item->setText(kColumnFile, PathToDisplay(file.FileName));
    // The tooltip repeats the path, so a path cut off by the column width can still be read in
    // full.
    item->setToolTip(kColumnFile, PathToDisplay(file.FileName));
    item->setText(kColumnReason, ShownText(file.Reason));
  }

  ButtonCopy = new QPushButton(tr("&Copy"), this);
  ButtonCopy->setObjectName(QStringLiteral("ButtonCopy"));
  ButtonCopy->setToolTip(tr("Copy the selected files with their reasons (all when none is selected)"));
  ButtonClose = new QPushButton(tr("Close"), this);
  ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
  ButtonClose->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ButtonCopy);
  buttons->addStretch();
  buttons->addWidget(ButtonClose);

  LabelStatus = new QLabel(this);
  LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
  LabelStatus->setTextFormat(Qt::PlainText);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LabelCaption);
  layout->addWidget(ListViewFailedFiles, 1);
  layout->addLayout(buttons);
  layout->addWidget(LabelStatus);
  resize(760, 360);

  connect(ButtonCopy, &QPushButton::clicked, this,
          [this] { GuardSlot(this, "ButtonCopyClick", [this] { ButtonCopyClick(); }); });
  // The platform's copy keys run the same guarded copy as the Copy button.
  auto* copyKeys = new QShortcut(QKeySequence::Copy, ListViewFailedFiles);
  connect(copyKeys, &QShortcut::activated, this,
          [this] { GuardSlot(this, "ButtonCopyClick", [this] { ButtonCopyClick(); }); });
  connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);
}

QString TFormFailedFiles::CopyText() const {
  // When any row is selected, only selected rows are copied, otherwise every row; either way rows
  // come in list order, not selection order.
  const bool onlySelected = !ListViewFailedFiles->selectedItems().isEmpty();
  QString text;
  for (int i = 0; i < ListViewFailedFiles->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = ListViewFailedFiles->topLevelItem(i);
    if (onlySelected && !item->isSelected()) continue;
    text += item->text(kColumnFile) + QLatin1Char('\t') + item->text(kColumnReason) + QLatin1Char('\n');
  }
  return text;
}

void TFormFailedFiles::ButtonCopyClick() {
  const QString text = CopyText();
  QGuiApplication::clipboard()->setText(text);
  // The count comes from the newline that ends each line: three rows copied give 3 and the plural
  // message, and an empty list reports 0 files.
  const auto lines = static_cast<int>(text.count(QLatin1Char('\n')));
  LabelStatus->setText(lines == 1
                           ? tr("Copied 1 file with its reason to the clipboard.")
                           : tr("Copied %n files with their reasons to the clipboard.", nullptr, lines));
}

}  // namespace sonalyne
