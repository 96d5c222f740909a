/*
 * Finds the index-th picture of one tag kind, caps its size and settles which decoder fits it,
 * filling a TCoverPicture that the caller keeps only when true comes back. Each loader counts
 * qualifying items up to the 1-based index by its own rule. The format comes from a MIME text, an
 * APEv2 enum or the leading bytes. All loaders but ID3v2 go through Choose, which turns down
 * Unknown formats and oversized bytes before it touches picture. ID3v2 fills picture itself,
 * keeping Unknown formats and its own MIME text, and FLAC afterwards drops the details from its
 * hint.
 */
#include "search/tag_pages/cover_picture_loaders.h"

#include <string>
#include <string_view>

#include "platform/io/memory_stream.h"
#include "tags/formats/apev2/apev2_tag.h"
#include "tags/formats/flac/flac_tag.h"
#include "tags/formats/mp4/mp4_tag.h"
#include "tags/formats/ogg/opus_tag.h"
#include "tags/formats/wma/wma_tag.h"
#include "tags/id3/id3v2_tag.h"

namespace sonalyne {
namespace {

// Only ASCII A-Z change, so bytes of multibyte UTF-8 sequences pass through untouched.
std::string LowerCaseAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// The decoder of a lower-cased MIME type.
TCoverPictureFormat FormatOfMimeType(std::string_view mime) {
  // "image/jpg" is taken as another spelling of JPEG; any other text, including an empty one, is
  // Unknown.
  if (mime == "image/jpeg" || mime == "image/jpg") return TCoverPictureFormat::JPEG;
  if (mime == "image/png") return TCoverPictureFormat::PNG;
  if (mime == "image/gif") return TCoverPictureFormat::GIF;
  if (mime == "image/bmp") return TCoverPictureFormat::BMP;
  return TCoverPictureFormat::Unknown;
}

TCoverPictureFormat FormatOfApePicture(TAPEv2PictureFormat format) {
  switch (format) {
    case pfJPEG:
      return TCoverPictureFormat::JPEG;
    case pfPNG:
      return TCoverPictureFormat::PNG;
    case pfGIF:
      return TCoverPictureFormat::GIF;
    case pfBMP:
      return TCoverPictureFormat::BMP;
    case pfUnknown:
      break;
  }
  return TCoverPictureFormat::Unknown;
}

// MP4 covers are told apart by their first two bytes, whatever their data type says.
TCoverPictureFormat FormatOfSignature(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 2) return TCoverPictureFormat::Unknown;
  // The first byte is the high one, so a cover starting FF D8 gives 0xFFD8, which selects JPEG.
  const uint16_t signature = static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
  switch (signature) {
    case 0xFFD8:
      return TCoverPictureFormat::JPEG;
    case 0x8950:
      return TCoverPictureFormat::PNG;
    case 0x4749:
      return TCoverPictureFormat::GIF;
    case 0x424D:
      return TCoverPictureFormat::BMP;
    default:
      return TCoverPictureFormat::Unknown;
  }
}

// Fills picture with a choice whose hint shows the MIME text of its format.
bool Choose(TTagKind source, TCoverPictureFormat format, std::vector<uint8_t> bytes, TText description,
            TCoverPicture& picture) {
  // The checks come before the reset, so a rejected choice leaves an earlier kind's picture in
  // place.
  if (format == TCoverPictureFormat::Unknown || bytes.size() > kMaxCoverPictureBytes) return false;
  // The reset restores the defaults, so a HintWithDetails of false or a MimeType left by an
  // earlier choice cannot carry over.
  picture = {};
  picture.Found = true;
  picture.Source = source;
  picture.Format = format;
  picture.Bytes = std::move(bytes);
  picture.Description = std::move(description);
  picture.MimeType = CoverPictureMimeText(format);
  return true;
}

}  // namespace

bool LoadID3v2Picture(const TID3v2Tag& tag, int32_t imageIndex, TCoverPicture& picture) {
  // Zero or negative indexes name no picture.
  if (imageIndex < 1) return false;
  int32_t seen = 0;
  for (int32_t i = 0; i < tag.GetFrameCount(); ++i) {
    const TID3v2Frame& frame = *tag.Frames[static_cast<size_t>(i)];
    // Only APIC frames advance seen. For imageIndex 2, the first APIC makes seen 1 and is skipped;
    // the second makes seen 2 and is read.
    if (!TID3v2Frames::IsSameFrameID(frame.ID, "APIC") || ++seen < imageIndex) continue;
    // The limit is checked on the frame body before any picture data is copied out.
    if (frame.Body().size() > kMaxCoverPictureBytes) return false;
    TMemoryStream stream;
    std::string mime, description;
    int32_t coverType = 0;
    // A chosen frame that cannot be read ends the search; later APIC frames are not tried.
    if (!tag.GetUnicodeCoverPictureStream(i, stream, mime, description, coverType)) return false;
    mime = LowerCaseAscii(mime);
    // A MIME type without a decoder still counts as found: it replaces the
    // shown picture with an empty one and sets the hint.
    picture = {};
    picture.Found = true;
    picture.Source = TTagKind::ID3v2;
    // "image/bitmap" is accepted as BMP only here; other kinds map MIME texts through
    // FormatOfMimeType alone.
    picture.Format = mime == "image/bitmap" ? TCoverPictureFormat::BMP : FormatOfMimeType(mime);
    picture.Bytes = stream.Bytes();
    picture.Description = std::move(description);
    // The kept MIME text is lower-cased but otherwise as the frame gives it, even when no decoder
    // matches it.
    picture.MimeType = std::move(mime);
    return true;
  }
  return false;
}

