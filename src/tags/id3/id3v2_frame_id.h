#pragma once

#include <cstdint>

#include "tags/id3/id3v2_frame.h"

namespace sonalyne {

// length (3 for version 2.2, else 4) characters "A" to "Z" or "0" to "9".
bool IsValidFrameID(const uint8_t* id, int32_t length);

// The version 2.3 counterpart of a version 2.2 identifier (three letters and
// a 0 byte); an identifier without one is returned unchanged.
TFrameID ConvertV22FrameID(const TFrameID& id);

}  // namespace sonalyne
