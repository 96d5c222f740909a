#pragma once

#include <cstdint>

namespace sonalyne {

// Hz by the 2-bit sample-rate code; 0 for the reserved code 3.
uint32_t AC3SampleRate(uint32_t code);

// Nominal kbit/s by half the 6-bit frame-size code; 0 for the halves 19 to
// 31, which the format leaves undefined.
uint16_t AC3BitRate(uint32_t halfFrameSizeCode);

// Full-range channels by the 3-bit audio coding mode (the LFE channel is not counted).
uint32_t AC3Channels(uint32_t codingMode);

}  // namespace sonalyne
