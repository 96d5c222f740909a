#include "audioinfo/format/audio_data_size.h"

#include <algorithm>

#include "audioinfo/format/file_extension.h"
#include "platform/io/file_stream.h"
#include "tags/formats/apev2/apev2_tag.h"
#include "tags/formats/flac/flac_tag.h"
#include "tags/formats/mp4/mp4_tag.h"
#include "tags/formats/ogg/opus_tag.h"
#include "tags/formats/wma/wma_tag.h"
#include "tags/id3/id3v1_tag.h"
#include "tags/id3/id3v2_tag.h"

namespace sonalyne {
namespace {

// Runs one reader from the stream's start; the readers are independent, so
// a reader that throws costs only its own tag.
template <typename TLoad>
void LoadFromStart(TStream& stream, TLoad&& load) {
  try {
    if (stream.SetPosition(0)) load();
  } catch (...) {
  }
}

}  // namespace

TAudioTagScan ScanAudioTags(TStream& stream, bool loadWMA) noexcept {
  TAudioTagScan scan;
  try {
    scan.FileSize = std::max<int64_t>(stream.GetSize(), 0);
  } catch (...) {
    return scan;
  }

  // A Lyrics3 block before the ID3v1 tag counts as audio.
  LoadFromStart(stream, [&] {
    TID3v1Tag tag;
    tag.LoadFromStream(stream);
    if (tag.Loaded) scan.TagBytes += kID3v1TagSize;
  });
  LoadFromStart(stream, [&] {
    TID3v2Tag tag;
    tag.LoadFromStream(stream, true);
    scan.ID3v2Loaded = tag.Loaded;
    if (tag.Loaded) {
      scan.ID3v2Size = tag.Size;
      scan.TagBytes += tag.Size;
    }
  });
  LoadFromStart(stream, [&] {
    TAPEv2Tag tag;
    tag.LoadFromStream(stream);
    if (tag.Loaded) scan.TagBytes += tag.Size;
  });
  // Padding is not audio: the metadata sizes include it.
  LoadFromStart(stream, [&] {
    TFlacTag tag;
    tag.LoadFromStream(stream, true);
    if (tag.Loaded) scan.TagBytes += tag.CalculateTagSize(true);
  });
  LoadFromStart(stream, [&] {
    TMP4Tag tag;
    tag.LoadFromStream(stream, true);
    if (tag.Loaded()) scan.TagBytes += tag.CalculateSize();
  });
  LoadFromStart(stream, [&] {
    TOpusTag tag;
    tag.LoadFromStream(stream);
    if (tag.Loaded) scan.TagBytes += tag.CalculateTagSize(true);
  });
  if (loadWMA) {
    LoadFromStart(stream, [&] {
      TWMATag tag;
      if (tag.LoadFromStream(stream) == TWMATag::kLoadOk) scan.WMA = WMAInfoFrom(tag);
      if (tag.Loaded) scan.TagBytes += tag.CalculateTagSize();
    });
  }
  return scan;
}

bool HasWMATags(const std::filesystem::path& fileName) {
  return UpperCaseFileExtension(fileName) == ".WMA";
}

int64_t AudioDataSizeOf(const TAudioTagScan& scan) {
  return std::max<int64_t>(scan.FileSize - scan.TagBytes, 0);
}

int64_t AudioDataSize(const std::filesystem::path& fileName) noexcept {
  try {
    const auto file = TFileStream::Open(fileName);
    if (!file) return 0;
    return AudioDataSizeOf(ScanAudioTags(*file, HasWMATags(fileName)));
  } catch (...) {
    return 0;
  }
}

}  // namespace sonalyne
