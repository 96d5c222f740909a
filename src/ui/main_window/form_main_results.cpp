// The results list of the main window: groups and rows, the information box
// and the column widths.
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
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
#include "ui/main_window/agreement_strip.h"
#include "ui/main_window/form_main.h"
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
// Room of a cell around its text: margins of the style and the header.
constexpr int kCellPadding = 16;

std::string ColumnKey(size_t column) {
  return "Column " + std::to_string(column) + " width";
}

// The designed width, or more where the designed one cuts the cell's text
// off: the playtime of a day, "00:00:00.00", must fit.
int DefaultColumnWidth(const QTreeWidget& list, size_t column) {
  int width = kResultColumns[column].Width;
  if (column == kCellPlaytime)
    width =
        std::max(width, list.fontMetrics().horizontalAdvance(QStringLiteral("00:00:00.00")) + kCellPadding);
  return width;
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
  group->setText(0, GroupCaption(groupId));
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
    if (row != nullptr) row->Data().AcousticFingerprint = member.AcousticFingerprint;
  }
  SortRowsOfGroup(*group, FRowOrder);
  LabelSimilarPicturesFoundValue->setText(QString::number(FRowCount));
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
  row->setText(kCellFolder, PathToDisplay(FolderPart(fileName)));
  row->setText(kCellFileName, PathToDisplay(NamePart(fileName)));
  // A cell too narrow for the path still gives all of it.
  row->setToolTip(kCellFolder, PathToDisplay(fileName));
  row->setToolTip(kCellFileName, PathToDisplay(fileName));
  row->setText(kCellFileSize, FileSizeText(FileSizeOf(fileName)));
  row->setText(kCellPlaytime, ToQString(SecondsToTimeText(fileData.PlayTime)));
  row->setText(kCellArtist, ToQString(fileData.Artist));
  row->setText(kCellTitle, ToQString(fileData.Title));
  row->setText(kCellAlbum, ToQString(fileData.Album));
  row->setText(kCellFormat, ToQString(fileData.Format));
  row->setText(kCellBitRate, ToQString(fileData.BitRate));
  row->setText(kCellMatchReason, ToQString(MatchReasonText(fileData.Reason)));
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
  LabelPlaytimeValue->setText(ToQString(SecondsToTimeText(fileData.PlayTime)));
  const int64_t size = FileSizeOf(fileName);
  if (size < 0) {
    // A file that vanished since the search has nothing more to read.
    LabelFileSizeValue->setText(QStringLiteral("The file is no longer there."));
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
  ini.WriteInteger(kListSection, kSortColumnKey, FRowOrder.Column);
  ini.WriteBool(kListSection, kSortDescendingKey, FRowOrder.Direction == Qt::DescendingOrder);
}

}  // namespace sonalyne
