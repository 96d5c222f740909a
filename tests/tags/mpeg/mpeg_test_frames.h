#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "tags/mpeg/mpeg_tables.h"

namespace sonalyne::test {

// Byte builders for MPEG audio frames.

// A frame of the length its header gives, filled with fill after the header.
inline std::vector<uint8_t> MPEGFrame(uint32_t header, uint8_t fill = 0x55) {
  std::vector<uint8_t> frame(MPEGFrameLength(header), fill);
  for (int i = 0; i < 4 && i < static_cast<int>(frame.size()); ++i)
    frame[static_cast<size_t>(i)] = static_cast<uint8_t>(header >> (24 - 8 * i));
  return frame;
}

// count frames of one header one after another.
inline std::vector<uint8_t> MPEGFrames(uint32_t header, int count) {
  std::vector<uint8_t> out;
  for (int i = 0; i < count; ++i) {
    const auto frame = MPEGFrame(header);
    out.insert(out.end(), frame.begin(), frame.end());
  }
  return out;
}

// Writes bytes into a frame at offset.
inline void Put(std::vector<uint8_t>& frame, size_t offset, const std::vector<uint8_t>& bytes) {
  std::memcpy(frame.data() + offset, bytes.data(), bytes.size());
}

// MPEG-1 Layer III 128 kbit/s 44100 Hz: joint stereo and mono.
inline constexpr uint32_t kMPEG1Stereo = 0xFFFB9064;
inline constexpr uint32_t kMPEG1Mono = 0xFFFB90C4;

}  // namespace sonalyne::test
