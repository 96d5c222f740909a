// The results list of the main window: groups and rows, the information box,
// the column widths and order, and the View menu.
#include <sys/stat.h>

#include <QAction>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "platform/settings/ini_file.h"
#include "platform/settings/settings_folder.h"
#include "search/text/match_reason_text.h"
#include "search/text/search_texts.h"
#include "search/workers/file_size.h"
#include "ui/common/display_scaling.h"
#include "ui/common/display_text.h"
#include "ui/common/icons.h"
#include "ui/common/slot_guard.h"
#include "ui/main_window/agreement_strip.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/group_state.h"
#include "ui/main_window/match_items.h"
#include "ui/main_window/result_rows.h"
#include "ui/main_window/results_columns.h"
#include "ui/main_window/row_sort.h"
#include "ui/main_window/selection_details.h"

namespace sonalyne {
namespace {

constexpr const char* kListSection = "List view matches";
// The order of the files inside the groups; ours, beside the designed keys.
constexpr const char* kSortColumnKey = "Sort column";
constexpr const char* kSortDescendingKey = "Sort descending";
// The columns in the order they are shown, by their numbers: "0,1,9,2,...".
constexpr const char* kColumnOrderKey = "Column order";
// Room of a cell around its text: margins of the style and the header.
constexpr int kCellPadding = 16;

std::string ColumnKey(size_t column) {
  return "Column " + std::to_string(column) + " width";
}

// The designed width, or more where the designed one cuts the cell's text
// off: the playtime of a day, "00:00:00.00", must fit, and so must the
// caption in the user's language.
int DefaultColumnWidth(const QTreeWidget& list, size_t column) {
  int width = kResultColumns[column].Width;
  if (column == kCellPlaytime)
    width = std::max(width, list.fontMetrics().horizontalAdvance(ShownTime(0)) + kCellPadding);
  // The designed widths suit the English captions; a caption in another
  // language gets the room it needs beyond its English one.
  const QFontMetrics header(list.header()->font());
  const TMarkedText caption = kResultColumns[column].Caption;
  width += std::max(0, header.horizontalAdvance(Translated(caption)) -
                           header.horizontalAdvance(QString::fromUtf8(caption.Text)));
  return width;
}

// The folder cell: the folder below the searched one ("rock/live/", "./"
// for the searched folder itself), or the whole folder for a file elsewhere.
QString FolderCellText(const std::filesystem::path& fileName, const std::filesystem::path& searched) {
  if (!searched.empty()) {
    std::string base = searched.native();
    if (base.back() != '/') base.push_back('/');
    const std::string& file = fileName.native();
    if (file.size() > base.size() && file.compare(0, base.size(), base) == 0) {
      const std::filesystem::path below = FolderPart(file.substr(base.size()));
      return below.empty() ? QStringLiteral("./") : WithVisibleControls(PathToDisplay(below));
    }
  }
  return WithVisibleControls(PathToDisplay(FolderPart(fileName)));
}

// What a file with other names (hard links) means for a clean-up, and the
// names the search met, for its tooltip.
QString OtherNamesText(const TFileData& data) {
  const auto others = static_cast<int>(data.LinkCount - 1);
  QString text = others == 1 ? TFormMain::tr("This file has 1 other name (a hard link).")
                             : TFormMain::tr("This file has %n other names (hard links).", nullptr, others);
  text +=
      QLatin1Char(' ') + TFormMain::tr(
                             "Its data stays on the disk while another name exists, so moving this one to "
                             "the trash frees no space.");
  if (!data.OtherNames.empty()) {
    text += QLatin1Char('\n') + TFormMain::tr("Also named:");
    for (const auto& name : data.OtherNames)
      text += QLatin1Char('\n') + WithVisibleControls(PathToDisplay(name));
  }
  return text;
}

double ScreenRatio() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

}  // namespace

void TFormMain::AddMatchGroupToList(const TMatchGroup& matchGroup) {
  AddMatchGroupToList(matchGroup, ReadFileDetails(matchGroup));
}

void TFormMain::AddMatchGroupToList(const TMatchGroup& matchGroup, const std::vector<TFileDetails>& details) {
  TDuplicateGroup group;
  for (const auto& fileName : matchGroup)
    group.Members.push_back(TMatchMember{fileName, -1, {}, {}});
  AddMatchGroupToList(group, details);
}

void TFormMain::AddMatchGroupToList(const TDuplicateGroup& matchGroup,
                                    const std::vector<TFileDetails>& details) {
  // Groups are only ever removed all together, so the smallest free
  // identifier is the number of groups.
  const int groupId = ListViewMatches->topLevelItemCount();
  auto* group = new TMatchGroupItem(groupId);
  group->SetGroupId(groupId);
  group->setFlags(Qt::ItemIsEnabled);
  QFont bold = ListViewMatches->font();
  bold.setBold(true);
  group->setFont(0, bold);
  ListViewMatches->addTopLevelItem(group);
  group->setFirstColumnSpanned(true);
  group->setExpanded(true);
  for (size_t i = 0; i < matchGroup.Members.size(); ++i) {
    const TMatchMember& member = matchGroup.Members[i];
    TMatchRow* row = nullptr;
    if (i < details.size() && details[i].FileName == member.FileName) {
      row = AddFileItem(details[i], groupId, member.Reason);
    } else {
      TFileDetails unread;
      unread.FileName = member.FileName;
      row = AddFileItem(unread, groupId, member.Reason);
    }
    if (row == nullptr) continue;
    TFileData& fileData = row->Data();
    fileData.AcousticFingerprint = member.AcousticFingerprint;
    fileData.SoundSet = member.SoundSet;
    fileData.UnreadReason = member.UnreadReason;
    if (!fileData.UnreadReason.Empty()) {
      // Where decoding stopped, in the row itself.
      row->setIcon(kCellPlaytime, ReviewIcon());
      row->setToolTip(kCellPlaytime, ShownText(fileData.UnreadReason));
    }
  }
  SortRowsOfGroup(*group, FRowOrder);
  ShowGroupState(*group, FQualityRules);
  if (ShowGroupsNeedingReview1->isChecked()) group->setHidden(!group->NeedsReview());
  LabelSimilarPicturesFoundValue->setText(ShownNumber(FRowCount));
}

TMatchRow* TFormMain::AddFileItem(const TFileDetails& details, int groupId, const TMatchReason& reason) {
  QTreeWidgetItem* group = ListViewMatches->topLevelItem(groupId);
  if (group == nullptr) return nullptr;
  const std::filesystem::path& fileName = details.FileName;
  auto* row = new TMatchRow(TFileData{fileName, FileSizeOf(fileName), details.PlayTime, details.BitRate,
                                      details.Artist, details.Title, details.Album, details.Format, reason});
  TFileData& fileData = row->Data();
  fileData.BitRateValue = details.BitRateValue;
  fileData.HasCover = details.HasCover;
  fileData.ModifiedNs = details.ModifiedNs;
  struct stat info {};
  if (::stat(fileName.c_str(), &info) == 0) {
    fileData.LinkCount = static_cast<uint64_t>(info.st_nlink);
    const auto others =
        FOtherNames.find({static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)});
    if (others != FOtherNames.end()) fileData.OtherNames = others->second;
  }
  row->setText(kCellFolder, FolderCellText(fileName, FSearchedFolder));
  row->setText(kCellFileName, WithVisibleControls(PathToDisplay(NamePart(fileName))));
  // A cell too narrow for the path still gives all of it.
  row->setToolTip(kCellFolder, PathToDisplay(fileName));
  row->setToolTip(kCellFileName, PathToDisplay(fileName));
  if (fileData.LinkCount > 1) {
    row->setIcon(kCellFileName, OtherNamesIcon());
    row->setToolTip(kCellFileName, PathToDisplay(fileName) + QLatin1Char('\n') + OtherNamesText(fileData));
  }
  row->setText(kCellFileSize, FileSizeText(FileSizeOf(fileName)));
  row->setText(kCellPlaytime, ShownTime(fileData.PlayTime));
  row->setText(kCellArtist, ToQString(fileData.Artist));
  row->setText(kCellTitle, ToQString(fileData.Title));
  row->setText(kCellAlbum, ToQString(fileData.Album));
  row->setText(kCellFormat, ToQString(fileData.Format));
  row->setText(kCellBitRate, ToQString(fileData.BitRate));
  row->setText(kCellMatchReason, ShownText(MatchReasonText(fileData.Reason)));
  group->addChild(row);
  ShowRowProtection(*row, FProtectedFolders.Contains(fileName));
  ++FRowCount;
  return row;
}

