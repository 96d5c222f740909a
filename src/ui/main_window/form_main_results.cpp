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

#include "audioinfo/format/format_name.h"
#include "platform/settings/ini_file.h"
#include "platform/settings/settings_folder.h"
#include "search/text/match_reason_text.h"
#include "search/text/search_texts.h"
#include "search/workers/file_size.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/display_scaling.h"
#include "ui/common/display_text.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/match_items.h"
#include "ui/main_window/results_columns.h"

namespace sonalyne {
namespace {

constexpr const char* kListSection = "List view matches";

std::string ColumnKey(size_t column) {
  return "Column " + std::to_string(column) + " width";
}

double ScreenRatio() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

}  // namespace

void TFormMain::AddMatchGroupToList(const TMatchGroup& matchGroup) {
  TDuplicateGroup group;
  for (const auto& fileName : matchGroup)
    group.Members.push_back(TMatchMember{fileName, -1, {}});
  AddMatchGroupToList(group, ReadFileDetails(matchGroup));
}

void TFormMain::AddMatchGroupToList(const TDuplicateGroup& matchGroup,
                                    const std::vector<TFileDetails>& details) {
  // Groups are only ever removed all together, so the smallest free
  // identifier is the number of groups.
  const int groupId = ListViewMatches->topLevelItemCount();
  auto* group = new TMatchGroupItem(groupId);
  group->setText(0, QStringLiteral("Match %1").arg(groupId + 1));
  group->setFlags(Qt::ItemIsEnabled);
  QFont bold = ListViewMatches->font();
  bold.setBold(true);
  group->setFont(0, bold);
  ListViewMatches->addTopLevelItem(group);
  group->setFirstColumnSpanned(true);
  group->setExpanded(true);
  for (size_t i = 0; i < matchGroup.Members.size(); ++i) {
    const TMatchMember& member = matchGroup.Members[i];
    if (i < details.size() && details[i].FileName == member.FileName) {
      AddFileItem(details[i], groupId, member.Reason);
    } else {
      TFileDetails unread;
      unread.FileName = member.FileName;
      AddFileItem(unread, groupId, member.Reason);
    }
  }
  LabelSimilarPicturesFoundValue->setText(QString::number(FRowCount));
}

void TFormMain::AddFileItem(const TFileDetails& details, int groupId, const TMatchReason& reason) {
  QTreeWidgetItem* group = ListViewMatches->topLevelItem(groupId);
  if (group == nullptr) return;
  const std::filesystem::path& fileName = details.FileName;
  auto* row = new TMatchRow(TFileData{fileName, FileSizeOf(fileName), details.PlayTime, details.BitRate,
                                      details.Artist, details.Title, details.Album, details.Format, reason});
  const TFileData& fileData = row->Data();
  row->setText(kCellFolder, PathToDisplay(FolderPart(fileName)));
  row->setText(kCellFileName, PathToDisplay(NamePart(fileName)));
  row->setText(kCellFileSize, FileSizeText(FileSizeOf(fileName)));
  row->setText(kCellPlaytime, ToQString(SecondsToTimeText(fileData.PlayTime)));
  row->setText(kCellArtist, ToQString(fileData.Artist));
  row->setText(kCellTitle, ToQString(fileData.Title));
  row->setText(kCellAlbum, ToQString(fileData.Album));
  row->setText(kCellFormat, ToQString(fileData.Format));
  row->setText(kCellBitRate, ToQString(fileData.BitRate));
  row->setText(kCellMatchReason, ToQString(MatchReasonText(fileData.Reason)));
  row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  row->setCheckState(0, Qt::Unchecked);
  group->addChild(row);
  ++FRowCount;
}

void TFormMain::ListViewMatchesSelectionChanged(const QItemSelection& selected) {
  if (selected.isEmpty()) return;
  // Of the rows that became selected, the current one (the one clicked or
  // moved to) fills the box.
  QTreeWidgetItem* current = ListViewMatches->currentItem();
  if (current != nullptr && current->isSelected() && AsMatchRow(current) != nullptr) {
    ListViewMatchesSelectItem(current, true);
    return;
  }
  const QModelIndexList indexes = selected.indexes();
  for (auto index = indexes.crbegin(); index != indexes.crend(); ++index) {
    QTreeWidgetItem* item = ListViewMatches->itemFromIndex(*index);
    if (AsMatchRow(item) != nullptr) {
      ListViewMatchesSelectItem(item, true);
      return;
    }
  }
}

void TFormMain::ListViewMatchesSelectItem(QTreeWidgetItem* item, bool selected) {
  const TMatchRow* row = AsMatchRow(item);
  if (!selected || row == nullptr) return;
  const TBusyCursor busy;
  const TFileData& fileData = row->Data();
  const std::filesystem::path& fileName = fileData.FileName;
  const int64_t size = FileSizeOf(fileName);
  // A file that vanished since the search changes nothing on screen.
  if (size < 0) return;
  LabelFileNameValue->setText(PathToDisplay(NamePart(fileName)));
  LabelFileFolderValue->setText(PathToDisplay(FolderPart(fileName)));
  LabelFileSizeValue->setText(FileSizeText(size));
  LabelFormatValue->setText(ToQString(AudioFormatName(fileName)));
  LabelPlaytimeValue->setText(ToQString(SecondsToTimeText(fileData.PlayTime)));
  DisplayTaggingInformation(fileName);
}

void TFormMain::LoadListViewSettings() {
  const TIniFile ini(SettingsFileName());
  QHeaderView* header = ListViewMatches->header();
  for (size_t i = 0; i < kResultColumns.size(); ++i) {
    int stored = ini.ReadInteger(kListSection, ColumnKey(i), kResultColumns[i].Width);
    // A column stored without width could never be found again.
    if (stored <= 0) stored = kResultColumns[i].Width;
    header->resizeSection(static_cast<int>(i), stored);
  }
}

void TFormMain::SaveListViewSettings(TIniFile& ini) {
  const QHeaderView* header = ListViewMatches->header();
  for (size_t i = 0; i < kResultColumns.size(); ++i) {
    const auto pixels =
        static_cast<int>(std::lround(header->sectionSize(static_cast<int>(i)) * ScreenRatio()));
    ini.WriteInteger(kListSection, ColumnKey(i), ColumnWidthToStored(pixels, DisplayScaling()));
  }
}

}  // namespace sonalyne
