#pragma once

#include <cstdint>
#include <string_view>

namespace sonalyne {

// Identifier codes of a raw AAC stream's attributes; 0 is always "unknown".
constexpr uint8_t kAACHeaderUnknown = 0;
constexpr uint8_t kAACHeaderADIF = 1;
constexpr uint8_t kAACHeaderADTS = 2;

constexpr uint8_t kAACVersionUnknown = 0;
constexpr uint8_t kAACVersionMPEG2 = 1;
constexpr uint8_t kAACVersionMPEG4 = 2;

constexpr uint8_t kAACProfileUnknown = 0;
constexpr uint8_t kAACProfileMain = 1;
constexpr uint8_t kAACProfileLC = 2;
constexpr uint8_t kAACProfileSSR = 3;
constexpr uint8_t kAACProfileLTP = 4;

constexpr uint8_t kAACBitRateUnknown = 0;
constexpr uint8_t kAACBitRateCBR = 1;
constexpr uint8_t kAACBitRateVBR = 2;

// Hz by the 4-bit sampling-frequency index; 0 for the reserved indices 12 to 15.
int32_t AACSampleRate(uint32_t index);

// Display texts of the identifier codes; the "unknown" text for a code out of range.
std::string_view AACHeaderTypeText(uint8_t id);
std::string_view AACVersionText(uint8_t id);
std::string_view AACProfileText(uint8_t id);
std::string_view AACBitRateTypeText(uint8_t id);

}  // namespace sonalyne