void TFormMain::ShowDetailsOfSelection(bool reread) {
  // The current row when it is selected (the one clicked or moved to), else
  // the first selected row in list order; header rows are no files.
  TMatchRow* row = AsMatchRow(ListViewMatches->currentItem());
  if (row == nullptr || !row->isSelected()) row = FirstSelectedRow(*ListViewMatches);
  if (row == nullptr) {
    ClearFileDetails();
    return;
  }
  if (!reread && !FShownFile.empty() && row->Data().FileName == FShownFile) return;
  ListViewMatchesSelectItem(row, true);
}

void TFormMain::ClearFileDetails() {
  FSelectionReader->Cancel();
  const bool shown = !FShownFile.empty();
  FShownFile.clear();
  for (QLabel* label :
       {LabelFileNameValue, LabelFileFolderValue, LabelFileSizeValue, LabelFormatValue, LabelPlaytimeValue}) {
    label->setText(QStringLiteral("..."));
    label->setToolTip(QString());
  }
  for (QTreeWidget* list : TagPageLists())
    list->clear();
  LoadNoAlbumCoverPicture();
  AgreementStrip->ShowText(QString());
  if (shown) emit SelectionDetailsShown();
}

void TFormMain::ListViewMatchesSelectItem(QTreeWidgetItem* item, bool selected) {
  const TMatchRow* row = AsMatchRow(item);
  if (!selected || row == nullptr) return;
  const TFileData& fileData = row->Data();
  const std::filesystem::path& fileName = fileData.FileName;
  // What was shown belongs to another file: gone at once, not when the new
  // file's tags are read.
  ClearFileDetails();
  FShownFile = fileName;
  LabelFileNameValue->setText(PathToDisplay(NamePart(fileName)));
  LabelFileFolderValue->setText(PathToDisplay(FolderPart(fileName)));
  LabelFileFolderValue->setToolTip(PathToDisplay(FolderPart(fileName)));
  QString playtime = ShownTime(fileData.PlayTime);
  // A file not read in full says where its decoding stopped.
  if (!fileData.UnreadReason.Empty())
    playtime += QStringLiteral(" (") + ShownText(fileData.UnreadReason) + ')';
  LabelPlaytimeValue->setText(playtime);
  const int64_t size = FileSizeOf(fileName);
  if (size < 0) {
    // A file that vanished since the search has nothing more to read.
    LabelFileSizeValue->setText(tr("The file is no longer there."));
    emit SelectionDetailsShown();
    return;
  }
  LabelFileSizeValue->setText(FileSizeText(size));
  ShowAgreementOfSelection(row);
  // The format, the tag pages and the cover follow from the reader's thread.
  FSelectionReader->Request(fileName);
}

