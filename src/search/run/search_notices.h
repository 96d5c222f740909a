#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sonalyne {

// The notice shown before a search of more than 5000 files, the same in both
// front ends.
inline constexpr const char* kLotOfFilesHeading = "More than 5000 audio files detected.";
inline constexpr std::string_view kLotOfFilesTemplate =
    "{COUNT} audio files found. Comparing the audio files is an exponentially growing time consuming process as file "
    "count increases. It's advised to group the audio files in 5000 count groups that might contain duplicates and "
    "scan the groups separately.";
inline constexpr const char* kLotOfFilesQuestion =
    "Continue processing (not recommended, might take excessive amount of time)?";

// The notice's text with "{COUNT}" replaced by the number of files found.
inline std::string LotOfFilesText(int64_t count) {
  std::string text(kLotOfFilesTemplate);
  constexpr std::string_view kPlaceholder = "{COUNT}";
  if (const size_t at = text.find(kPlaceholder); at != std::string::npos)
    text.replace(at, kPlaceholder.size(), std::to_string(count));
  return text;
}

}  // namespace sonalyne
