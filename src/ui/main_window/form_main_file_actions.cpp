// The file actions of the main window: moving the checkmarked files to the
// trash, showing a file in its folder, and the context menu of a row.
#include <sys/stat.h>

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPersistentModelIndex>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>
#include <set>

#include "search/workers/file_size.h"
#include "ui/common/desktop_open.h"
#include "ui/common/display_text.h"
#include "ui/common/message_service.h"
#include "ui/common/slot_guard.h"
#include "ui/file_actions/context_menu_filter.h"
#include "ui/file_actions/file_manager.h"
#include "ui/file_actions/file_presence.h"
#include "ui/file_actions/form_rename.h"
#include "ui/file_actions/form_trash_progress.h"
#include "ui/file_actions/key_filter.h"
#include "ui/file_actions/rename_file.h"
#include "ui/file_actions/trash_job.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/match_items.h"
#include "ui/main_window/result_rows.h"
#include "ui/main_window/results_columns.h"

namespace sonalyne {
namespace {

// More files than this are moved under a progress dialog with Cancel.
constexpr size_t kProgressDialogFiles = 20;
// Files named in the list of those that could not be moved; the rest are counted.
constexpr size_t kListedFailures = 20;

// Groups named in the question about emptied groups; the rest are counted.
constexpr size_t kListedGroups = 10;

QString ConfirmTrashText(size_t files, int64_t bytes, bool checkmarked) {
  const QString size = FileSizeText(bytes);
  const auto count = static_cast<int>(files);
  //: %1 is the size of the files together.
  if (checkmarked)
    return (files == 1 ? TFormMain::tr("Move 1 checkmarked file (%1) to the trash?")
                       : TFormMain::tr("Move %n checkmarked files (%1) to the trash?", nullptr, count))
        .arg(size);
  return (files == 1 ? TFormMain::tr("Move 1 selected file (%1) to the trash?")
                     : TFormMain::tr("Move %n selected files (%1) to the trash?", nullptr, count))
      .arg(size);
}

// "3 groups would keep no copy: Match 1, Match 4 and Match 9."
QString EmptiedGroupsText(const QStringList& groups) {
  const auto count = static_cast<int>(groups.size());
  const QString text = count == 1 ? TFormMain::tr("1 group would keep no copy")
                                  : TFormMain::tr("%n groups would keep no copy", nullptr, count);
  QStringList named = groups.mid(0, static_cast<qsizetype>(kListedGroups));
  if (groups.size() > static_cast<qsizetype>(kListedGroups))
    //: The end of a list of groups too long to name them all.
    named << TFormMain::tr("%n more", nullptr,
                           static_cast<int>(groups.size() - static_cast<qsizetype>(kListedGroups)));
  QString list = named.join(QStringLiteral(", "));
  if (named.size() > 1) {
    const QString last = named.takeLast();
    //: The last two items of a list: "Match 4 and Match 9".
    list = TFormMain::tr("%1 and %2").arg(named.join(QStringLiteral(", ")), last);
  }
  //: %1 says how many groups, %2 names them.
  return TFormMain::tr("%1: %2.").arg(text, list);
}

QString OtherNamesNote(int64_t files) {
  return files == 1 ? TFormMain::tr(
                          "1 of these files has other names (hard links): its data stays on the disk while "
                          "another name exists.")
                    : TFormMain::tr(
                          "%n of these files have other names (hard links): their data stays on the disk "
                          "while another name exists.",
                          nullptr, static_cast<int>(files));
}

// What moving the files freed: "Moved N files (X MB) to the trash. The space
// is freed when the trash is emptied."
QString MovedText(const TTrashSummary& summary) {
  const QString size = FileSizeText(summary.FreedBytes);
  QString text = summary.Moved == 1 ? TFormMain::tr("Moved 1 file (%1) to the trash.").arg(size)
                                    : TFormMain::tr("Moved %n files (%1) to the trash.", nullptr,
                                                    static_cast<int>(summary.Moved))
                                          .arg(size);
  // Files moved into a trash on their own drive still take their space
  // there; files copied to a trash on another drive left theirs.
  if (summary.Copied == 0)
    text += QLatin1Char(' ') + TFormMain::tr("The space is freed when the trash is emptied.");
  else if (summary.Copied == summary.Moved)
    text += QLatin1Char(' ') + TFormMain::tr("The space is freed.");
  else
    text +=
        QLatin1Char(' ') + TFormMain::tr(
                               "The space of the files copied to a trash on another drive is freed; the rest "
                               "when the trash is emptied.");
  if (summary.OtherNames == 1)
    text += QLatin1Char(' ') + TFormMain::tr("1 of them has other names, so its data stays on the disk.");
  else if (summary.OtherNames > 1)
    text += QLatin1Char(' ') + TFormMain::tr("%n of them have other names, so their data stays on the disk.",
                                             nullptr, static_cast<int>(summary.OtherNames));
  return text;
}

uint64_t LinkCountOf(const std::filesystem::path& fileName) {
  struct stat info {};
  return ::lstat(fileName.c_str(), &info) == 0 ? static_cast<uint64_t>(info.st_nlink) : 1;
}

QString NotMovedText(const std::vector<TTrashFailure>& failures) {
  QString text = TFormMain::tr("These files could not be moved to the trash and stay where they are:");
  for (size_t i = 0; i < failures.size() && i < kListedFailures; ++i)
    text += QStringLiteral("\r\n") + PathToDisplay(failures[i].FileName) + QStringLiteral(" (") +
            failures[i].Reason + QStringLiteral(")");
  if (failures.size() > kListedFailures)
    //: The end of a list of files too long to name them all; %1 is how many more.
    text += QStringLiteral("\r\n") +
            TFormMain::tr("... and %1 more.")
                .arg(ShownNumber(static_cast<int64_t>(failures.size() - kListedFailures)));
  return text;
}

// The path as text for pasting, and as a file URI made from its bytes for
// programs that take dropped or pasted files.
std::unique_ptr<QMimeData> PathMimeData(const std::filesystem::path& fileName) {
  auto data = std::make_unique<QMimeData>();
  data->setText(PathToDisplay(fileName));
  data->setData(QStringLiteral("text/uri-list"), FileUri(fileName).toLatin1() + "\r\n");
  return data;
}

}  // namespace

void TFormMain::ConnectFileActionHandlers() {
  connect(ToolButtonDelete, &QToolButton::clicked, this,
          [this] { GuardSlot(this, "ToolButtonDeleteClick", [this] { ToolButtonDeleteClick(); }); });
  connect(ToolButton1, &QToolButton::clicked, this,
          [this] { GuardSlot(this, "ToolButton1Click", [this] { ToolButton1Click(); }); });
  ListViewMatches->viewport()->installEventFilter(
      new TContextMenuFilter(ListViewMatches, [this](QPoint point, bool byKeyboard) {
        GuardSlot(this, "ListViewMatchesMouseDown", [&] { ListViewMatchesContextMenu(point, byKeyboard); });
      }));
  // Keys of the list: Space marks or unmarks the selected rows, Delete offers
  // to move the selected files to the trash.
  auto* keys = new TKeyFilter(ListViewMatches);
  keys->Handle(Qt::Key_Space, [this] {
    GuardSlot(this, "ListViewMatchesKeySpace", [this] { ToggleCheckmarksOfSelection(); });
  });
  keys->Handle(Qt::Key_Delete, [this] {
    GuardSlot(this, "ListViewMatchesKeyDelete", [this] { MoveSelectedFilesToTrash(); });
  });
  // The View menu's keys, also while the list has the focus (the list would
  // take them to move its current row otherwise).
  keys->Handle(
      Qt::Key_Down, [this] { GuardSlot(this, "NextGroup1Click", [this] { NextGroup1Click(); }); },
      Qt::ControlModifier);
  keys->Handle(
      Qt::Key_Up, [this] { GuardSlot(this, "PreviousGroup1Click", [this] { PreviousGroup1Click(); }); },
      Qt::ControlModifier);
  ListViewMatches->installEventFilter(keys);
}

void TFormMain::ToggleCheckmarksOfSelection() {
  std::vector<TMatchRow*> selected;
  for (TMatchRow* row : MatchRowsInListOrder(*ListViewMatches))
    if (row->isSelected()) selected.push_back(row);
  if (selected.empty()) return;
  // All the selected rows follow the current one (else the first), so a
  // mixed selection ends up all marked or all unmarked.
  const TMatchRow* current = AsMatchRow(ListViewMatches->currentItem());
  const TMatchRow* lead = current != nullptr && current->isSelected() ? current : selected.front();
  const Qt::CheckState state = lead->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked;
  for (TMatchRow* row : selected)
    SetRowMarked(row, state == Qt::Checked);
}

void TFormMain::MoveSelectedFilesToTrash() {
  // Every selected row, as Space marks every selected row.
  std::vector<TMatchRow*> selected;
  for (TMatchRow* row : MatchRowsInListOrder(*ListViewMatches))
    if (row->isSelected()) selected.push_back(row);
  if (selected.empty()) return;
  if (selected.size() > 1) {
    TrashRows(selected, false);
    return;
  }
  const QPersistentModelIndex index(ListViewMatches->indexFromItem(selected.front()));
  MoveRowFileToTrash(index);
  if (TMatchRow* after = AsMatchRow(ListViewMatches->itemFromIndex(index)))
    if (FileIsGone(after->Data().FileName)) RemoveRow(after);
  TidyGroups();
}

void TFormMain::SetContextMenuChooser(TMenuChooser chooser) {
  FContextMenuChooser = std::move(chooser);
}

void TFormMain::ToolButtonDeleteClick() {
  std::vector<TMatchRow*> checked;
  for (TMatchRow* row : MatchRowsInListOrder(*ListViewMatches))
    if (row->checkState(0) == Qt::Checked) checked.push_back(row);
  if (checked.empty()) {
    TMessageService::Information(this, tr("Please checkmark the files you want to delete first!"));
    return;
  }
  TrashRows(checked, true);
}

void TFormMain::TrashRows(const std::vector<TMatchRow*>& rows, bool checkmarked) {
  std::vector<std::filesystem::path> fileNames;
  std::set<std::filesystem::path> counted;
  int64_t bytes = 0;
  size_t refused = 0;
  for (const TMatchRow* row : rows) {
    const std::filesystem::path& fileName = row->Data().FileName;
    // Asked again here, not only when the row was made: whatever marked it,
    // a protected file never goes.
    if (row->Data().Protected || FProtectedFolders.Contains(fileName)) {
      ++refused;
      continue;
    }
    fileNames.push_back(fileName);
    if (counted.insert(fileName).second) bytes += std::max<int64_t>(0, FileSizeOf(fileName));
  }
  if (refused > 0) {
    QString text;
    if (checkmarked)
      text = refused == 1 ? tr("1 checkmarked file is in a protected folder and stays where it is.")
                          : tr("%n checkmarked files are in protected folders and stay where they are.",
                               nullptr, static_cast<int>(refused));
    else
      text = refused == 1 ? tr("1 selected file is in a protected folder and stays where it is.")
                          : tr("%n selected files are in protected folders and stay where they are.", nullptr,
                               static_cast<int>(refused));
    TMessageService::Information(this, text);
  }
  if (fileNames.empty()) return;

  // A group whose every file would go keeps no copy at all: that is said
  // first, and the answer that touches nothing is the default.
  QStringList emptied;
  for (int g = 0; g < ListViewMatches->topLevelItemCount(); ++g) {
    const std::vector<TMatchRow*> groupRows = RowsOfGroup(ListViewMatches->topLevelItem(g));
    if (!groupRows.empty() && std::all_of(groupRows.begin(), groupRows.end(), [&](const TMatchRow* row) {
          return counted.count(row->Data().FileName) > 0;
        }))
      emptied << GroupCaption(g);
  }
  int64_t withOtherNames = 0;
  for (const auto& fileName : counted)
    withOtherNames += LinkCountOf(fileName) > 1;
  QString question = ConfirmTrashText(counted.size(), bytes, checkmarked);
  if (!emptied.isEmpty()) question += QStringLiteral("\r\n\r\n") + EmptiedGroupsText(emptied);
  if (withOtherNames > 0) question += QStringLiteral("\r\n\r\n") + OtherNamesNote(withOtherNames);
  // Nothing is touched without a Yes; a group about to lose every copy is a warning.
  if (TMessageService::Question(this, question, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel,
                                emptied.isEmpty() ? QMessageBox::Question : QMessageBox::Warning) !=
      QMessageBox::Yes)
    return;

  TTrashJob job(fileNames);
  if (job.Count() > kProgressDialogFiles) {
    TFormTrashProgress progress(this, job);
    // Cancel leaves the rest where it is; a dialog closed otherwise lets the job end.
    if (TMessageService::ExecModal(progress) == QDialog::Accepted) job.RunToEnd();
  } else {
    job.RunToEnd();
  }
  if (!job.Failures().empty()) TMessageService::Error(this, NotMovedText(job.Failures()));

  RemoveRowsOfGoneFiles();
  TidyGroups();
  if (job.Summary().Moved > 0) TMessageService::Information(this, MovedText(job.Summary()));
}

int64_t TFormMain::RemoveRowsOfGoneFiles() {
  int64_t total = 0;
  std::set<std::filesystem::path> counted;
  for (int g = ListViewMatches->topLevelItemCount() - 1; g >= 0; --g) {
    QTreeWidgetItem* group = ListViewMatches->topLevelItem(g);
    for (int r = group->childCount() - 1; r >= 0; --r) {
      TMatchRow* row = AsMatchRow(group->child(r));
      if (row == nullptr || !FileIsGone(row->Data().FileName)) continue;
      // A file listed twice freed its space once; one already missing when
      // its row was made has no size to count.
      if (counted.insert(row->Data().FileName).second) total += std::max<int64_t>(0, row->Data().FileSize);
      RemoveRow(row);
    }
  }
  return total;
}

void TFormMain::RemoveRow(TMatchRow* row) {
  QTreeWidgetItem* group = row->parent();
  if (group == nullptr) return;
  const std::unique_ptr<QTreeWidgetItem> taken(group->takeChild(group->indexOfChild(row)));
  --FRowCount;
  FRowsLeft = true;
}

void TFormMain::TidyGroups() {
  if (FRowsLeft) {
    FRowsLeft = false;
    FRowCount -= RemoveGroupsWithoutDuplicates(*ListViewMatches);
    LabelSimilarPicturesFoundValue->setText(QString::number(FRowCount));
    // What the groups that stay can free, and whether they need a look.
    RefreshGroups();
  }
  // The rows that went may have been the selected ones.
  ShowDetailsOfSelection();
}

void TFormMain::ToolButton1Click() {
  const TMatchRow* row = FirstSelectedRow(*ListViewMatches);
  if (row == nullptr) {
    TMessageService::Information(this,
                                 tr("Please select the audio file whose folder you want to open first!"));
    return;
  }
  ShowInFileManager(row->Data().FileName, QDBusConnection::sessionBus(), this);
}

void TFormMain::ListViewMatchesContextMenu(QPoint point, bool byKeyboard) {
  if (byKeyboard) {
    // The menu key opens the menu of the current row, below its cell.
    QTreeWidgetItem* current = ListViewMatches->currentItem();
    if (AsMatchRow(current) == nullptr) return;
    point = ListViewMatches->visualItemRect(current).center();
  }
  ListViewMatchesMouseDown(Qt::RightButton, QGuiApplication::keyboardModifiers(), point.x(), point.y());
}

void TFormMain::ListViewMatchesMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  if (button != Qt::RightButton) return;
  TMatchRow* row = AsMatchRow(ListViewMatches->itemAt(x, y));
  if (row == nullptr) return;
  // Dialogs of a command run their own event loops: the row is found again
  // after each of them, never kept as a pointer.
  const QPersistentModelIndex index(ListViewMatches->indexFromItem(row));

