#pragma once

#include <filesystem>
#include <string>

#include "tags/tag_set.h"

namespace sonalyne {

// Artist, title and album as the results list shows them.
struct TFileTags {
  std::string Artist;
  std::string Title;
  std::string Album;
};

// Reads all seven tag kinds of a file with their own readers. For each value
// the first non-empty one of ID3v2, APEv2, Ogg, MP4, WMA and ID3v1 wins; then
// every FLAC Vorbis comment named ARTIST, TITLE or ALBUM (any case) replaces
// it, so a FLAC comment beats the other tags and the last of a name wins.
// Never throws; a reader that fails counts as no tag.
TFileTags ReadFileTags(const std::filesystem::path& fileName);
// The same from a file's tag set that is already loaded.
TFileTags ReadFileTags(const TTagSet& tags);

}  // namespace sonalyne
