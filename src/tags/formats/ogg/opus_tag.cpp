/*
 * Keeps the comment items of an Ogg Opus, Vorbis or Theora stream as frames and answers queries
 * over them. SetTagItem splits each "NAME=value" entry at its first "=", upper-cases the name and
 * stores the raw value. Picture names are marked as cover art, and entries past kMaxTagItems are
 * only counted. Lookups match names ignoring ASCII case, and cover art is decoded from Base64 into
 * a FLAC picture block. Clear resets every loaded field.
 */
#include "tags/formats/ogg/opus_tag.h"

#include <algorithm>

#include "platform/text/text_encoding.h"
#include "tags/formats/flac/flac_picture.h"
#include "tags/formats/ogg/base64.h"
#include "tags/tag_limits.h"

namespace sonalyne {

TOpusTag::TOpusTag() {
  Frames.reserve(256);
}

void TOpusTag::Clear() {
  Frames.clear();
  ItemsLeftOut = 0;
  FileName.clear();
  VendorString.clear();
  Loaded = false;
  FFileSize = 0;
  Info = {};
  FirstOGGPage = TMemoryStream();
  VorbisData = TMemoryStream();
  Format = ofUnknown;
}

std::string TOpusTag::ReadFrameByNameAsText(std::string_view name) const {
  const int index = FrameExists(name);
  // Index() matches the vector position because SetTagItem numbers each frame with the count
  // before it is added.
  return index < 0 ? std::string() : Frames[static_cast<size_t>(index)]->GetAsText();
}

int TOpusTag::FrameExists(std::string_view name) const {
  for (const auto& frame : Frames)
    if (EqualsIgnoreAsciiCase(frame->Name, name)) return frame->Index();
  return -1;
}

int TOpusTag::CoverArtCount() const {
  int count = 0;
  for (const auto& frame : Frames)
    if (frame->IsCoverArt()) ++count;
  return count;
}

bool TOpusTag::GetCoverArtFromFrame(int index, TMemoryStream& pictureStream,
                                    TOpusVorbisCoverArtInfo& coverArtInfo) const {
  // coverArtInfo is reset first, so every failure leaves it at its defaults.
  coverArtInfo = {};
  if (index < 0 || index >= Count()) return false;
  const std::vector<uint8_t> block = DecodeBase64(Frames[static_cast<size_t>(index)]->Stream.Bytes());
  TFlacTagCoverArtInfo picture;
  if (!ParseFlacPicture(block, TPictureMimeEncoding::Utf8, picture)) return false;
  coverArtInfo.PictureType = picture.PictureType;
  coverArtInfo.MIMEType = picture.MIMEType;
  coverArtInfo.Description = picture.Description;
  coverArtInfo.Width = picture.Width;
  coverArtInfo.Height = picture.Height;
  coverArtInfo.ColorDepth = picture.ColorDepth;
  coverArtInfo.NoOfColors = picture.NoOfColors;
  coverArtInfo.SizeOfPictureData = picture.SizeOfPictureData;
  pictureStream = TMemoryStream(std::span(picture.PictureData, picture.SizeOfPictureData));
  return true;
}

int64_t TOpusTag::CalculateTagSize(bool includePadding) const {
  int64_t size = 0;
  for (const auto& frame : Frames)
    size += frame->CalculateTotalFrameSize() + 4;
  size += static_cast<int64_t>(VendorString.size()) + 16;
  if (!includePadding) {
    const int padding = FrameExists("PADDING");
    // Only the first PADDING frame is subtracted, and the 4 bytes added for it stay in the total.
    if (padding >= 0) size -= Frames[static_cast<size_t>(padding)]->CalculateTotalFrameSize();
  }
  return size;
}

void TOpusTag::SetTagItem(std::span<const uint8_t> entry) {
  // Splitting at the first "=" lets values themselves contain "=".
  const auto equals = std::find(entry.begin(), entry.end(), '=');
  // Entries without "=" are dropped and not counted in ItemsLeftOut.
  if (equals == entry.end()) return;
  if (static_cast<int64_t>(Frames.size()) >= kMaxTagItems) {
    ++ItemsLeftOut;
    return;
  }
  auto frame = std::make_unique<TOpusTagFrame>(this, Count());
  frame->Name = UpperCaseAscii(SanitizeUtf8(std::span(entry.begin(), equals)));
  frame->Stream = TMemoryStream(std::span(equals + 1, entry.end()));
  // Only these two upper-cased names count as cover art for CoverArtCount.
  frame->Format =
      frame->Name == "METADATA_BLOCK_PICTURE" || frame->Name == "COVERART" ? otffCoverArt : otffText;
  Frames.push_back(std::move(frame));
}

}  // namespace sonalyne
