#pragma once

#include <vector>

#include "search/albums/album_pairs.h"
#include "search/results/results_xml.h"

class QTreeWidget;

namespace sonalyne {

class TMatchRow;

// The results list as the Albums view works from it: each group's rows in
// list order, with their marks and protection.
struct TAlbumsInput {
  std::vector<TResultGroup> Groups;
  std::vector<std::vector<bool>> Marked;     // by group and row
  std::vector<std::vector<bool>> Protected;  // likewise
};

TAlbumsInput AlbumsInputOfList(const QTreeWidget& list);

// The row of the list a file of the input refers to; null when the list has
// changed since (no such row, or another file in its place).
TMatchRow* RowOfAlbumFile(const QTreeWidget& list, const TAlbumsInput& input, TAlbumFileRef file);

}  // namespace sonalyne
