#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "search/albums/album_pairs.h"
#include "ui/albums/album_list_rows.h"

namespace sonalyne {

// The album pairs of the results list, one row per pair, the largest space
// to free first: both folders (relative to the searched folder), the tracks
// they share and the ones only one of them holds, their file counts,
// formats, typical bit rates and sizes, and the space marking the other
// folder frees. Folder A is the one the quality rules keep.
class TAlbumPairsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum TColumn : int {
    kColumnFolderA,
    kColumnFolderB,
    kColumnTracks,
    kColumnFreed,
    kColumnSizes,
    kColumnFiles,
    kColumnFormats,
    kColumnBitRates,
    kColumnCount
  };
  // At most this many names of tracks only one folder holds are spelled out.
  static constexpr int kNamesShown = 3;

  explicit TAlbumPairsModel(QObject* parent = nullptr);

  // A new search of `root` (empty: every drive) and, once it completed, the
  // audio files of its grouped files' folders.
  void SetSearch(std::filesystem::path root, TFolderFiles listed);
  void SetOptions(int32_t matchPercent, const std::vector<std::string>& preferredFormats);
  // The pairs anew from the list as it is now. Files that left the list and
  // are gone from the disk no longer count in their folders.
  void SetInput(TAlbumsInput input);

  const TAlbumPairs& Albums() const { return FAlbums; }
  const TAlbumsInput& Input() const { return FInput; }
  // The pair of a row; null for none.
  const TAlbumPair* PairAt(int row) const;
  // The row of the pair of these folders; -1 when there is none.
  int RowOfPair(const std::filesystem::path& folderA, const std::filesystem::path& folderB) const;
  // A folder as the list shows it: relative to the searched folder.
  QString FolderText(const std::filesystem::path& folder) const;
  // "10 of 12 in both; only in A: 11 - x, 12 - y".
  QString TracksText(int row) const;
  // The position of a file in the groups; none for a file in no group.
  std::optional<TAlbumFileRef> GroupedFile(const std::filesystem::path& fileName) const;
  bool IsMarked(TAlbumFileRef file) const;
  bool IsProtected(TAlbumFileRef file) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 signals:
  // The list's marks changed, and nothing else: the pairs stay as they are.
  void MarksChanged();

 private:
  void Recompute();
  QString NamesText(const TAlbumFolder& folder, const std::vector<TAlbumTrackRow>& rows, bool sideA) const;

  std::filesystem::path FRoot;
  TFolderFiles FListed;
  int32_t FMatchPercent = 80;
  std::vector<std::string> FPreferredFormats;
  TAlbumsInput FInput;
  TAlbumPairs FAlbums;
  std::vector<QString> FTracksTexts;  // by row
  std::unordered_map<std::string, TAlbumFileRef> FGroupedFiles;
};

}  // namespace sonalyne
