#pragma once

#include <array>
#include <cstdint>

namespace sonalyne {

// The fields of a WAV "fmt " chunk, from its size field on, little-endian as
// stored. The extension fields are zero unless FormatTag is 0xFFFE.
struct TWaveFmt {
  uint32_t fmtSize = 0;
  uint16_t FormatTag = 0;
  uint16_t Channels = 0;
  uint32_t SamplesPerSec = 0;
  uint32_t AvgBytesPerSec = 0;
  uint16_t BlockAlign = 0;
  uint16_t BitsPerSample = 0;
  uint16_t cbSize = 0;
  uint16_t ValidBitsPerSample = 0;
  uint32_t ChannelMask = 0;
  std::array<uint8_t, 16> SubFormat{};
};

inline constexpr uint16_t kWaveFormatExtensible = 0xFFFE;

}  // namespace sonalyne
