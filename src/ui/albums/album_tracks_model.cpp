/*
 * Shows, for the pair chosen in a TAlbumPairsModel, the track rows AlbumTrackRows builds, with
 * three columns for each folder. Names, sizes, formats, marks and protection are read from the
 * pairs model on every call and never stored. Only the chosen pair's row (FPair) and its track
 * rows (FRows) are kept. ShowPair rebuilds them, a reset of the pairs model empties them, and
 * MarksChanged only repaints the check states. FileAt turns a cell into a file, picking the folder
 * by the side of its column, and data and GroupedFileAt build on it.
 */
#include "ui/albums/album_tracks_model.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStringList>

#include "ui/albums/album_pairs_model.h"
#include "ui/common/display_text.h"
#include "ui/common/icons.h"

namespace sonalyne {
namespace {

// The enum order decides the side: every column before kColumnFileB (file, format and size of A)
// belongs to folder A.
bool SideA(int column) {
  return column < TAlbumTracksModel::kColumnFileB;
}

}  // namespace

TAlbumTracksModel::TAlbumTracksModel(const TAlbumPairsModel& pairs, QObject* parent)
    : QAbstractTableModel(parent), FPairs(pairs) {
  // A new set of pairs shows none until a pair is chosen again.
  connect(&pairs, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
    beginResetModel();
    FPair = -1;
    FRows.clear();
    endResetModel();
  });
  connect(&pairs, &TAlbumPairsModel::MarksChanged, this, [this] {
    // Marks change neither the pairs nor the rows, so a check-state change over the whole table is
    // enough. On an empty table, index(-1, …) would be invalid, which is why the table is checked
    // for rows first.
    if (!FRows.empty())
      emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1), {Qt::CheckStateRole});
  });
}

void TAlbumTracksModel::ShowPair(int pairRow) {
  beginResetModel();
  const TAlbumPair* pair = FPairs.PairAt(pairRow);
  // A row with no pair, such as -1 or one past the end, leaves FPair at -1 and the table empty.
  FPair = pair != nullptr ? pairRow : -1;
  FRows = pair != nullptr ? AlbumTrackRows(FPairs.Albums(), *pair, FPairs.Input().Groups)
                          : std::vector<TAlbumTrackRow>();
  endResetModel();
}

std::optional<TAlbumTracksModel::TTrackFile> TAlbumTracksModel::FileAt(const QModelIndex& index) const {
  const TAlbumPair* pair = FPairs.PairAt(FPair);
  // The pair is looked up again on every call, so a cell whose row is out of range or whose FPair
  // no longer names a pair gives none.
  if (pair == nullptr || !index.isValid() || index.row() >= static_cast<int>(FRows.size()))
    return std::nullopt;
  const TAlbumTrackRow& row = FRows[static_cast<size_t>(index.row())];
  const bool sideA = SideA(index.column());
  const int32_t file = sideA ? row.A : row.B;
  // A negative index means this side has no file on this row: the track is held only by the other
  // folder.
  if (file < 0) return std::nullopt;
  const TAlbumFolder& folder = sideA ? FPairs.Albums().FolderA(*pair) : FPairs.Albums().FolderB(*pair);
  // The index points into the folder's Files, and the folder's FileName builds the full name from
  // it.
  return TTrackFile{folder.FileName(static_cast<size_t>(file)), folder.Files[static_cast<size_t>(file)].Size};
}

std::optional<TAlbumFileRef> TAlbumTracksModel::GroupedFileAt(const QModelIndex& index) const {
  const std::optional<TTrackFile> file = FileAt(index);
  // The file is found in the groups by its full name.
  return file ? FPairs.GroupedFile(file->FileName) : std::nullopt;
}

int TAlbumTracksModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TAlbumTracksModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant TAlbumTracksModel::data(const QModelIndex& index, int role) const {
  const std::optional<TTrackFile> file = FileAt(index);
  if (!file) return {};
  // FileAt has already checked the row against FRows, so this index is in range.
  const bool shared = FRows[static_cast<size_t>(index.row())].Shared;
  const std::optional<TAlbumFileRef> grouped = FPairs.GroupedFile(file->FileName);
  const int column = index.column();
  const bool nameColumn = column == kColumnFileA || column == kColumnFileB;
  switch (role) {
    case Qt::DisplayRole:
      if (nameColumn) return PathToDisplay(file->FileName.filename());
      if (column == kColumnSizeA || column == kColumnSizeB) return FileSizeText(file->Size);
      // Only the format columns get this far. The format comes from the file's entry in its group,
      // so a file in no group leaves the cell empty.
      if (grouped) return ToQString(FPairs.Input().Groups[grouped->Group][grouped->Row].Details.Format);
      return {};
    case Qt::CheckStateRole:
      // Only name cells of grouped, unprotected files get a check box. A protected file shows the
      // lock below instead.
      if (!nameColumn || !grouped || FPairs.IsProtected(*grouped)) return {};
      return FPairs.IsMarked(*grouped) ? Qt::Checked : Qt::Unchecked;
    case Qt::DecorationRole:
      if (nameColumn && grouped && FPairs.IsProtected(*grouped))
        return ThemeIcon("object-locked", QStyle::SP_DialogNoButton);
      return {};
    case Qt::ForegroundRole:
      // The dimming comes from the application palette's disabled text brush, so it follows the
      // theme.
      if (shared) return {};
      return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    case Qt::ToolTipRole:
      if (!nameColumn) return {};
      if (shared) return PathToDisplay(file->FileName);
      return (SideA(column) ? tr("%1\nOnly in folder A: never marked by Mark the other folder")
                            : tr("%1\nOnly in folder B: never marked by Mark the other folder"))
          .arg(PathToDisplay(file->FileName));
    case Qt::AccessibleTextRole: {
      // What the grey and the lock show, in words for a screen reader.
      if (!nameColumn) return {};
      QStringList said{PathToDisplay(file->FileName.filename())};
      if (!shared) said << (SideA(column) ? tr("only in folder A") : tr("only in folder B"));
      if (grouped && FPairs.IsProtected(*grouped))
        said << tr("protected");
      else if (grouped)
        said << (FPairs.IsMarked(*grouped) ? tr("marked") : tr("not marked"));
      return said.join(QStringLiteral(", "));
    }
    case Qt::TextAlignmentRole:
      // Sizes are right-aligned so their digits line up.
      if (column == kColumnSizeA || column == kColumnSizeB)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    default:
      return {};
  }
}

QVariant TAlbumTracksModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal display text is given. Both format columns share "Format" and both size
  // columns share "Size"; the name columns tell A from B.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kColumnFileA:
      return tr("In folder A");
    case kColumnFileB:
      return tr("In folder B");
    case kColumnFormatA:
    case kColumnFormatB:
      return tr("Format");
    case kColumnSizeA:
    case kColumnSizeB:
      return tr("Size");
    default:
      return {};
  }
}

}  // namespace sonalyne
