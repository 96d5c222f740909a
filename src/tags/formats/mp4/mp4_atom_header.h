#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/io/stream.h"

namespace sonalyne {

// Atom type bytes, compared byte by byte (0xA9 is the "©" of iTunes items).
using TAtomName = std::array<uint8_t, 4>;

constexpr TAtomName AtomName(std::string_view text) {
  return {static_cast<uint8_t>(text[0]), static_cast<uint8_t>(text[1]), static_cast<uint8_t>(text[2]),
          static_cast<uint8_t>(text[3])};
}

struct TMP4AtomHeader {
  bool Read = false;  // false when the position was at or past the end
  int64_t Start = 0;
  uint64_t Size = 0;  // as declared, header included
  int HeaderSize = 8;
  TAtomName Type{};

  // Start + Size, saturated; only meaningful for sizes not below the header.
  int64_t End() const;
  bool SmallerThanHeader() const { return Size < static_cast<uint64_t>(HeaderSize); }
};

// Reads the header at the current position (32-bit size and type, then a
// 64-bit size when the first is 1). With sizeCheck, a size smaller than the
// header or running past limit (never past the end of the stream) makes the
// atom corrupt: the function then returns false. An atom that is read returns
// true with Read set; at or past the end of the stream it returns true with
// Read false.
bool ReadAtomHeader(TStream& stream, bool sizeCheck, TMP4AtomHeader& header, int64_t limit = INT64_MAX);

}  // namespace sonalyne
