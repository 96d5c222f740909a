/*
 * Turns APE item bytes into display text and finds image data inside binary item values.
 * ApeBytesToText serves keys and text values. FindPictureSignature serves IsCoverArt here and the
 * tag's cover extraction, and both callers start the scan at the first 0 byte, which ends the
 * description.
 */
#include "tags/formats/apev2/apev2_frame.h"

#include <algorithm>

#include "platform/text/text_encoding.h"
#include "tags/formats/size_text.h"

namespace sonalyne {

std::string ApeBytesToText(std::span<const uint8_t> bytes) {
  std::string utf8 = SanitizeUtf8(bytes);
  // SanitizeUtf8 returns valid UTF-8 byte for byte unchanged, so equality marks the input as
  // UTF-8. Empty input, or any byte that comes back altered, falls through to AnsiToUtf8.
  if (!utf8.empty() && std::equal(utf8.begin(), utf8.end(), bytes.begin(), bytes.end(),
                                  [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }))
    return utf8;
  return AnsiToUtf8(bytes);
}

size_t FindPictureSignature(std::span<const uint8_t> value, size_t from, TAPEv2PictureFormat& format) {
  format = pfUnknown;
  const auto startsWith = [&](size_t at, std::initializer_list<uint8_t> signature) {
    return value.size() - at >= signature.size() &&
           std::equal(signature.begin(), signature.end(), &value[at]);
  };
  // The first position where any signature starts wins, and at one position JPEG is tested before
  // PNG, GIF and BMP. For example, the bytes 'x', 0, 0xFF, 0xD8 scanned from 1 return 2 with
  // pfJPEG.
  for (size_t at = from; at < value.size(); ++at) {
    if (startsWith(at, {0xFF, 0xD8}))
      format = pfJPEG;
    else if (startsWith(at, {0x89, 'P', 'N', 'G'}))
      format = pfPNG;
    else if (startsWith(at, {'G', 'I', 'F', '8'}))
      format = pfGIF;
    else if (startsWith(at, {'B', 'M'}))
      format = pfBMP;
    if (format != pfUnknown) return at;
  }
  return std::string::npos;
}

std::string TAPEv2Frame::GetAsText() const {
  const auto& bytes = Stream.Bytes();
  if (Format == ffBinary) return "BINARY " + SizeText(bytes.size());
  AlreadyParsed = true;
  if (bytes.empty()) return {};
  std::string text = ApeBytesToText(bytes);
  while (!text.empty() && static_cast<uint8_t>(text.back()) <= ' ')
    text.pop_back();
  return text;
}

bool TAPEv2Frame::IsCoverArt() const {
  if (Format != ffBinary) return false;
  if (EqualsIgnoreAsciiCase(Name, "Cover Art (Front)")) return true;
  const auto& bytes = Stream.Bytes();
  // With no 0 byte, descriptionEnd equals the size and the scan runs zero times, so the frame is
  // cover art only by its name.
  const size_t descriptionEnd = std::find(bytes.begin(), bytes.end(), 0) - bytes.begin();
  TAPEv2PictureFormat format;
  return FindPictureSignature(bytes, descriptionEnd, format) != std::string::npos;
}

}  // namespace sonalyne
