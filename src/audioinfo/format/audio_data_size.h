#pragma once

#include <cstdint>
#include <filesystem>

#include "audioinfo/format/wma_info.h"
#include "tags/tag_set.h"

namespace sonalyne {

// What the seven tag readers find in one file: the bytes that are tags
// rather than audio, and what the bit-rate text takes from the same loads.
struct TAudioTagScan {
  int64_t FileSize = 0;
  int64_t TagBytes = 0;
  bool ID3v2Loaded = false;
  int64_t ID3v2Size = 0;  // header and body, without a footer
  TWMAInfo WMA;           // only when the WMA reader was asked to load
};

// Adds up the sizes of the ID3v1, ID3v2, APEv2, FLAC, MP4, Ogg/Opus and (when
// useWMA is set) WMA tags a file's tag set found. Never throws.
TAudioTagScan ScanAudioTags(TTagSet& tags, bool useWMA) noexcept;

// Whether the WMA reader takes part in the tag scan: for ".WMA" files only.
bool HasWMATags(const std::filesystem::path& fileName);

// File size minus tag sizes, never below 0: the size fields are the file's
// word and may claim more than there is.
int64_t AudioDataSizeOf(const TAudioTagScan& scan);

// The bytes of the file that are audio rather than tags; 0 when the file
// cannot be opened. The WMA reader is used for ".WMA" files only. Never throws.
int64_t AudioDataSize(const std::filesystem::path& fileName) noexcept;

}  // namespace sonalyne
