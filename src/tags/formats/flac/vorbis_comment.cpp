/*
 * Turns a Vorbis comment's stored value into display text and measures its frame as name plus "="
 * plus value.
 */
#include "tags/formats/flac/vorbis_comment.h"

#include <vector>

#include "platform/text/text_encoding.h"

namespace sonalyne {

std::string TVorbisComment::GetAsText() const {
  if (Format != vcfText) return {};
  std::vector<uint8_t> bytes = Stream.Bytes();
  for (uint8_t& b : bytes)
    if (b < 0x20 && b != 0x0D && b != 0x0A) b = 0x20;
  AlreadyParsed = true;
  return SanitizeUtf8(bytes);
}

int64_t TVorbisComment::CalculateTotalFrameSize() const {
  // For Name "TITLE" and value "abc": 5 + 3 + 1 = 9.
  return static_cast<int64_t>(Utf8ToUtf16(Name).size()) + static_cast<int64_t>(Stream.Bytes().size()) + 1;
}

}  // namespace sonalyne
