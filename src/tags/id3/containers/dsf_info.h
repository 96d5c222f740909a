/*
 * Holds the decoded "fmt " chunk of a DSF file as plain values.
 */
#pragma once

#include <cstdint>

namespace sonalyne {

// The order matches the stored channel type, 1 to 7; dsfctUnknown stands for 0 and every other
// value.
enum class TDSFChannelType : uint8_t {
  dsfctUnknown,
  dsfctMono,
  dsfctStereo,
  dsfct3Channels,
  dsfctQuad,
  dsfct4Channels,
  dsfct5Channels,
  dsfct51Channels
};

// The "fmt " chunk of a DSF file.
struct TDSFInfo {
  uint32_t FormatVersion = 0;
  uint32_t FormatID = 0;
  TDSFChannelType ChannelType = TDSFChannelType::dsfctUnknown;
  uint32_t ChannelNumber = 0;
  uint32_t SamplingFrequency = 0;
  uint32_t BitsPerSample = 0;
  uint64_t SampleCount = 0;
  uint32_t BlockSizePerChannel = 0;
  // In seconds; derived from SampleCount and SamplingFrequency, not stored in the chunk.
  double PlayTime = 0;
};

}  // namespace sonalyne
