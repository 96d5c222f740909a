#pragma once

#include <cstdint>

#include "audioinfo/format/audio_data_size.h"
#include "audioinfo/format/bit_rate_source.h"
#include "platform/io/stream.h"

namespace sonalyne {

// A bit rate that the file's own headers give.
struct TStatedBitRate {
  int64_t Kbps = 0;  // 0: nothing stated, the estimate decides
  bool Approximate = false;
};

// Reads the bit rate through the source's parser. A variable-bit-rate MPEG
// stream states nothing: its first frame's rate says little about the file,
// so the estimate stands in. scan, when given, holds the tag loads of the same
// file (the ID3v2 tag the MPEG search starts after, the WMA attributes), which
// are then not read again. Never throws.
TStatedBitRate StatedBitRate(TStream& file, TBitRateSource source, const TAudioTagScan* scan) noexcept;

}  // namespace sonalyne
