#pragma once

#include <cstdint>

#include "platform/io/stream.h"

namespace sonalyne {

// Second header bytes that start a detection attempt: MPEG-1 Layers II and III
// (0xF9 has reserved layer bits and never passes), MPEG-2 Layer III and
// MPEG-2.5 Layer III without CRC.
constexpr bool IsMPEGDetectionSecondByte(uint8_t byte) {
  switch (byte) {
    case 0xF9:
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

// Looks for MPEG audio from the stream's position in up to searchLength + 1
// attempts: a header whose frame length is known, followed one frame later by
// a second such header. True leaves the stream at the first frame.
bool FindMPEGAudio(TStream& stream, int32_t searchLength);

}  // namespace sonalyne
