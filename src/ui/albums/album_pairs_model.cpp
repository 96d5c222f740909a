/*
 * A Qt table model of album folder pairs. It keeps the search root, the listed folder files, the
 * match options and a snapshot of the results list, and Recompute feeds them to FindAlbumPairs and
 * precomputes each pair's tracks text. SetSearch, SetOptions and SetInput each lead to a full
 * model reset, except a SetInput that changes only marks, which just signals changed data and
 * marks. data then formats both folders of a pair side by side.
 */
#include "ui/albums/album_pairs_model.h"

#include <QStringList>
#include <cmath>
#include <unordered_set>

#include "ui/common/display_text.h"
#include "ui/file_actions/file_presence.h"

namespace sonalyne {
namespace {

// Rounds bits per second to the nearest kilobit, so 128000 and 127600 both show as 128 kbps; a
// zero or negative rate shows a question mark.
QString BitRateText(int64_t bitsPerSecond) {
  if (bitsPerSecond <= 0) return QStringLiteral("?");
  //: A bit rate in kilobits per second.
  return TAlbumPairsModel::tr("%1 kbps").arg(
      ShownNumber(std::llround(static_cast<double>(bitsPerSecond) / 1000.0)));
}

// The folder's formats in their stored order, comma separated, or ? when none are known.
QString FormatsText(const TAlbumFolder& folder) {
  QStringList formats;
  for (const std::string& format : folder.Quality.Formats)
    formats << ToQString(format);
  return formats.isEmpty() ? QStringLiteral("?") : formats.join(QStringLiteral(", "));
}

QString BothText(const QString& a, const QString& b) {
  //: The values of folder A and of folder B side by side.
  return TAlbumPairsModel::tr("%1 / %2").arg(a, b);
}

}  // namespace

TAlbumPairsModel::TAlbumPairsModel(QObject* parent) : QAbstractTableModel(parent) {}

void TAlbumPairsModel::SetSearch(std::filesystem::path root, TFolderFiles listed) {
  FRoot = std::move(root);
  FListed = std::move(listed);
  Recompute();
}

void TAlbumPairsModel::SetOptions(int32_t matchPercent, const std::vector<std::string>& preferredFormats) {
  // Unchanged options skip the full recompute and model reset.
  if (matchPercent == FMatchPercent && preferredFormats == FPreferredFormats) return;
  FMatchPercent = matchPercent;
  FPreferredFormats = preferredFormats;
  Recompute();
}

namespace {

// The same files in the same places, equally protected: only marks may differ.
bool SameFiles(const TAlbumsInput& a, const TAlbumsInput& b) {
  // The protected flags are compared whole, so a change in protection alone forces a recompute.
  if (a.Groups.size() != b.Groups.size() || a.Protected != b.Protected) return false;
  for (size_t g = 0; g < a.Groups.size(); ++g) {
    if (a.Groups[g].size() != b.Groups[g].size()) return false;
    for (size_t r = 0; r < a.Groups[g].size(); ++r)
      if (a.Groups[g][r].Details.FileName != b.Groups[g][r].Details.FileName) return false;
  }
  return true;
}

}  // namespace

void TAlbumPairsModel::SetInput(TAlbumsInput input) {
  // A mark set or taken off changes no pair: the rows stay, only their marks
  // are shown anew.
  if (SameFiles(input, FInput)) {
    // Only the marks are taken; FInput's groups and protection already match the new ones by file
    // name and flag.
    FInput.Marked = std::move(input.Marked);
    // Every cell is reported changed; this is skipped when the table is empty, where there is no
    // cell to name.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
    emit MarksChanged();
    return;
  }
  std::unordered_set<std::string> now;
  for (const TResultGroup& group : input.Groups)
    for (const TResultRow& row : group)
      now.insert(row.Details.FileName.native());
  // A file moved to the trash leaves its folder too; one that left the list
  // for another reason (not a duplicate after all) is still there.
  for (const auto& [fileName, ref] : FGroupedFiles)
    if (now.count(fileName) == 0 && FileIsGone(fileName)) FListed.Remove(fileName);
  // The trash check above reads FGroupedFiles, which still describes the old input, so it must run
  // before the input is replaced and Recompute rebuilds the map.
  FInput = std::move(input);
  Recompute();
}

void TAlbumPairsModel::Recompute() {
  beginResetModel();
  FGroupedFiles.clear();
  std::unordered_set<std::string> protectedFiles;
  for (size_t g = 0; g < FInput.Groups.size(); ++g) {
    for (size_t r = 0; r < FInput.Groups[g].size(); ++r) {
      const std::string& fileName = FInput.Groups[g][r].Details.FileName.native();
      FGroupedFiles.emplace(fileName, TAlbumFileRef{g, r});
      // Protection is looked up by group and row, then collected as file names because the album
      // search asks about it by path.
      if (IsProtected(TAlbumFileRef{g, r})) protectedFiles.insert(fileName);
    }
  }
  TAlbumOptions options;
  options.MatchPercent = FMatchPercent;
  options.Preferred = TPreferredFormats(FPreferredFormats);
  // The lambda holds protectedFiles by reference, which works because FindAlbumPairs is called
  // while that local set is still in scope.
  options.IsProtected = [&protectedFiles](const std::filesystem::path& fileName) {
    return protectedFiles.count(fileName.native()) > 0;
  };
  FAlbums = FindAlbumPairs(FInput.Groups, FListed, options);
  FTracksTexts.clear();
  for (const TAlbumPair& pair : FAlbums.Pairs) {
    const std::vector<TAlbumTrackRow> rows = AlbumTrackRows(FAlbums, pair, FInput.Groups);
    //: %1 tracks of the album pair's %2 are in both folders.
    QString text = tr("%1 of %2 in both")
                       .arg(ShownNumber(pair.SharedTracks), ShownNumber(static_cast<int64_t>(rows.size())));
    // Each only-in part is added only when that side has unshared tracks, and names some of them.
    if (FAlbums.OnlyInA(pair) > 0)
      text += tr("; only in A: %1").arg(NamesText(FAlbums.FolderA(pair), rows, true));
    if (FAlbums.OnlyInB(pair) > 0)
      text += tr("; only in B: %1").arg(NamesText(FAlbums.FolderB(pair), rows, false));
    FTracksTexts.push_back(text);
  }
  endResetModel();
}

QString TAlbumPairsModel::NamesText(const TAlbumFolder& folder, const std::vector<TAlbumTrackRow>& rows,
                                    bool sideA) const {
  QStringList names;
  int more = 0;
  for (const TAlbumTrackRow& row : rows) {
    // A negative index means the folder has no file in this row; shared tracks are left out
    // because the text lists only tracks the other folder lacks.
    const int32_t file = sideA ? row.A : row.B;
    if (file < 0 || row.Shared) continue;
    // Past kNamesShown names the rest are only counted: with kNamesShown at 3 and 7 unshared
    // tracks, the text is three names and 4 more.
    if (names.size() < kNamesShown) {
      names << PathToDisplay(folder.Files[static_cast<size_t>(file)].Name.stem());
    } else {
      ++more;
    }
  }
  QString text = names.join(QStringLiteral(", "));
  //: %1 names some tracks; %n more are not named.
  if (more > 0) text = tr("%1 and %n more", nullptr, more).arg(text);
  return text;
}

const TAlbumPair* TAlbumPairsModel::PairAt(int row) const {
  return row >= 0 && row < static_cast<int>(FAlbums.Pairs.size()) ? &FAlbums.Pairs[static_cast<size_t>(row)]
                                                                  : nullptr;
}

int TAlbumPairsModel::RowOfPair(const std::filesystem::path& folderA,
                                const std::filesystem::path& folderB) const {
  // Matches the two folders in either order, so callers need not know which side was kept as A;
  // the first matching pair wins, and -1 means none.
  for (size_t p = 0; p < FAlbums.Pairs.size(); ++p) {
    const TAlbumPair& pair = FAlbums.Pairs[p];
    const auto& a = FAlbums.FolderA(pair).Folder;
    const auto& b = FAlbums.FolderB(pair).Folder;
    if ((a == folderA && b == folderB) || (a == folderB && b == folderA)) return static_cast<int>(p);
  }
  return -1;
}

QString TAlbumPairsModel::FolderText(const std::filesystem::path& folder) const {
  // A folder under the root is shown relative to it: with root /music, /music/a/b shows as a/b. An
  // empty root keeps the full path.
  if (FRoot.empty()) return PathToDisplay(folder);
  const std::filesystem::path relative = folder.lexically_relative(FRoot);
  // lexically_relative gives an empty path when the two cannot be related, and a path starting
  // with .. when the folder lies outside the root; both keep the full path.
  if (relative.empty() || *relative.begin() == "..") return PathToDisplay(folder);
  return PathToDisplay(relative);
}

QString TAlbumPairsModel::TracksText(int row) const {
  return row >= 0 && row < static_cast<int>(FTracksTexts.size()) ? FTracksTexts[static_cast<size_t>(row)]
                                                                 : QString();
}

// The lookup uses the native string, the same key Recompute stores, so a path must be spelled the
// same way to be found.
std::optional<TAlbumFileRef> TAlbumPairsModel::GroupedFile(const std::filesystem::path& fileName) const {
  const auto found = FGroupedFiles.find(fileName.native());
  if (found == FGroupedFiles.end()) return std::nullopt;
  return found->second;
}

bool TAlbumPairsModel::IsMarked(TAlbumFileRef file) const {
  return file.Group < FInput.Marked.size() && file.Row < FInput.Marked[file.Group].size() &&
         FInput.Marked[file.Group][file.Row];
}

bool TAlbumPairsModel::IsProtected(TAlbumFileRef file) const {
  return file.Group < FInput.Protected.size() && file.Row < FInput.Protected[file.Group].size() &&
         FInput.Protected[file.Group][file.Row];
}

int TAlbumPairsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(FAlbums.Pairs.size());
}

int TAlbumPairsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant TAlbumPairsModel::data(const QModelIndex& index, int role) const {
  const TAlbumPair* pair = index.isValid() ? PairAt(index.row()) : nullptr;
  // An invalid or out-of-range index gives an empty QVariant for every role.
  if (pair == nullptr) return {};
  const TAlbumFolder& a = FAlbums.FolderA(*pair);
  const TAlbumFolder& b = FAlbums.FolderB(*pair);
  if (role == Qt::ToolTipRole) {
    switch (index.column()) {
      case kColumnFolderA:
        return tr("%1\nKept by the quality rules").arg(PathToDisplay(a.Folder));
      case kColumnFolderB:
        return tr("%1\nMark the other folder marks its files that are also in folder A")
            .arg(PathToDisplay(b.Folder));
      case kColumnTracks:
        return TracksText(index.row());
      default:
        return {};
    }
  }
  // Right-aligns every column numbered from kColumnFreed to kColumnFiles, so any column placed in
  // that range is aligned too.
  if (role == Qt::TextAlignmentRole && index.column() >= kColumnFreed && index.column() <= kColumnFiles)
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case kColumnFolderA:
      return FolderText(a.Folder);
    case kColumnFolderB:
      return FolderText(b.Folder);
    case kColumnTracks:
      return TracksText(index.row());
    case kColumnFiles:
      return BothText(ShownNumber(static_cast<int64_t>(a.Files.size())),
                      ShownNumber(static_cast<int64_t>(b.Files.size())));
    case kColumnFormats:
      return BothText(FormatsText(a), FormatsText(b));
    case kColumnBitRates:
      return BothText(BitRateText(a.Quality.TypicalBitRate), BitRateText(b.Quality.TypicalBitRate));
    case kColumnSizes:
      return BothText(FileSizeText(a.Size), FileSizeText(b.Size));
    case kColumnFreed:
      return FileSizeText(pair->FreedBytes);
    default:
      return {};
  }
}

QVariant TAlbumPairsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal display headers are given; rows have no header text.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kColumnFolderA:
      return tr("Folder A");
    case kColumnFolderB:
      return tr("Folder B");
    case kColumnTracks:
      return tr("Tracks");
    case kColumnFiles:
      return tr("Files");
    case kColumnFormats:
      return tr("Formats");
    case kColumnBitRates:
      return tr("Typical bit rate");
    case kColumnSizes:
      return tr("Size");
    case kColumnFreed:
      return tr("Space to free");
    default:
      return {};
  }
}

}  // namespace sonalyne
