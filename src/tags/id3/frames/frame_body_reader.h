#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/text/text_encoding.h"

namespace sonalyne {

// Text encodings of ID3v2 bodies; Ansi is internal (the ANSI code page).
enum class TID3v2TextEncoding : uint8_t { Latin1 = 0, Utf16 = 1, Utf16BigEndian = 2, Utf8 = 3, Ansi = 4 };

// How encoding 0 (ISO-8859-1) is decoded; the tag's switch may make it the ANSI code page.
struct TTextDecoding {
  bool Latin1AsAnsi = false;
};

// A read cursor over a frame body. Reads never pass its end: a read that
// does not fit fails and moves nothing.
class TFrameBodyReader {
 public:
  explicit TFrameBodyReader(std::span<const uint8_t> body) : FBody(body) {}

  bool AtEnd() const { return FPosition >= FBody.size(); }
  size_t Remaining() const { return FBody.size() - FPosition; }
  // The bytes from the position to the end; the position moves to the end.
  std::span<const uint8_t> Rest();

  bool ReadByte(uint8_t& value);
  bool ReadBytes(size_t count, std::span<const uint8_t>& bytes);
  bool ReadBigEndian32(uint32_t& value);

  // The encoding byte of a text-bearing body. A byte above 3 is no encoding:
  // it is left to be read as ISO-8859-1 text.
  TID3v2TextEncoding ReadEncoding();

  // One string in the encoding, up to its terminator (a zero unit) or the
  // end of the body, with the position after the terminator. For UTF-16 with
  // byte-order mark, order carries the byte order between the strings of one
  // call: a mark at the start of a string sets it. terminated tells whether a
  // terminator was found.
  std::string ReadString(TID3v2TextEncoding encoding, TUtf16Order& order, const TTextDecoding& decoding,
                         bool* terminated = nullptr);
  // The raw bytes of one zero-terminated single-byte string.
  std::span<const uint8_t> ReadTerminatedBytes(bool* terminated = nullptr);

 private:
  std::span<const uint8_t> FBody;
  size_t FPosition = 0;
};

// UTF-8 text as bytes of the ANSI code page (Windows-1252); characters it
// lacks become "?".
std::vector<uint8_t> Utf8ToAnsi(std::string_view text);

}  // namespace sonalyne
