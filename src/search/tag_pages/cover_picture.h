#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "search/tag_pages/tag_page.h"

namespace sonalyne {

// The picture decoders a cover may be given to. Unknown: no decoder fits (only
// an ID3v2 picture of another MIME type is chosen that way; it shows as an
// empty picture).
enum class TCoverPictureFormat { Unknown, JPEG, PNG, GIF, BMP };

// Pictures larger than this are passed over as if their tag had none: no cover
// is that large, and the bytes come from an untrusted file.
inline constexpr size_t kMaxCoverPictureBytes = 32u << 20;

// The cover picture chosen for a file, still encoded: the front end decodes
// Bytes with the decoder Format names and makes the hint with CoverHintText.
struct TCoverPicture {
  bool Found = false;  // false: show the placeholder, with no hint
  TTagKind Source = TTagKind::ID3v2;
  TCoverPictureFormat Format = TCoverPictureFormat::Unknown;
  std::vector<uint8_t> Bytes;
  TText Description;
  // The MIME text of the hint: the ID3v2 frame's own, lower-cased; for the
  // other kinds the one of Format ("image/jpeg", ...).
  std::string MimeType;
  // False for a FLAC picture, whose hint is its description alone.
  bool HintWithDetails = true;
};

// "JPEG", "PNG", "GIF", "BMP", or "" for Unknown.
const char* CoverPictureFormatName(TCoverPictureFormat format);
// "image/jpeg", "image/png", "image/gif", "image/bmp", or "" for Unknown.
const char* CoverPictureMimeText(TCoverPictureFormat format);

// The hint of a shown picture of the decoded size: the description, a line
// break, the MIME text, " - ", width "x" height, " - ", and the byte count as
// FileSizeToText gives it; a FLAC picture's hint is its description alone.
// Empty when nothing was found.
TText CoverHintText(const TCoverPicture& picture, int32_t width, int32_t height);

}  // namespace sonalyne