  QMenu menu(this);
  menu.setObjectName(QStringLiteral("MenuRow"));
  const auto add = [&menu](const QString& text, TRowCommand command) {
    menu.addAction(text)->setData(static_cast<int>(command));
  };
  //: A command of a file's menu.
  add(tr("Play"), TRowCommand::Play);
  add(tr("Open with default application"), TRowCommand::Open);
  add(tr("Open containing folder"), TRowCommand::Folder);
  add(tr("Copy path"), TRowCommand::CopyPath);
  add(tr("Rename..."), TRowCommand::Rename);
  add(tr("Move to trash"), TRowCommand::Trash);
  menu.addSeparator();
  add(tr("Not a duplicate of the other files"), TRowCommand::NotDuplicate);
  const QPoint screenPoint = ListViewMatches->viewport()->mapToGlobal(QPoint(x, y));
  const QAction* chosen =
      FContextMenuChooser ? FContextMenuChooser(menu, screenPoint) : menu.exec(screenPoint);
  if (chosen != nullptr) {
    // A command that fails says so itself; nothing it throws stops the row check.
    try {
      RunRowCommand(static_cast<TRowCommand>(chosen->data().toInt()), index);
    } catch (...) {
    }
  }
  if (TMatchRow* after = AsMatchRow(ListViewMatches->itemFromIndex(index)))
    if (FileIsGone(after->Data().FileName)) RemoveRow(after);
  TidyGroups();
}