void TFormMain::ShowSelectionDetails(TSelectionDetails details) {
  // The selection moved on meanwhile: its own read is on its way.
  if (details.FileName != FShownFile) return;
  LabelFormatValue->setText(ToQString(details.Format));
  DisplayTaggingInformation(details.Tags, details.Cover);
  emit SelectionDetailsShown();
}

bool TFormMain::ReadingSelectionDetails() const {
  return FSelectionReader->Busy();
}

void TFormMain::ListViewMatchesColumnClick(int column) {
  FRowOrder = NextRowOrder(FRowOrder, column);
  ListViewMatches->header()->setSortIndicatorShown(true);
  ListViewMatches->header()->setSortIndicator(FRowOrder.Column, FRowOrder.Direction);
  SortRowsInGroups(*ListViewMatches, FRowOrder);
  // The strip compares with the same kept copy whatever the order; shown
  // again, it can never be left describing another row.
  if (const TMatchRow* row = AsMatchRow(ListViewMatches->currentItem()); row != nullptr && row->isSelected())
    ShowAgreementOfSelection(row);
}

void TFormMain::LoadListViewSettings() {
  const TIniFile ini(SettingsFileName());
  QHeaderView* header = ListViewMatches->header();
  for (size_t i = 0; i < kResultColumns.size(); ++i) {
    const int designed = DefaultColumnWidth(*ListViewMatches, i);
    int stored = ini.ReadInteger(kListSection, ColumnKey(i), designed);
    // A column stored without width could never be found again.
    if (stored <= 0) stored = designed;
    header->resizeSection(static_cast<int>(i), stored);
  }
  // The order the user left the columns in, when it names each column once.
  const QStringList order =
      ToQString(ini.ReadString(kListSection, kColumnOrderKey, "")).split(QLatin1Char(','));
  std::vector<int> logical;
  for (const QString& item : order) {
    bool number = false;
    const int value = item.trimmed().toInt(&number);
    if (number && value >= 0 && value < static_cast<int>(kResultColumns.size()) &&
        std::find(logical.begin(), logical.end(), value) == logical.end())
      logical.push_back(value);
  }
  if (logical.size() == kResultColumns.size())
    for (int visual = 0; visual < static_cast<int>(logical.size()); ++visual)
      header->moveSection(header->visualIndex(logical[static_cast<size_t>(visual)]), visual);
  const int column = ini.ReadInteger(kListSection, kSortColumnKey, -1);
  // A column that no longer exists orders nothing.
  FRowOrder.Column = column >= 0 && column < static_cast<int>(kResultColumns.size()) ? column : -1;
  FRowOrder.Direction =
      ini.ReadBool(kListSection, kSortDescendingKey, false) ? Qt::DescendingOrder : Qt::AscendingOrder;
  header->setSortIndicatorShown(FRowOrder.Column >= 0);
  if (FRowOrder.Column >= 0) header->setSortIndicator(FRowOrder.Column, FRowOrder.Direction);
}

