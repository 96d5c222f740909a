#pragma once

#include <filesystem>
#include <vector>

#include "search/tag_pages/cover_picture.h"
#include "search/tag_pages/tag_page.h"

namespace sonalyne {

struct TTagSet;

// Everything the window shows about the tags of the selected file.
struct TTagDisplay {
  // Seven pages in page order: ID3v1, ID3v2, APEv2, FLAC, MP4, Ogg, WMA.
  std::vector<TTagPage> Pages;
  // The picture of the last kind in the order ID3v2, APEv2, FLAC, MP4, Ogg,
  // WMA that has one; Found false when none has.
  TCoverPicture Cover;
};

// Opens the file once, reads it with each of the seven tag readers and returns
// the pages' rows and the cover picture. Never throws: a reader that fails
// counts as a missing tag (its page shows its missing-tag row) and takes no
// part in the cover choice. Safe to call on any thread; no state is shared
// between calls.
TTagDisplay ReadTagDisplay(const std::filesystem::path& fileName);
// The same from a file's tags already loaded.
TTagDisplay ReadTagDisplay(const TTagSet& tags);

// The pages alone, or the cover alone.
std::vector<TTagPage> ReadTagPages(const std::filesystem::path& fileName);
TCoverPicture FindCoverPicture(const std::filesystem::path& fileName);

}  // namespace sonalyne