void TFormMain::RunRowCommand(TRowCommand command, const QPersistentModelIndex& index) {
  const TMatchRow* row = AsMatchRow(ListViewMatches->itemFromIndex(index));
  if (row == nullptr) return;
  const std::filesystem::path fileName = row->Data().FileName;
  switch (command) {
    case TRowCommand::Play:
      PlayFile(fileName);
      break;
    case TRowCommand::Open:
      if (!OpenWithDesktop(fileName))
        TMessageService::Error(
            this, tr("The file could not be opened:") + QStringLiteral("\r\n") + PathToDisplay(fileName));
      break;
    case TRowCommand::Folder:
      ShowInFileManager(fileName, QDBusConnection::sessionBus(), this);
      break;
    case TRowCommand::CopyPath:
      QGuiApplication::clipboard()->setMimeData(PathMimeData(fileName).release());
      break;
    case TRowCommand::Rename:
      RenameRowFile(index);
      break;
    case TRowCommand::Trash:
      MoveRowFileToTrash(index);
      break;
    case TRowCommand::NotDuplicate:
      MarkRowNotDuplicate(index);
      break;
  }
}

void TFormMain::MoveRowFileToTrash(const QPersistentModelIndex& index) {
  const TMatchRow* row = AsMatchRow(ListViewMatches->itemFromIndex(index));
  if (row == nullptr) return;
  const std::filesystem::path fileName = row->Data().FileName;
  if (row->Data().Protected || FProtectedFolders.Contains(fileName)) {
    TMessageService::Error(this, tr("\"%1\" is in a protected folder and is not moved to the trash.")
                                     .arg(PathToDisplay(NamePart(fileName))));
    return;
  }
  //: %1 is the file's name, %2 its size.
  QString question =
      tr("Move \"%1\" (%2) to the trash?")
          .arg(PathToDisplay(NamePart(fileName)), FileSizeText(std::max<int64_t>(0, FileSizeOf(fileName))));
  if (LinkCountOf(fileName) > 1)
    question += QStringLiteral("\r\n\r\n") +
                tr("It has other names (hard links): its data stays on the disk while another name exists.");
  if (TMessageService::Question(this, question, QMessageBox::Yes | QMessageBox::Cancel,
                                QMessageBox::Cancel) != QMessageBox::Yes)
    return;
  TTrashJob job({fileName});
  job.RunToEnd();
  if (!job.Failures().empty()) TMessageService::Error(this, NotMovedText(job.Failures()));
}