void TFormMain::SaveListViewSettings(TIniFile& ini) {
  const QHeaderView* header = ListViewMatches->header();
  for (size_t i = 0; i < kResultColumns.size(); ++i) {
    const auto pixels =
        static_cast<int>(std::lround(header->sectionSize(static_cast<int>(i)) * ScreenRatio()));
    ini.WriteInteger(kListSection, ColumnKey(i), ColumnWidthToStored(pixels, DisplayScaling()));
  }
  QStringList order;
  for (int visual = 0; visual < header->count(); ++visual)
    order << QString::number(header->logicalIndex(visual));
  ini.WriteString(kListSection, kColumnOrderKey, ToUtf8(order.join(QLatin1Char(','))));
  ini.WriteInteger(kListSection, kSortColumnKey, FRowOrder.Column);
  ini.WriteBool(kListSection, kSortDescendingKey, FRowOrder.Direction == Qt::DescendingOrder);
}

void TFormMain::BuildViewMenu() {
  MenuView = menuBar()->addMenu(tr("&View"));
  MenuView->setObjectName(QStringLiteral("MenuView"));
  ExpandAllGroups1 = MenuView->addAction(tr("&Expand all groups"));
  ExpandAllGroups1->setObjectName(QStringLiteral("ExpandAllGroups1"));
  CollapseAllGroups1 = MenuView->addAction(tr("&Collapse all groups"));
  CollapseAllGroups1->setObjectName(QStringLiteral("CollapseAllGroups1"));
  MenuView->addSeparator();
  NextGroup1 = MenuView->addAction(tr("&Next group"));
  NextGroup1->setObjectName(QStringLiteral("NextGroup1"));
  NextGroup1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
  PreviousGroup1 = MenuView->addAction(tr("&Previous group"));
  PreviousGroup1->setObjectName(QStringLiteral("PreviousGroup1"));
  PreviousGroup1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
  MenuView->addSeparator();
  ShowGroupsNeedingReview1 = MenuView->addAction(tr("Only groups that need &review"));
  ShowGroupsNeedingReview1->setObjectName(QStringLiteral("ShowGroupsNeedingReview1"));
  ShowGroupsNeedingReview1->setCheckable(true);
  ShowGroupsNeedingReview1->setToolTip(
      tr("Groups with a file matched by tags alone or not read in full, a low similarity, or every file "
         "checkmarked"));
}

