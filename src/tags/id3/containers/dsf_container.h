#pragma once

#include <cstdint>

#include "platform/io/stream.h"
#include "tags/id3/containers/container_search.h"

namespace sonalyne {

// DSF files, "DSD " at start.

// Fills DSFInfo from the "fmt " chunk after the "DSD " chunk, and PlayTime,
// SampleCount and BitRate from it.
void ParseDsfAttributes(TStream& stream, int64_t start, TContainerAttributes& attributes);

// Follows the metadata pointer of the "DSD " chunk: the bytes from there to
// the end, with the stream at the pointer; 0 when the pointer is 0 or lies
// outside the stream.
uint64_t FindDsfTag(TStream& stream, int64_t start);

}  // namespace sonalyne
