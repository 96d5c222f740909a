#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "search/cleanup/preferred_formats.h"
#include "search/results/file_details.h"

namespace sonalyne {

// What the choice of the folder to keep looks at: the quality rules of the
// copy to keep, applied to a folder's files as a whole.
struct TFolderQuality {
  // Of the file type most of its files have (the better one of a tie); equal
  // for every folder when no formats are preferred.
  int32_t PreferenceRank = 0;
  bool Lossless = false;       // more than half of its files hold the audio without loss
  int64_t TypicalBitRate = 0;  // the middle of its files' known bit rates (bits per second); 0: none known
  double TagsFilled = 0;       // of artist, title and album, on average
  double CoverShare = 0;       // the share of its files with a cover picture
  std::vector<std::string> Formats;  // the format names of its files, most common first
};

// The quality of a folder from the details of its files (those of its files
// the search read, the ones in groups).
TFolderQuality FolderQualityOf(std::span<const TFileDetails* const> files,
                               const TPreferredFormats& preferred);

// Whether folder a is the better one to keep. The rules in order, each only
// breaking the ties of the ones before: the preferred format; lossless over
// lossy; the higher typical bit rate (between lossy folders only: a lossless
// file's bit rate says how well it was packed, not how it sounds); more tags
// filled; more cover pictures; the shorter path; and last the path that sorts
// first, so the choice never depends on the order the folders were met in.
bool BetterFolder(const TFolderQuality& a, const std::filesystem::path& folderA, const TFolderQuality& b,
                  const std::filesystem::path& folderB);

}  // namespace sonalyne
