#pragma once

#include <array>

namespace sonalyne {

struct TResultColumn {
  const char* Caption;
  int Width;  // designed, at 96 pixels per inch
};

// The columns of the results list. Cells 0 to 2 come from the path and the
// size; cells 3 to 8 from the file's details; cell 9 from the search.
constexpr std::array<TResultColumn, 10> kResultColumns = {{
    {"Folder", 240},
    {"File name", 240},
    {"File size", 75},
    {"Playtime", 75},
    {"Artist", 150},
    {"Title", 150},
    {"Album", 150},
    {"Format", 140},
    {"Bit rate", 70},
    {"Match reason", 110},
}};

enum TResultCell {
  kCellFolder = 0,
  kCellFileName = 1,
  kCellFileSize = 2,
  kCellPlaytime = 3,
  kCellArtist = 4,
  kCellTitle = 5,
  kCellAlbum = 6,
  kCellFormat = 7,
  kCellBitRate = 8,
  kCellMatchReason = 9,
};

}  // namespace sonalyne
