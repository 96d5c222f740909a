/*
 * Works out the audio bytes of a file by subtracting the bytes its loaded tags take from the file
 * size. ScanAudioTags adds the sizes of whichever tags the tag set reports as loaded, and
 * AudioDataSizeOf clamps the difference at zero. AudioDataSize runs the whole chain: open the
 * file, load its tags, scan them and subtract.
 */
#include "audioinfo/format/audio_data_size.h"

#include <algorithm>

#include "audioinfo/format/file_extension.h"
#include "platform/io/file_stream.h"

namespace sonalyne {

TAudioTagScan ScanAudioTags(TTagSet& tags, bool useWMA) noexcept {
  TAudioTagScan scan;
  scan.FileSize = tags.FileSize;
  // A Lyrics3 block before the ID3v1 tag counts as audio.
  if (tags.ID3v1.Loaded) scan.TagBytes += kID3v1TagSize;
  scan.ID3v2Loaded = tags.ID3v2.Loaded;
  if (tags.ID3v2.Loaded) {
    scan.ID3v2Size = tags.ID3v2.Size;
    scan.TagBytes += tags.ID3v2.Size;
  }
  if (tags.APEv2.Loaded) scan.TagBytes += tags.APEv2.Size;
  try {
    // Padding is not audio: the metadata sizes include it.
    if (tags.Flac.Loaded) scan.TagBytes += tags.Flac.CalculateTagSize(true);
    if (tags.MP4.Loaded()) scan.TagBytes += tags.MP4.CalculateSize();
    if (tags.Ogg.Loaded) scan.TagBytes += tags.Ogg.CalculateTagSize(true);
    if (useWMA) {
      // WMA attributes are taken only after a load that returned kLoadOk, but the WMA size counts
      // whenever Loaded is set.
      if (tags.WMAResult == TWMATag::kLoadOk) scan.WMA = WMAInfoFrom(tags.WMA);
      if (tags.WMA.Loaded) scan.TagBytes += tags.WMA.CalculateTagSize();
    }
  } catch (...) {
    // The sizes found so far stand.
  }
  return scan;
}

bool HasWMATags(const std::filesystem::path& fileName) {
  return UpperCaseFileExtension(fileName) == ".WMA";
}

int64_t AudioDataSizeOf(const TAudioTagScan& scan) {
  // For example, a 1000-byte file whose tags claim 1200 bytes gives 0, not -200.
  return std::max<int64_t>(scan.FileSize - scan.TagBytes, 0);
}

int64_t AudioDataSize(const std::filesystem::path& fileName) noexcept {
  try {
    const auto file = TFileStream::Open(fileName);
    if (!file) return 0;
    const auto tags = LoadTagSet(*file);
    // A failed tag load gives 0, the same as a file that cannot be opened.
    return tags ? AudioDataSizeOf(ScanAudioTags(*tags, HasWMATags(fileName))) : 0;
  } catch (...) {
    return 0;
  }
}

}  // namespace sonalyne
