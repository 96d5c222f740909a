#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "tags/tag_set.h"

namespace sonalyne {

// Everything the results list shows about a file's audio, as
// AudioPlaytime, AudioFormatName, AudioBitRateText and AudioDataSize give it.
struct TAudioFormatInfo {
  double PlayTime = 0;      // seconds
  std::string FormatName;   // UTF-8
  std::string BitRateText;  // UTF-8, may be empty
  int64_t BitRateKbps = 0;  // the rate the text gives; 0 when there is none
  int64_t DataSize = 0;     // bytes of audio, tags excluded
};

// The four values with one pre-scanned decoding stream and one load of each
// tag reader: the same results as the four calls, for a fraction of the I/O.
// A file that vanished or cannot be read gives playtime 0, the extension as
// format name, an empty bit-rate text and size 0. Never throws; safe to call
// from several threads at once.
TAudioFormatInfo ReadAudioFormatInfo(const std::filesystem::path& fileName) noexcept;

// The same with the file's tag set already loaded (LoadTagSet), for callers
// that need the tags themselves too.
TAudioFormatInfo ReadAudioFormatInfo(const std::filesystem::path& fileName, TTagSet& tags) noexcept;

}  // namespace sonalyne
