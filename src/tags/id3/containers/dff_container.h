#pragma once

#include <cstdint>

#include "platform/io/stream.h"

namespace sonalyne {

// DSDIFF files: "FRM8", a 64-bit size, then the form type "DSD ".
bool IsDffForm(TStream& stream, int64_t start);

// Finds the "ID3 " chunk of the form: its size, with the stream at its body;
// 0 when there is none.
uint64_t FindDffTagChunk(TStream& stream, int64_t start);

// The end of the form: its stated size plus the 12 bytes before it, but not
// past the end of the stream.
int64_t DffFormEnd(TStream& stream, int64_t start);

}  // namespace sonalyne
