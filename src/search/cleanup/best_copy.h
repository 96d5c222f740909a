#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "search/cleanup/protected_folders.h"
#include "search/results/file_details.h"

namespace sonalyne {

// What the choice of the copy to keep looks at, for one file of a group.
struct TCopyFacts {
  std::filesystem::path FileName;
  bool Protected = false;  // inside a protected folder
  bool Lossless = false;   // FLAC, WAV, AIFF, APE, WavPack, TTA or ALAC
  int64_t BitRate = 0;     // bits per second; 0 when not known
  double PlayTime = 0;     // seconds
  int32_t TagsFilled = 0;  // how many of artist, title and album are filled
  bool HasCover = false;   // a cover picture in the tags
  int64_t ModifiedNs = 0;  // modification time; 0 when not known
};

// Whether a format holds the audio without loss: by the format name the
// details give, and by the extension when the name says nothing (a file that
// could not be read has its extension as format).
bool IsLosslessFormat(const std::string& formatName, const std::filesystem::path& fileName);

TCopyFacts CopyFactsOf(const TFileDetails& details, const TProtectedFolders& protectedFolders);

// Whether copy a is the better one to keep. The rules in order, each only
// breaking the ties of the ones before: protected; lossless; higher bit rate;
// longer playtime (in whole seconds); more of artist, title and album filled; a cover picture;
// shorter path; older modification time (an unknown time counts as newest).
bool BetterCopy(const TCopyFacts& a, const TCopyFacts& b);

// The position of the copy to keep in a group; the first of equally good
// ones. 0 for an empty group.
size_t BestCopy(std::span<const TCopyFacts> copies);

// The positions of the copies "Mark all but the best copy" marks: every one
// but the best that is not protected, in group order.
std::vector<size_t> CopiesToMark(std::span<const TCopyFacts> copies);

}  // namespace sonalyne
