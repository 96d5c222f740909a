#pragma once

#include <cstdint>

#include "platform/io/stream.h"

namespace sonalyne {

// Second header bytes the quick parser accepts after 0xFF: MPEG-1 Layers III
// and II, MPEG-2 Layer III, MPEG-2.5 Layer III without CRC. Layer I and
// MPEG-2 Layer II frames are never matched.
constexpr bool IsQuickMPEGSecondByte(uint8_t byte) {
  switch (byte) {
    case 0xFA:
    case 0xFB:
    case 0xFC:
    case 0xFD:
    case 0xF2:
    case 0xF3:
    case 0xE3:
      return true;
    default:
      return false;
  }
}

// Offset of the first byte 0xFF at or after start whose next byte is one of
// the accepted second bytes; -1 when the data ends first. The stream's
// position is left anywhere.
int64_t FindQuickMPEGFrame(TStream& stream, int64_t start);

// The four bytes at position, big-endian; 0 when the position is negative or
// fewer than four bytes follow it.
uint32_t ReadQuickMPEGHeader(TStream& stream, int64_t position);

}  // namespace sonalyne
