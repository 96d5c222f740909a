#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sonalyne {

// The notice shown before a search of more than 5000 files, the same in both
// front ends.
inline constexpr const char* kLotOfFilesHeading = "More than 5000 audio files detected.";
inline constexpr const char* kLotOfFilesQuestion = "Go on with the search?";

// About what decoding and fingerprinting a four-minute track costs on one
// processor; comparing afterwards takes a small part of that.
inline constexpr double kDecodeSecondsPerFile = 0.5;

// A time as a person plans with it: "less than a minute", "about 12
// minutes", "about 3 hours".
std::string ApproximateDurationText(double seconds);

// The notice's text: the files found, what a first search of them takes on
// `workers` processors, and that a repeat search takes unchanged files from
// the fingerprint cache.
std::string LotOfFilesText(int64_t count, int32_t workers);

}  // namespace sonalyne
