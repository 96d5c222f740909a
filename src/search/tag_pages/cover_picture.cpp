/*
 * Maps a cover's decoder format to its display name and MIME text, and builds the hint shown with
 * a decoded cover. Unknown yields "" from both lookups.
 */
#include "search/tag_pages/cover_picture.h"

#include "search/text/search_texts.h"

namespace sonalyne {

const char* CoverPictureFormatName(TCoverPictureFormat format) {
  switch (format) {
    case TCoverPictureFormat::JPEG:
      return "JPEG";
    case TCoverPictureFormat::PNG:
      return "PNG";
    case TCoverPictureFormat::GIF:
      return "GIF";
    case TCoverPictureFormat::BMP:
      return "BMP";
    case TCoverPictureFormat::Unknown:
      break;
  }
  return "";
}

const char* CoverPictureMimeText(TCoverPictureFormat format) {
  switch (format) {
    case TCoverPictureFormat::JPEG:
      return "image/jpeg";
    case TCoverPictureFormat::PNG:
      return "image/png";
    case TCoverPictureFormat::GIF:
      return "image/gif";
    case TCoverPictureFormat::BMP:
      return "image/bmp";
    case TCoverPictureFormat::Unknown:
      break;
  }
  return "";
}

// Example: description "Front", MIME "image/png", a 600x600 decode and a 2048-byte picture give
// "Front", a line break, then "image/png - 600x600 - " and the count as TText::Size formats it.
TText CoverHintText(const TCoverPicture& picture, int32_t width, int32_t height) {
  if (!picture.Found) return {};
  // Only FLAC choices clear this flag, and they also leave MimeType empty.
  if (!picture.HintWithDetails) return picture.Description;
  return TText::Layout("%1\n%2 - %3x%4 - %5",
                       {picture.Description, picture.MimeType, TText::Number(width), TText::Number(height),
                        TText::Size(static_cast<int64_t>(picture.Bytes.size()))});
}

}  // namespace sonalyne