void TFormMain::ConnectViewHandlers() {
  const auto guarded = [this](const char* name, void (TFormMain::*handler)()) {
    return [this, name, handler] { GuardSlot(this, name, [this, handler] { (this->*handler)(); }); };
  };
  connect(ExpandAllGroups1, &QAction::triggered, this,
          guarded("ExpandAllGroups1Click", &TFormMain::ExpandAllGroups1Click));
  connect(CollapseAllGroups1, &QAction::triggered, this,
          guarded("CollapseAllGroups1Click", &TFormMain::CollapseAllGroups1Click));
  connect(NextGroup1, &QAction::triggered, this, guarded("NextGroup1Click", &TFormMain::NextGroup1Click));
  connect(PreviousGroup1, &QAction::triggered, this,
          guarded("PreviousGroup1Click", &TFormMain::PreviousGroup1Click));
  connect(ShowGroupsNeedingReview1, &QAction::triggered, this,
          guarded("ShowGroupsNeedingReview1Click", &TFormMain::ShowGroupsNeedingReview1Click));
}

void TFormMain::ExpandAllGroups1Click() {
  ListViewMatches->expandAll();
}

void TFormMain::CollapseAllGroups1Click() {
  ListViewMatches->collapseAll();
}

void TFormMain::NextGroup1Click() {
  MoveToGroup(1);
}

void TFormMain::PreviousGroup1Click() {
  MoveToGroup(-1);
}

void TFormMain::MoveToGroup(int step) {
  QTreeWidgetItem* current = ListViewMatches->currentItem();
  QTreeWidgetItem* group = current != nullptr && current->parent() != nullptr ? current->parent() : current;
  int index = group != nullptr ? ListViewMatches->indexOfTopLevelItem(group) : (step > 0 ? -1 : 0);
  // Hidden groups (the review filter) are passed over.
  for (index += step; index >= 0 && index < ListViewMatches->topLevelItemCount(); index += step) {
    QTreeWidgetItem* target = ListViewMatches->topLevelItem(index);
    if (target->isHidden()) continue;
    // A folded group's header is where its files are; an open one's first file.
    QTreeWidgetItem* row = target->isExpanded() && target->childCount() > 0 ? target->child(0) : target;
    ListViewMatches->setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListViewMatches->scrollToItem(target, QAbstractItemView::PositionAtTop);
    return;
  }
}

void TFormMain::ShowGroupsNeedingReview1Click() {
  ApplyReviewFilter();
}

void TFormMain::RefreshGroups() {
  for (int g = 0; g < ListViewMatches->topLevelItemCount(); ++g) {
    QTreeWidgetItem* item = ListViewMatches->topLevelItem(g);
    if (item->type() == TMatchGroupItem::kType)
      ShowGroupState(*static_cast<TMatchGroupItem*>(item), FQualityRules);
  }
  ApplyReviewFilter();
}

void TFormMain::ApplyReviewFilter() {
  const bool onlyReview = ShowGroupsNeedingReview1->isChecked();
  for (int g = 0; g < ListViewMatches->topLevelItemCount(); ++g) {
    QTreeWidgetItem* item = ListViewMatches->topLevelItem(g);
    if (item->type() != TMatchGroupItem::kType) continue;
    const bool hidden = onlyReview && !static_cast<TMatchGroupItem*>(item)->NeedsReview();
    if (item->isHidden() != hidden) item->setHidden(hidden);
  }
}

}  // namespace sonalyne
