#pragma once

#include <cstdint>

#include "platform/audio/decode_stream.h"

namespace sonalyne {

// Silence is looked for in blocks of this many bytes (8193 float values),
// read straight from the source.
inline constexpr int32_t kSilenceBlockBytes = 32772;

// Digital silence (values exactly 0.0) at both ends of a float source, in
// bytes of its data (all channels).
struct TSilence {
  int64_t StartBytes = 0;  // zeros before the first non-zero value
  int64_t EndBytes = 0;    // zeros after the last non-zero value, in the blocks scanned
  // Where the audio ends: length - EndBytes; 0 when the scan from the end
  // reached the start without a non-zero value (the source is silent).
  int64_t EndPosition = 0;
};

// Measures the silence at both ends of `source` and leaves its position
// anywhere. The leading scan reads forward block by block; the trailing scan
// reads whole blocks backwards from the end, and never the part before the
// last whole block from the start. Returns false when the trailing scan
// cannot start (the source is shorter than one block, or cannot be moved
// there); `silence` then holds the leading silence only.
bool MeasureSilence(TDecodeStream& source, TSilence& silence);

}  // namespace sonalyne
