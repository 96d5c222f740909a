#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace sonalyne {

// Removes every 0x00 byte that directly follows a 0xFF byte of the input, so
// 0xFF 0x00 0x00 becomes 0xFF 0x00.
std::vector<uint8_t> RemoveUnsynchronisationFrom(std::span<const uint8_t> bytes);

}  // namespace sonalyne
