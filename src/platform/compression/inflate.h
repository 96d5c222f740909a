#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sonalyne {

// Inflates one complete zlib stream into output. False for damaged data, a
// stream that does not end, or more than `limit` bytes of output, so a small
// hostile input cannot expand into gigabytes.
bool InflateZlib(std::span<const uint8_t> input, size_t limit, std::vector<uint8_t>& output);

// The compression library in use and its version ("zlib 1.2.13").
std::string CompressionLibraryVersionText();

}  // namespace sonalyne
