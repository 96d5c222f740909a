#pragma once

#include <cstdint>

#include "search/text/text.h"

namespace sonalyne {

// The notice shown before a search of more than 5000 files, the same in both
// front ends.
inline constexpr TMarkedText kLotOfFilesHeading =
    SONALYNE_TEXT("Search", "More than 5000 audio files detected.");
inline constexpr TMarkedText kLotOfFilesQuestion = SONALYNE_TEXT("Search", "Go on with the search?");

// About what decoding and fingerprinting a four-minute track costs on one
// processor; comparing afterwards takes a small part of that.
inline constexpr double kDecodeSecondsPerFile = 0.5;

// A time as a person plans with it: "less than a minute", "about 12
// minutes", "about 3 hours".
TText ApproximateDurationText(double seconds);

// The notice's text: the files found, what a first search of them takes on
// `workers` processors, and that a repeat search takes unchanged files from
// the fingerprint cache.
TText LotOfFilesText(int64_t count, int32_t workers);

}  // namespace sonalyne
