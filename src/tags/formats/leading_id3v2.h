#pragma once

#include <cstdint>

#include "platform/io/stream.h"

namespace sonalyne {

// The number of bytes a leading ID3v2 tag takes (its synchsafe size plus the
// 10-byte header), or 0 when the stream does not start with "ID3" or the size
// runs past the end of the stream. The footer flag is not looked at. Leaves the
// stream position undefined; callers seek to what they need next.
int64_t LeadingId3v2Size(TStream& stream);

}  // namespace sonalyne
