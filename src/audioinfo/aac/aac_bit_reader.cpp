/*
 * Reads bit fields from header bytes held in memory, and loads those bytes from a stream with
 * zeros past its end. The AAC header parsers load first and then read.
 */
#include "audioinfo/aac/aac_bit_reader.h"

#include <algorithm>

namespace sonalyne {

uint32_t TAACBitReader::Read(int64_t position, int count) const {
  if (count < 1 || count > kMaxBits || position < 0) return 0;
  const auto first = static_cast<uint64_t>(position / 8);
  uint32_t word = 0;
  for (uint64_t i = 0; i < 4; ++i) {
    const uint64_t index = first + i;
    const uint32_t byte = index < FBytes.size() ? FBytes[index] : 0;
    word = word << 8 | byte;
  }
  // For example, position 13 with count 4 takes bytes 1 to 4, shifts left by 5 and keeps the top 4
  // bits, which are bits 13 to 16.
  word <<= position % 8;
  return word >> (32 - count);
}

bool LoadHeaderBytes(TStream& stream, int64_t streamSize, int64_t position, std::span<uint8_t> buffer) {
  std::fill(buffer.begin(), buffer.end(), uint8_t{0});
  if (position < 0 || position >= streamSize) return true;
  const int64_t present = std::min<int64_t>(static_cast<int64_t>(buffer.size()), streamSize - position);
  return stream.SetPosition(position) && stream.ReadExact(buffer.data(), present);
}

}  // namespace sonalyne
