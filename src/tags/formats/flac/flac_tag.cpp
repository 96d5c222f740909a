/*
 * Answers queries on what loading stored: comment lookup by name, pictures parsed again from kept
 * blocks, and byte estimates of the metadata. It also derives play time, compression ratio and
 * channel mode from STREAMINFO values, and these three give zero or empty unless Valid holds.
 */
#include "tags/formats/flac/flac_tag.h"

#include "platform/text/text_encoding.h"

namespace sonalyne {

TFlacTag::TFlacTag() {
  Tags.reserve(256);
}

// Writer settings such as UpperCaseFieldNamesToWrite survive Clear.
void TFlacTag::Clear() {
  Tags.clear();
  ItemsLeftOut = 0;
  MetaBlocksCoverArts.clear();
  aMetaBlockOther.clear();
  VendorString.clear();
  Loaded = false;
  StreamType = fstUnknown;
  FHeader = {};
  FOggFlacHeader = {};
  FPaddingIndex = 0;
  FPaddingLast = false;
  FPaddingFragments = false;
  FVorbisIndex = 0;
  FPadding = 0;
  FVCOffset = 0;
  FAudioOffset = 0;
  FAudioSize = 0;
  FChannels = 0;
  FSampleRate = 0;
  FBitsPerSample = 0;
  FBitrate = 0;
  FFileSize = 0;
  FSamples = 0;
  FTagSize = 0;
  FMetaBlocksSize = 0;
  FKeptBytes = 0;
  FExists = false;
}

std::string TFlacTag::ReadFrameByNameAsText(std::string_view name) const {
  for (const auto& comment : Tags)
    if (EqualsIgnoreAsciiCase(comment->Name, name))
      return comment->Format == vcfText ? comment->GetAsText() : std::string();
  return {};
}

int TFlacTag::FrameExists(std::string_view name) const {
  // Loading stores names upper-cased, so only an upper-case name can match here.
  for (const auto& comment : Tags)
    if (comment->Name == name) return comment->Index();
  return -1;
}

bool TFlacTag::GetMultipleValues(std::string_view tagName, std::vector<std::string>& list) const {
  list.clear();
  for (const auto& comment : Tags)
    if (EqualsIgnoreAsciiCase(comment->Name, tagName)) list.push_back(comment->GetAsText());
  return !list.empty();
}

bool TFlacTag::GetCoverArtInfoPointer(int index, TFlacTagCoverArtInfo& info) const {
  info = {};
  if (index < 0 || index >= CoverArtCount()) return false;
  const TMetaData& block = *MetaBlocksCoverArts[static_cast<size_t>(index)];
  // Parses the stored block again instead of using its CoverArtInfo. PictureData points into that
  // block's Data and stays valid while the tag keeps the block.
  return ParseFlacPicture(block.Data.Bytes(), TPictureMimeEncoding::Latin1, info);
}

bool TFlacTag::GetCoverArt(int index, TMemoryStream& pictureStream, TFlacTagCoverArtInfo& info) const {
  if (!GetCoverArtInfoPointer(index, info)) return false;
  pictureStream = TMemoryStream(std::span(info.PictureData, info.SizeOfPictureData));
  return true;
}

int64_t TFlacTag::CalculateVorbisCommentsSize() {
  if (VendorString.empty()) VendorString = "reference libFLAC 1.1.0 20030126";
  // Example: the 32-byte reference vendor string gives 4 + 32 + 4 = 40, and ARTIST=Abc adds 4 + 6
  // + 1 + 3 = 14, making 54. Comments with empty values add nothing.
  int64_t size = 4 + static_cast<int64_t>(VendorString.size()) + 4;
  for (const auto& comment : Tags) {
    const size_t valueSize = comment->Stream.Bytes().size();
    if (valueSize == 0) continue;
    const std::string name = UpperCaseFieldNamesToWrite ? UpperCaseAscii(comment->Name) : comment->Name;
    size += 4 + static_cast<int64_t>(name.size() + 1 + valueSize);
  }
  return size;
}

int64_t TFlacTag::CalculateMetaBlocksSize(bool includePadding) const {
  int64_t size = 0;
  // Each counted block adds its body plus the 4-byte header. Padding here is only what followed
  // the first padding block, which CalculateTagSize adds through FPadding.
  for (const auto& block : aMetaBlockOther)
    if (includePadding || (block->MetaDataBlockHeader[0] & 0x7F) != kFlacPadding)
      size += static_cast<int64_t>(block->Data.Bytes().size()) + 4;
  for (const auto& picture : MetaBlocksCoverArts)
    size += static_cast<int64_t>(picture->Data.Bytes().size()) + 4;
  return size;
}

int64_t TFlacTag::CalculateTagSize(bool includePadding) {
  int64_t size = CalculateVorbisCommentsSize() + CalculateMetaBlocksSize(includePadding);
  if (includePadding) size += FPadding;
  return size;
}

bool TFlacTag::Valid() const {
  bool marker = false;
  if (StreamType == fstNativeFlac) marker = FHeader.HasFlacMarker();
  if (StreamType == fstOggFlac) marker = FOggFlacHeader.StreamInfo.HasFlacMarker();
  return marker && FChannels != 0 && FSampleRate > 0 && FBitsPerSample != 0 && FSamples > 0;
}

double TFlacTag::Playtime() const {
  if (!Valid() || FSampleRate <= 0) return 0;
  // Example: 441000 samples at 44100 Hz give 10 seconds.
  return static_cast<double>(FSamples) / FSampleRate;
}

double TFlacTag::Ratio() const {
  if (!Valid()) return 0;
  // Compares the audio bytes with raw PCM: 441000 stereo 16-bit samples make 1764000 bytes, so
  // 882000 audio bytes give 50.
  const int64_t rawBits = FSamples * FChannels * FBitsPerSample;
  return static_cast<double>(FAudioSize) / (static_cast<double>(rawBits) / 8) * 100;
}

std::string TFlacTag::ChannelMode() const {
  if (!Valid()) return {};
  if (FChannels == 1) return "Mono";
  if (FChannels == 2) return "Stereo";
  return "Multi Channel";
}

}  // namespace sonalyne
