/*
 * Implements the cursor reads over an ID3v2 frame body and a conversion of text to the ANSI code
 * page. Each read checks what remains before moving FPosition. String reads scan for a terminator
 * and step past it: one zero byte, or for UTF-16 an aligned pair of zero bytes. They then decode
 * through the platform text functions. Utf8ToAnsi builds its reverse table from the platform's own
 * ANSI decoding.
 */
#include "tags/id3/frames/frame_body_reader.h"

#include <array>

#include "platform/io/byte_order.h"

namespace sonalyne {

std::span<const uint8_t> TFrameBodyReader::Rest() {
  const auto rest = FBody.subspan(FPosition);
  FPosition = FBody.size();
  return rest;
}

bool TFrameBodyReader::ReadByte(uint8_t& value) {
  if (AtEnd()) return false;
  value = FBody[FPosition++];
  return true;
}

bool TFrameBodyReader::ReadBytes(size_t count, std::span<const uint8_t>& bytes) {
  if (count > Remaining()) return false;
  bytes = FBody.subspan(FPosition, count);
  FPosition += count;
  return true;
}

bool TFrameBodyReader::ReadBigEndian32(uint32_t& value) {
  std::span<const uint8_t> bytes;
  if (!ReadBytes(4, bytes)) return false;
  value = LoadBigEndian32(bytes.data());
  return true;
}

TID3v2TextEncoding TFrameBodyReader::ReadEncoding() {
  // Only peeks at a byte above 3, so that byte is not consumed and becomes the first Latin-1 text
  // byte. The internal value 4 is never taken from a body.
  if (AtEnd() || FBody[FPosition] > 3) return TID3v2TextEncoding::Latin1;
  return static_cast<TID3v2TextEncoding>(FBody[FPosition++]);
}

std::span<const uint8_t> TFrameBodyReader::ReadTerminatedBytes(bool* terminated) {
  const size_t start = FPosition;
  size_t end = start;
  while (end < FBody.size() && FBody[end] != 0)
    ++end;
  const bool found = end < FBody.size();
  // The position passes the zero only when one was found; otherwise it stops at the end.
  FPosition = found ? end + 1 : end;
  if (terminated) *terminated = found;
  return FBody.subspan(start, end - start);
}

std::string TFrameBodyReader::ReadString(TID3v2TextEncoding encoding, TUtf16Order& order,
                                         const TTextDecoding& decoding, bool* terminated) {
  const bool wide = encoding == TID3v2TextEncoding::Utf16 || encoding == TID3v2TextEncoding::Utf16BigEndian;
  if (!wide) {
    const auto bytes = ReadTerminatedBytes(terminated);
    switch (encoding) {
      case TID3v2TextEncoding::Utf8:
        return SanitizeUtf8(bytes);
      case TID3v2TextEncoding::Ansi:
        return AnsiToUtf8(bytes);
      default:
        // Encoding 0 lands here; the tag's switch decides between the ANSI code page and
        // ISO-8859-1.
        return decoding.Latin1AsAnsi ? AnsiToUtf8(bytes) : Latin1ToUtf8(bytes);
    }
  }
  // Only encoding 1 may carry a mark. Without one, or with fewer than two bytes left, the order
  // from an earlier string or the caller's starting value is kept.
  if (encoding == TID3v2TextEncoding::Utf16 && Remaining() >= 2) {
    const uint8_t a = FBody[FPosition], b = FBody[FPosition + 1];
    if (a == 0xFF && b == 0xFE) {
      order = TUtf16Order::LittleEndian;
      FPosition += 2;
    } else if (a == 0xFE && b == 0xFF) {
      order = TUtf16Order::BigEndian;
      FPosition += 2;
    }
  }
  const size_t start = FPosition;
  size_t end = start;
  // Steps in two-byte units, so a zero pair matches only on a unit boundary: for bytes 41 00 00 00
  // the string ends after the unit 41 00, not at offset 1.
  while (end + 1 < FBody.size() && (FBody[end] != 0 || FBody[end + 1] != 0))
    end += 2;
  const bool found = end + 1 < FBody.size();
  // Without a terminator the string runs to the end, an odd last byte included
  // (the decoder drops it).
  if (!found) end = FBody.size();
  FPosition = found ? end + 2 : end;
  if (terminated) *terminated = found;
  const auto bytes = FBody.subspan(start, end - start);
  // Encoding 2 is always read big-endian, whatever order holds.
  return Utf16ToUtf8(bytes, encoding == TID3v2TextEncoding::Utf16 ? order : TUtf16Order::BigEndian);
}

std::vector<uint8_t> Utf8ToAnsi(std::string_view text) {
  // The code page's upper half as the platform decodes it.
  std::array<char16_t, 128> upper{};
  for (int b = 0x80; b <= 0xFF; ++b) {
    const uint8_t byte = static_cast<uint8_t>(b);
    const std::u16string unit = Utf8ToUtf16(AnsiToUtf8(std::span(&byte, 1)));
    // A byte that decodes to nothing gets 0, which no unit of 0x80 or above can match.
    upper[b - 0x80] = unit.empty() ? 0 : unit[0];
  }
  std::vector<uint8_t> out;
  const std::u16string units = Utf8ToUtf16(text);
  for (char16_t unit : units) {
    if (unit < 0x80) {
      out.push_back(static_cast<uint8_t>(unit));
      continue;
    }
    uint8_t byte = '?';
    // The scan does not stop at a match, so when two bytes decode to the same unit the higher byte
    // is used.
    for (size_t i = 0; i < upper.size(); ++i)
      if (upper[i] == unit) byte = static_cast<uint8_t>(0x80 + i);
    out.push_back(byte);
  }
  return out;
}

}  // namespace sonalyne