bool LoadAPEv2Picture(const TAPEv2Tag& tag, int32_t index, TCoverPicture& picture) {
  if (index < 1) return false;
  int32_t seen = 0;
  for (int i = 0; i < tag.Count(); ++i) {
    // Only binary items can hold a picture.
    if (tag.Frames[static_cast<size_t>(i)]->Format != ffBinary) continue;
    TMemoryStream stream;
    TAPEv2PictureFormat format = pfUnknown;
    std::string description;
    // Items that are not readable pictures do not count.
    if (!tag.GetCoverArtFromFrame(i, stream, format, description) || format == pfUnknown) continue;
    if (++seen < index) continue;
    // When Choose refuses an oversized picture, the search ends there and no later item is tried.
    return Choose(TTagKind::APEv2, FormatOfApePicture(format), stream.Bytes(), std::move(description),
                  picture);
  }
  return false;
}

bool LoadFlacTagPicture(const TFlacTag& tag, int32_t index, TCoverPicture& picture) {
  // The index is 1-based over CoverArtCount. Index 1 with no pictures gives 0 >= 0 and fails.
  if (!tag.Valid() || index < 1 || index - 1 >= tag.CoverArtCount()) return false;
  TFlacTagCoverArtInfo info;
  // The size is checked before the picture data is copied.
  if (!tag.GetCoverArtInfoPointer(index - 1, info) || info.SizeOfPictureData > kMaxCoverPictureBytes)
    return false;
  const TCoverPictureFormat format = FormatOfMimeType(LowerCaseAscii(info.MIMEType));
  // A picture without a decoder is passed over whole, hint included, so the hint
  // never describes a picture that is not shown.
  if (format == TCoverPictureFormat::Unknown) return false;
  std::vector<uint8_t> bytes;
  // A null data pointer leaves bytes empty, and Choose still accepts the picture because 0 is
  // within the limit.
  if (info.PictureData != nullptr) bytes.assign(info.PictureData, info.PictureData + info.SizeOfPictureData);
  if (!Choose(TTagKind::Flac, format, std::move(bytes), info.Description, picture)) return false;
  // A cleared MimeType and false HintWithDetails make CoverHintText return the description alone.
  picture.MimeType.clear();
  picture.HintWithDetails = false;
  return true;
}

bool LoadMP4TagPicture(const TMP4Tag& tag, uint32_t index, TCoverPicture& picture) {
  const TMP4Atom* cover = tag.FindAtom("covr");
  // The index is unsigned, so 0 is rejected explicitly, and it may be as high as Count.
  if (cover == nullptr || index < 1 || index > static_cast<uint32_t>(cover->Count())) return false;
  const std::vector<uint8_t>& bytes = cover->Datas[index - 1]->Data.Bytes();
  if (bytes.size() > kMaxCoverPictureBytes) return false;
  // The bytes are copied into Choose's parameter. MP4 covers carry no description, so the
  // translated "No description" stands in as the hint text.
  return Choose(TTagKind::MP4, FormatOfSignature(bytes), bytes, SONALYNE_TEXT("Tags", "No description"),
                picture);
}

bool LoadOggTagPicture(const TOpusTag& tag, int32_t index, TCoverPicture& picture) {
  if (index < 1) return false;
  int32_t seen = 0;
  for (int i = 0; i < tag.Count(); ++i) {
    // Only cover-art items advance seen.
    if (tag.Frames[static_cast<size_t>(i)]->Format != otffCoverArt || ++seen < index) continue;
    // The Base64 text is a third larger than the picture it holds.
    if (tag.Frames[static_cast<size_t>(i)]->Stream.Bytes().size() / 4 * 3 > kMaxCoverPictureBytes)
      return false;
    TMemoryStream stream;
    TOpusVorbisCoverArtInfo info;
    // When the chosen frame cannot be read, no later one is tried.
    if (!tag.GetCoverArtFromFrame(i, stream, info)) return false;
    return Choose(TTagKind::Ogg, FormatOfMimeType(LowerCaseAscii(info.MIMEType)), stream.Bytes(),
                  std::move(info.Description), picture);
  }
  return false;
}

bool LoadWMATagPicture(const TWMATag& tag, int32_t index, TCoverPicture& picture) {
  if (index < 1) return false;
  int32_t seen = 0;
  for (int i = 0; i < tag.Count(); ++i) {
    // Pictures are the attributes named exactly "WM/Picture".
    if (tag.Frames[static_cast<size_t>(i)]->Name != "WM/Picture" || ++seen < index) continue;
    TMemoryStream stream;
    std::string mime, description;
    uint8_t pictureType = 0;
    // A chosen attribute that cannot be read ends the search; later ones are not tried.
    if (!tag.GetCoverArtFromFrame(i, stream, mime, pictureType, description)) return false;
    return Choose(TTagKind::WMA, FormatOfMimeType(LowerCaseAscii(mime)), stream.Bytes(),
                  std::move(description), picture);
  }
  return false;
}

}  // namespace sonalyne
