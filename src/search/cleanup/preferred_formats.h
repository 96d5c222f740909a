#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "search/cleanup/copy_quality.h"

namespace sonalyne {

// The formats the user would rather keep, best first, named like the file
// types a search includes ("flac", "opus", "mp3"). A name stands for its whole
// format: "flac" also takes .fla, .flc and .oga files, "aiff" .aif and .aifc,
// "m4a" every type of Advanced Audio Coding. A file is known by its extension,
// so a decision never waits for a file to be read.
class TPreferredFormats {
 public:
  TPreferredFormats() = default;
  // Names that are no file type are passed over.
  explicit TPreferredFormats(const std::vector<std::string>& names);

  bool Empty() const { return FRanks.empty(); }
  // The position of the file's format in the list (0 for the first); the
  // length of the list for a format it does not name.
  int32_t RankOf(const std::filesystem::path& fileName) const;
  // The rank every format shares when the list is empty or names none of them.
  int32_t Unlisted() const { return FCount; }

 private:
  std::unordered_map<std::string, int32_t> FRanks;  // by upper-case extension with its dot
  int32_t FCount = 0;
};

// Reads a list such as "flac,opus,mp3" (any case, a leading dot allowed,
// empty entries and repeats passed over) into lower-case type names. False
// and a message naming the entry when one is no file type.
bool ParsePreferredFormats(std::string_view text, std::vector<std::string>& names, std::string& error);

// The list as it is written: "flac,opus,mp3".
std::string PreferredFormatsText(const std::vector<std::string>& names);

// The quality rules of the copy to keep with the preferred formats deciding
// first, before lossless over lossy; the rules as they are when the list is
// empty.
std::vector<TQualityRule> QualityRulesPreferring(const TPreferredFormats& preferred);

}  // namespace sonalyne
