#pragma once

#include <array>

#include "search/text/text.h"

namespace sonalyne {

struct TResultColumn {
  TMarkedText Caption;
  int Width;  // designed, at 96 pixels per inch
  // What the column holds, for its tooltip and for screen readers.
  TMarkedText Description;
};

// The columns of the results list. Cells 0 to 2 come from the path and the
// size; cells 3 to 8 from the file's details; cell 9 from the search.
constexpr std::array<TResultColumn, 10> kResultColumns = {{
    {SONALYNE_TEXT("sonalyne::TFormMain", "Folder"), 240,
     SONALYNE_TEXT("sonalyne::TFormMain",
                   "The file's folder below the folder searched; the checkbox marks the file for the trash")},
    {SONALYNE_TEXT("sonalyne::TFormMain", "File name"), 240,
     SONALYNE_TEXT("sonalyne::TFormMain", "The file's name")},
    {SONALYNE_TEXT("sonalyne::TFormMain", "File size"), 75,
     SONALYNE_TEXT("sonalyne::TFormMain", "The file's size on the disk")},
    {SONALYNE_TEXT("sonalyne::TFormMain", "Playtime"), 75,
     SONALYNE_TEXT("sonalyne::TFormMain", "How long the audio plays")},
    {SONALYNE_TEXT("sonalyne::TFormMain", "Artist"), 150,
     SONALYNE_TEXT("sonalyne::TFormMain", "The artist from the file's tags")},
    {SONALYNE_TEXT("sonalyne::TFormMain", "Title"), 150,
     SONALYNE_TEXT("sonalyne::TFormMain", "The title from the file's tags")},
    {SONALYNE_TEXT("sonalyne::TFormMain", "Album"), 150,
     SONALYNE_TEXT("sonalyne::TFormMain", "The album from the file's tags")},
    {SONALYNE_TEXT("sonalyne::TFormMain", "Format"), 140,
     SONALYNE_TEXT("sonalyne::TFormMain", "The audio format")},
    {SONALYNE_TEXT("sonalyne::TFormMain", "Bit rate"), 70,
     SONALYNE_TEXT("sonalyne::TFormMain", "The bit rate in kilobits per second")},
    {SONALYNE_TEXT("sonalyne::TFormMain", "Match reason"), 110,
     SONALYNE_TEXT("sonalyne::TFormMain", "Why the file is in its group")},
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
