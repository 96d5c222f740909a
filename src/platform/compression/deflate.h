#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace sonalyne {

// Compresses bytes into one complete zlib stream (the form InflateZlib
// reads). False only when the library fails.
bool DeflateZlib(std::span<const uint8_t> input, std::vector<uint8_t>& output);

}  // namespace sonalyne
