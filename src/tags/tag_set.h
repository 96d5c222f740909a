#pragma once

#include <filesystem>
#include <memory>

#include "platform/io/stream.h"
#include "tags/formats/apev2/apev2_tag.h"
#include "tags/formats/flac/flac_tag.h"
#include "tags/formats/mp4/mp4_tag.h"
#include "tags/formats/ogg/opus_tag.h"
#include "tags/formats/wma/wma_tag.h"
#include "tags/id3/id3v1_tag.h"
#include "tags/id3/id3v2_tag.h"

namespace sonalyne {

// Every tag kind of one file, each loaded by its own reader from the file's
// start, so the parts that need tags (artist and title for the search, the
// results list's texts, the audio size) read a file's tags once between them.
struct TTagSet {
  TID3v1Tag ID3v1;
  TID3v2Tag ID3v2;
  TAPEv2Tag APEv2;
  TFlacTag Flac;
  TMP4Tag MP4;
  TOpusTag Ogg;
  TWMATag WMA;
  int WMAResult = -1;  // the WMA reader's load result
  int64_t FileSize = 0;
};

// Loads all seven readers from the stream (the ID3v2 and FLAC readers
// buffered). A reader that fails, or throws, counts as finding no tag.
// Never throws.
std::unique_ptr<TTagSet> LoadTagSet(TStream& stream) noexcept;

// The same for a file; every reader finds nothing when it cannot be opened.
std::unique_ptr<TTagSet> LoadTagSet(const std::filesystem::path& fileName) noexcept;

}  // namespace sonalyne
