#pragma once

#include <cstdint>

#include "platform/io/stream.h"

namespace sonalyne {

// Size of an APEv2 tag at the end of the stream (items plus footer, as its
// footer states), looked for just before an ID3v1 tag when there is one.
// 0 when there is none or the stated size does not fit in the stream. The
// stream's position is kept.
int32_t ReadAPEv2TagSize(TStream& stream);

}  // namespace sonalyne
