#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace sonalyne {

// A GUID as Microsoft formats store it: the first three fields little-endian,
// the last eight bytes as they are.
struct TGuid {
  uint32_t D1 = 0;
  uint16_t D2 = 0;
  uint16_t D3 = 0;
  std::array<uint8_t, 8> D4{};

  friend bool operator==(const TGuid&, const TGuid&) = default;
};

// Reads the 16 stored bytes; a shorter span leaves the missing bytes zero.
TGuid GuidFromBytes(std::span<const uint8_t> bytes);
// The usual text form with braces and upper-case digits:
// {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.
std::string GuidToText(const TGuid& guid);

}  // namespace sonalyne