void TFormMain::RenameRowFile(const QPersistentModelIndex& index) {
  const TMatchRow* row = AsMatchRow(ListViewMatches->itemFromIndex(index));
  if (row == nullptr) return;
  const std::filesystem::path oldName = row->Data().FileName;
  const QString shownName = PathToDisplay(NamePart(oldName));
  TFormRename dialog(this, shownName, PathFromDisplay(shownName) == NamePart(oldName));
  if (TMessageService::ExecModal(dialog) != QDialog::Accepted) return;
  const QString name = dialog.NewName();
  // A name that is not valid UTF-8 is shown with stand-ins for its bytes; the
  // text left as it was means the name left as it was, not that text.
  if (name == shownName) return;
  if (const QString problem = NewNameProblem(name); !problem.isEmpty()) {
    TMessageService::Error(this, problem);
    return;
  }
  // The folder keeps its bytes; only the typed name is encoded.
  const std::filesystem::path newName(FolderPart(oldName).native() + PathFromDisplay(name).native());
  if (newName == oldName) return;
  const TRenameOutcome outcome = RenameWithoutReplacing(oldName, newName);
  if (outcome.Kind == TRenameOutcome::TKind::Exists) {
    TMessageService::Error(
        this, tr("A file named \"%1\" already exists in this folder. Nothing was renamed.").arg(name));
    return;
  }
  if (outcome.Kind == TRenameOutcome::TKind::Failed) {
    //: %1 is the file's name, %2 the system's reason.
    TMessageService::Error(
        this, tr("\"%1\" could not be renamed:\r\n%2").arg(PathToDisplay(NamePart(oldName)), outcome.Reason));
    return;
  }
  TMatchRow* renamed = AsMatchRow(ListViewMatches->itemFromIndex(index));
  if (renamed == nullptr) return;
  renamed->Data().FileName = newName;
  renamed->setText(kCellFileName, WithVisibleControls(PathToDisplay(NamePart(newName))));
  renamed->setToolTip(kCellFileName, PathToDisplay(newName));
  renamed->setToolTip(kCellFolder, PathToDisplay(newName));
  // The information box shows the new name too.
  ShowDetailsOfSelection(true);
}

}  // namespace sonalyne
