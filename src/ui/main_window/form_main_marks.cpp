// The marks of the main window: checkmarks set by rule (the Mark menu and
// the "Mark copies" button), protected folders, the pairs the user said are
// no duplicates, the status line of the marks and the agreement strip of the
// selected file.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPersistentModelIndex>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <set>

#include "search/cleanup/best_copy.h"
#include "ui/common/display_text.h"
#include "ui/common/message_service.h"
#include "ui/common/slot_guard.h"
#include "ui/main_window/agreement_strip.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/group_state.h"
#include "ui/main_window/match_items.h"
#include "ui/main_window/notice_queue.h"
#include "ui/main_window/result_rows.h"
#include "ui/settings_dialog/form_settings.h"

namespace sonalyne {

void TFormMain::BuildMarkMenu() {
  MenuMark = menuBar()->addMenu(tr("&Mark"));
  MenuMark->setObjectName(QStringLiteral("MenuMark"));
  MarkAllButBestCopy1 = MenuMark->addAction(tr("Mark all but the &best copy in each group"));
  MarkAllButBestCopy1->setObjectName(QStringLiteral("MarkAllButBestCopy1"));
  UnmarkAll1 = MenuMark->addAction(tr("&Unmark all"));
  UnmarkAll1->setObjectName(QStringLiteral("UnmarkAll1"));
  InvertMarksInGroup1 = MenuMark->addAction(tr("&Invert marks in selected group"));
  InvertMarksInGroup1->setObjectName(QStringLiteral("InvertMarksInGroup1"));
  MenuMark->addSeparator();
  MarkFilesInFolder1 = MenuMark->addAction(tr("Mark files in &folder..."));
  MarkFilesInFolder1->setObjectName(QStringLiteral("MarkFilesInFolder1"));
}

void TFormMain::ConnectMarkHandlers() {
  const auto guarded = [this](const char* name, void (TFormMain::*handler)()) {
    return [this, name, handler] { GuardSlot(this, name, [this, handler] { (this->*handler)(); }); };
  };
  connect(MarkAllButBestCopy1, &QAction::triggered, this,
          guarded("MarkAllButBestCopy1Click", &TFormMain::MarkAllButBestCopy1Click));
  connect(ToolButtonMarkCopies, &QToolButton::clicked, this,
          guarded("MarkAllButBestCopy1Click", &TFormMain::MarkAllButBestCopy1Click));
  connect(UnmarkAll1, &QAction::triggered, this, guarded("UnmarkAll1Click", &TFormMain::UnmarkAll1Click));
  connect(InvertMarksInGroup1, &QAction::triggered, this,
          guarded("InvertMarksInGroup1Click", &TFormMain::InvertMarksInGroup1Click));
  connect(MarkFilesInFolder1, &QAction::triggered, this,
          guarded("MarkFilesInFolder1Click", &TFormMain::MarkFilesInFolder1Click));
  connect(ForgetNonDuplicates1, &QAction::triggered, this,
          guarded("ForgetNonDuplicates1Click", &TFormMain::ForgetNonDuplicates1Click));
  connect(MenuOptions, &QMenu::aboutToShow, this, [this] {
    GuardSlot(this, "MenuOptionsPopup", [this] {
      const size_t count = NonDuplicates().Count();
      ForgetNonDuplicates1->setText(ForgetNonDuplicatesCaption(count));
      ForgetNonDuplicates1->setEnabled(count > 0);
    });
  });
  // Whatever changes the marks or the rows (a click, Space, a menu, rows
  // leaving), the status line follows.
  QAbstractItemModel* model = ListViewMatches->model();
  connect(model, &QAbstractItemModel::dataChanged, this, [this] { ScheduleMarksStatus(); });
  // Rows come and go: the Mark actions follow at once, so a list just filled
  // can be marked at once.
  const auto rowsChanged = [this] {
    UpdateMarkActions();
    ScheduleMarksStatus();
  };
  connect(model, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
  connect(model, &QAbstractItemModel::rowsInserted, this, rowsChanged);
  connect(model, &QAbstractItemModel::modelReset, this, rowsChanged);
  UpdateMarkActions();
  UpdateMarksStatus();
}

void TFormMain::SetRowMarked(QTreeWidgetItem* item, bool marked) {
  TMatchRow* row = AsMatchRow(item);
  if (row == nullptr || row->Data().Protected) return;
  const Qt::CheckState state = marked ? Qt::Checked : Qt::Unchecked;
  if (row->checkState(0) != state) row->setCheckState(0, state);
}

void TFormMain::MarkAllButBestCopy1Click() {
  for (int g = 0; g < ListViewMatches->topLevelItemCount(); ++g) {
    const std::vector<TMatchRow*> rows = RowsOfGroup(ListViewMatches->topLevelItem(g));
    std::vector<bool> marked(rows.size(), false);
    // The same rules as the command line's --removable.
    for (const size_t i : CopiesToMark(CopyFactsOfRows(rows), FQualityRules))
      marked[i] = true;
    // What the rules keep or leave for review loses a checkmark it had.
    for (size_t i = 0; i < rows.size(); ++i)
      SetRowMarked(rows[i], marked[i]);
  }
}

void TFormMain::UnmarkAll1Click() {
  for (TMatchRow* row : MatchRowsInListOrder(*ListViewMatches))
    SetRowMarked(row, false);
}

void TFormMain::InvertMarksInGroup1Click() {
  QTreeWidgetItem* current = ListViewMatches->currentItem();
  if (current == nullptr) current = FirstSelectedRow(*ListViewMatches);
  if (current == nullptr) {
    TMessageService::Information(this, tr("Please select a file of the group first!"));
    return;
  }
  QTreeWidgetItem* group = AsMatchRow(current) != nullptr ? current->parent() : current;
  for (TMatchRow* row : RowsOfGroup(group))
    SetRowMarked(row, row->checkState(0) != Qt::Checked);
}

void TFormMain::MarkFilesInFolder1Click() {
  const QString chosen = TMessageService::ChooseFolder(this, PathToDisplay(FolderToBrowse()));
  if (chosen.isEmpty()) return;
  const std::filesystem::path folder = PathFromDisplay(chosen);
  // The same test as a protected folder's: whole path components.
  const TProtectedFolders inside({folder});
  for (TMatchRow* row : MatchRowsInListOrder(*ListViewMatches))
    if (inside.Contains(row->Data().FileName)) SetRowMarked(row, true);
}

int64_t TFormMain::MarkedCount() const {
  int64_t count = 0;
  for (const TMatchRow* row : MatchRowsInListOrder(*ListViewMatches))
    count += row->checkState(0) == Qt::Checked;
  return count;
}

void TFormMain::ScheduleMarksStatus() {
  // Marking a thousand rows is one update, not a thousand; a list being
  // filled is counted once, when it is full.
  if (FMarksStatusPending || FFillingList) return;
  FMarksStatusPending = true;
  QTimer::singleShot(0, this,
                     [this] { GuardSlot(this, "UpdateMarksStatus", [this] { UpdateMarksStatus(); }); });
}

void TFormMain::UpdateMarkActions() {
  const bool any = FRowCount > 0;
  MenuMark->menuAction()->setEnabled(any);
  ToolButtonMarkCopies->setEnabled(any);
}

void TFormMain::UpdateMarksStatus() {
  FMarksStatusPending = false;
  // A group whose files are all checkmarked needs a look; the filter follows.
  for (int g = 0; g < ListViewMatches->topLevelItemCount(); ++g) {
    QTreeWidgetItem* item = ListViewMatches->topLevelItem(g);
    if (item->type() == TMatchGroupItem::kType) ShowGroupReview(*static_cast<TMatchGroupItem*>(item));
  }
  ApplyReviewFilter();
  std::set<std::filesystem::path> files;
  int64_t bytes = 0;
  for (const TMatchRow* row : MatchRowsInListOrder(*ListViewMatches)) {
    if (row->checkState(0) != Qt::Checked) continue;
    if (files.insert(row->Data().FileName).second) bytes += std::max<int64_t>(0, row->Data().FileSize);
  }
  if (files.empty()) {
    StatusBarMarks->setText(FRowCount > 0 ? tr("No files marked") : QString());
  } else if (files.size() == 1) {
    //: %1 is the size of the marked file.
    StatusBarMarks->setText(tr("1 file marked (%1)").arg(FileSizeText(bytes)));
  } else {
    //: %1 is the size of the marked files together.
    StatusBarMarks->setText(
        tr("%n files marked (%1)", nullptr, static_cast<int>(files.size())).arg(FileSizeText(bytes)));
  }
}

void TFormMain::ApplyProtection() {
  FProtectedFolders = TProtectedFolders(FFormSettings->ProtectedFolders());
  for (TMatchRow* row : MatchRowsInListOrder(*ListViewMatches)) {
    const bool isProtected = FProtectedFolders.Contains(row->Data().FileName);
    if (isProtected != row->Data().Protected) ShowRowProtection(*row, isProtected);
  }
  // What the groups can free follows.
  RefreshGroups();
}

TNonDuplicates& TFormMain::NonDuplicates() {
  if (!FNonDuplicates) {
    TText notice;
    FNonDuplicates = std::make_unique<TNonDuplicates>(LoadNonDuplicates(NonDuplicatesFileName(), notice));
    if (!notice.Empty())
      FNotices->Post([this, shown = ShownText(notice)] { TMessageService::Error(this, shown); });
  }
  return *FNonDuplicates;
}

void TFormMain::MarkRowNotDuplicate(const QPersistentModelIndex& index) {
  TMatchRow* row = AsMatchRow(ListViewMatches->itemFromIndex(index));
  if (row == nullptr) return;
  TNonDuplicates& store = NonDuplicates();
  const TRememberedFile file = IdentityOf(row->Data().FileName);
  for (const TMatchRow* other : RowsOfGroup(row->parent()))
    if (other != row) store.Add(file, IdentityOf(other->Data().FileName));
  std::string error;
  if (!SaveNonDuplicates(store, NonDuplicatesFileName(), error)) {
    TMessageService::Error(
        this, tr("The non-duplicates could not be saved:") + QStringLiteral("\r\n") + ToQString(error));
    return;
  }
  // The file no longer belongs to this group, nor will at the next search.
  RemoveRow(row);
}

void TFormMain::ForgetNonDuplicates1Click() {
  TNonDuplicates& store = NonDuplicates();
  if (store.Count() == 0) {
    TMessageService::Information(this, tr("No non-duplicates are remembered."));
    return;
  }
  const QString question =
      tr("Forget the %1 remembered pairs of files that are not duplicates? Later searches group them "
         "again when they match.")
          .arg(ShownNumber(static_cast<int64_t>(store.Count())));
  if (TMessageService::Question(this, question, QMessageBox::Yes | QMessageBox::Cancel,
                                QMessageBox::Cancel) != QMessageBox::Yes)
    return;
  store.Clear();
  std::string error;
  if (!SaveNonDuplicates(store, NonDuplicatesFileName(), error))
    TMessageService::Error(
        this, tr("The non-duplicates could not be saved:") + QStringLiteral("\r\n") + ToQString(error));
}

void TFormMain::ShowAgreementOfSelection(const TMatchRow* row) {
  const std::vector<TMatchRow*> rows = RowsOfGroup(row->parent());
  const TFileData& fileData = row->Data();
  // The other copies of the same recording; a file alone in its set came in
  // by its tags, and its sound was never compared with the others.
  std::vector<const TMatchRow*> sameSound;
  for (const TMatchRow* other : rows)
    if (other != row && other->Data().SoundSet == fileData.SoundSet) sameSound.push_back(other);
  if (sameSound.empty()) {
    AgreementStrip->ShowText(rows.size() > 1
                                 ? tr("Matched by its tags only: its sound was not compared with the "
                                      "other files of the group.")
                                 : tr("No other copy in the group to compare with."));
    return;
  }
  // Measured against the copy the marking rules keep (whatever is marked or
  // however the rows are ordered); the kept copy itself against the next.
  const std::vector<TCopyRole> roles = PlanRows(rows, FQualityRules);
  const TMatchRow* kept = nullptr;
  for (size_t i = 0; i < rows.size(); ++i)
    if (roles[i] == TCopyRole::Keep && rows[i]->Data().SoundSet == fileData.SoundSet && rows[i] != row)
      kept = rows[i];
  if (kept == nullptr) kept = sameSound.front();
  AgreementStrip->Request(fileData.AcousticFingerprint, kept->Data().AcousticFingerprint,
                          PathToDisplay(NamePart(kept->Data().FileName)));
}

}  // namespace sonalyne
