/*
 * Table lookups for AC-3 header codes. Each returns 0 for a code past its table.
 */
#include "audioinfo/ac3/ac3_tables.h"

#include <array>

namespace sonalyne {

namespace {

constexpr std::array<uint32_t, 4> kSampleRates = {48000, 44100, 32000, 0};
// There are 19 entries, indexed by half the frame-size code. For example, code 37 halves to 18 and
// gives 640.
constexpr std::array<uint16_t, 19> kBitRates = {32,  40,  48,  56,  64,  80,  96,  112, 128, 160,
                                                192, 224, 256, 320, 384, 448, 512, 576, 640};
// 1+1 (dual mono) counts as two channels.
constexpr std::array<uint32_t, 8> kChannels = {2, 1, 2, 3, 3, 4, 4, 5};

}  // namespace

uint32_t AC3SampleRate(uint32_t code) {
  return code < kSampleRates.size() ? kSampleRates[code] : 0;
}

uint16_t AC3BitRate(uint32_t halfFrameSizeCode) {
  return halfFrameSizeCode < kBitRates.size() ? kBitRates[halfFrameSizeCode] : 0;
}

uint32_t AC3Channels(uint32_t codingMode) {
  return codingMode < kChannels.size() ? kChannels[codingMode] : 0;
}

}  // namespace sonalyne
