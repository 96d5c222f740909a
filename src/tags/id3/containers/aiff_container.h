#pragma once

#include <cstdint>

#include "platform/io/stream.h"
#include "tags/id3/containers/container_search.h"

namespace sonalyne {

// AIFF and AIFC files, "FORM" at start.

// Fills AIFFInfo from the "COMM" chunk, PlayTime from it and BitRate from the
// size of the "SSND" chunk.
void ParseAiffAttributes(TStream& stream, int64_t start, TContainerAttributes& attributes);

// Finds the "ID3 " chunk: its size, with the stream at its body; 0 when none.
uint64_t FindAiffTagChunk(TStream& stream, int64_t start);

// An 80-bit IEEE 754 extended number, big-endian as AIFF stores it; infinities
// and NaNs give 0.
double ExtendedToDouble(const uint8_t bytes[10]);

}  // namespace sonalyne
