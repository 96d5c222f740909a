#pragma once

#include <cstdint>

#include "platform/io/stream.h"

namespace sonalyne {

// Bytes after the first frame's start within which a "Xing" marker counts.
inline constexpr int64_t kXingSearchSpan = 1024;
// Frames compared with the first one by the walk.
inline constexpr int kVBRWalkFrames = 26;
// Larger differences in frame length than this mean a variable bit rate
// (padding alone makes a difference of 1).
inline constexpr int32_t kVBRLengthTolerance = 2;

// Frame length the walk compares: 4 for an unknown version, the invalid
// bit-rate index, the reserved sample-rate index, anything outside 16..1536
// bytes (free format and a header that was not read included), and for
// layers the walk does not measure.
int32_t QuickWalkFrameLength(uint32_t header);

// True when "Xing" occurs in the bytes from `from` up to `limit` (exclusive).
// A mismatching byte restarts the match at the next byte.
bool HasXingMarker(TStream& stream, int64_t from, int64_t limit);

// Whether the stream whose first frame starts at framePosition has a
// variable bit rate: a "Xing" marker within kXingSearchSpan bytes of the
// frame, else the lengths of the following frames differ from the first one's
// by more than kVBRLengthTolerance. Each step of the walk searches on from the
// previous step's start plus the length found; the end of the data gives a
// length of 4, so a constant stream shorter than the walk counts as variable.
bool IsQuickMPEGVariableBitRate(TStream& stream, int64_t framePosition);

}  // namespace sonalyne
