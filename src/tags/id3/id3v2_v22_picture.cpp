/*
 * Converts version 2.2 frames to their version 2.3 form. ConvertV22Frame gives every frame its new
 * identifier. For a "PIC" frame it also rebuilds the body in the "APIC" layout, replacing the
 * three-letter image format with a MIME type and re-encoding the description. The decoded
 * description passes through UTF-8 and is then encoded in the requested encoding.
 */
#include "tags/id3/id3v2_v22_picture.h"

#include <cstring>

#include "tags/id3/id3v2_frame_id.h"

namespace sonalyne {
namespace {

constexpr size_t kImageFormatSize = 3;

// Writes the encoding byte, then the text and its terminator; the caller moves the encoding byte
// to the front of the body. Example in Unicode: "A" becomes 01 FF FE 41 00 00 00.
void AppendDescription(std::vector<uint8_t>& out, std::string_view description, TAPICTextEncoding encoding) {
  switch (encoding) {
    case TAPICTextEncoding::ateUnicode: {
      out.push_back(1);
      // A little-endian byte order mark; each UTF-16 unit follows low byte first.
      out.push_back(0xFF);
      out.push_back(0xFE);
      for (char16_t unit : Utf8ToUtf16(description)) {
        out.push_back(static_cast<uint8_t>(unit & 0xFF));
        out.push_back(static_cast<uint8_t>(unit >> 8));
      }
      out.push_back(0);
      out.push_back(0);
      return;
    }
    case TAPICTextEncoding::ateUTF8:
      out.push_back(3);
      out.insert(out.end(), description.begin(), description.end());
      out.push_back(0);
      return;
    case TAPICTextEncoding::ateANSI: {
      out.push_back(0);
      const auto bytes = Utf8ToAnsi(description);
      out.insert(out.end(), bytes.begin(), bytes.end());
      out.push_back(0);
      return;
    }
  }
}

}  // namespace

// Upper-cases ASCII letters and skips zero bytes. "jpg" gives "image/jpeg", while an unknown "tif"
// is returned as "TIF".
std::string MimeTypeOfImageFormat(std::span<const uint8_t> format) {
  std::string upper;
  for (uint8_t c : format) {
    if (c == 0) continue;
    upper.push_back(static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c));
  }
  if (upper == "JPG") return "image/jpeg";
  if (upper == "PNG") return "image/png";
  if (upper == "GIF") return "image/gif";
  if (upper == "BMP") return "image/bmp";
  return upper;
}

void ConvertV22Frame(TID3v2Frame& frame, TAPICTextEncoding descriptionEncoding,
                     const TTextDecoding& decoding) {
  // Four bytes are compared, so the ID must be "PIC" followed by a zero byte; the check comes
  // before the ID is replaced.
  const bool picture = std::memcmp(frame.ID.data(), "PIC", 4) == 0;
  frame.ID = ConvertV22FrameID(frame.ID);
  if (!picture || frame.Body().empty()) return;

  TFrameBodyReader reader(frame.Body());
  const TID3v2TextEncoding encoding = reader.ReadEncoding();
  std::span<const uint8_t> format;
  uint8_t pictureType = 0;
  // A body too short for its fixed fields is kept as it is.
  if (!reader.ReadBytes(kImageFormatSize, format) || !reader.ReadByte(pictureType)) return;
  TUtf16Order order = TUtf16Order::LittleEndian;
  const std::string description = reader.ReadString(encoding, order, decoding);
  const auto image = reader.Rest();

  // The new body: encoding byte, MIME type, picture type, description, picture.
  std::vector<uint8_t> descriptionBytes;
  AppendDescription(descriptionBytes, description, descriptionEncoding);
  const std::string mimeType = MimeTypeOfImageFormat(format);
  std::vector<uint8_t> body;
  // The extra 2 bytes are the MIME terminator and the picture type byte.
  body.reserve(descriptionBytes.size() + mimeType.size() + image.size() + 2);
  body.push_back(descriptionBytes[0]);
  body.insert(body.end(), mimeType.begin(), mimeType.end());
  body.push_back(0);
  body.push_back(pictureType);
  // The description without its encoding byte, which already went at the front.
  body.insert(body.end(), descriptionBytes.begin() + 1, descriptionBytes.end());
  body.insert(body.end(), image.begin(), image.end());
  frame.Stream = TMemoryStream(std::move(body));
}

}  // namespace sonalyne
