#pragma once

#include <cstdint>

#include "platform/io/stream.h"
#include "tags/id3/containers/container_search.h"

namespace sonalyne {

// RIFF WAVE and RF64 files, with the container's four-letter form at start.

// Fills WAVInfo and, for RIFF, SampleCount from the "data" chunk (for RF64
// from the "ds64" chunk), then PlayTime and BitRate.
void ParseWaveAttributes(TStream& stream, int64_t start, bool rf64, TContainerAttributes& attributes);

// Finds the "id3 " or "ID32" chunk: its size, with the stream at its body;
// 0 when there is none.
uint64_t FindWaveTagChunk(TStream& stream, int64_t start, bool rf64);

}  // namespace sonalyne
