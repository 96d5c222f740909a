#pragma once

#include <cstdint>
#include <filesystem>

namespace sonalyne {

// What one pre-scanned decoding stream tells about a file: its exact
// playtime and its channel type. Both come from the same open, so asking for
// both costs one pass over the file.
struct TDecodeProbe {
  double PlayTime = 0;       // seconds, never negative; 0 when the file cannot be decoded
  uint32_t ChannelType = 0;  // kCType... code; kCTypeUnknown when the file cannot be decoded
};

// Never throws.
TDecodeProbe ProbeDecodeStream(const std::filesystem::path& fileName) noexcept;

}  // namespace sonalyne
