#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "search/albums/album_pairs.h"

namespace sonalyne {

class TAlbumPairsModel;

// The tracks of one album pair side by side: folder A's files in name
// order, each beside folder B's file of the same group, then what only B
// holds; a track only one folder holds is drawn dimmed on a row of its own.
// Files in groups show their mark (the same mark as in the Files view).
class TAlbumTracksModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum TColumn : int {
    kColumnFileA,
    kColumnFormatA,
    kColumnSizeA,
    kColumnFileB,
    kColumnFormatB,
    kColumnSizeB,
    kColumnCount
  };

  // `pairs` outlives the model.
  explicit TAlbumTracksModel(const TAlbumPairsModel& pairs, QObject* parent = nullptr);

  // The pair of that row of the pairs model; -1 for none.
  void ShowPair(int pairRow);
  int ShownPair() const { return FPair; }
  // The file of a cell, by its side; none for an empty side.
  struct TTrackFile {
    std::filesystem::path FileName;
    int64_t Size = -1;
  };
  std::optional<TTrackFile> FileAt(const QModelIndex& index) const;
  // The position in the groups of a cell's file; none for a file in no group.
  std::optional<TAlbumFileRef> GroupedFileAt(const QModelIndex& index) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  const TAlbumPairsModel& FPairs;
  int FPair = -1;
  std::vector<TAlbumTrackRow> FRows;
};

}  // namespace sonalyne
