#pragma once

#include <cstdint>
#include <string>

namespace sonalyne {

// The notice shown before a search of more than 5000 files, the same in both
// front ends.
inline constexpr const char* kLotOfFilesHeading = "More than 5000 audio files detected.";
inline constexpr const char* kLotOfFilesQuestion =
    "Continue processing (not recommended, might take excessive amount of time)?";

inline std::string LotOfFilesText(int64_t count) {
  return std::to_string(count) +
         " audio files found. Comparing the audio files is an exponentially growing time consuming process "
         "as file "
         "count increases. It's advised to group the audio files in 5000 count groups that might contain "
         "duplicates "
         "and scan the groups separately.";
}

}  // namespace sonalyne
