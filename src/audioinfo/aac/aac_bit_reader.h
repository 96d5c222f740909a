#pragma once

#include <cstdint>
#include <span>

#include "platform/io/stream.h"

namespace sonalyne {

// Reads bit fields, most significant bit first, from header bytes held in
// memory. Bytes past the end of the buffer read as zero, so a field that runs
// off a short header is never read out of bounds.
class TAACBitReader {
 public:
  static constexpr int kMaxBits = 25;

  explicit TAACBitReader(std::span<const uint8_t> bytes) : FBytes(bytes) {}

  // count bits (1 to kMaxBits) at bit position: the four bytes from
  // position div 8 as a big-endian number, shifted left by position mod 8,
  // and its top count bits. 0 for a count out of range or a negative position.
  uint32_t Read(int64_t position, int count) const;

 private:
  std::span<const uint8_t> FBytes;
};

// Fills buffer with the stream's bytes from position; bytes past streamSize
// (the stream's size, asked once by the caller) are zero. False only when the
// stream holds those bytes but could not deliver them (a read error), not for
// a short file.
bool LoadHeaderBytes(TStream& stream, int64_t streamSize, int64_t position, std::span<uint8_t> buffer);

}  // namespace sonalyne
