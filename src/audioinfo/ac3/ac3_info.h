#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/io/stream.h"

namespace sonalyne {

// What the audio information layer needs from an AC-3 file.
struct TAC3Info {
  bool Valid = false;
  uint32_t Channels = 0;
  uint32_t SampleRate = 0;
  uint32_t Bits = 0;
  double Duration = 0;  // seconds
  int32_t Bitrate = 0;  // kbit/s
  double Ratio = 0;
};

// The record of a file the AC-3 parser reads and finds valid; a zeroed record
// (Valid false) for anything else, a file that cannot be opened or read
// included. Never throws.
TAC3Info ReadAC3Info(const std::filesystem::path& fileName) noexcept;
TAC3Info ReadAC3Info(TStream& stream) noexcept;

}  // namespace sonalyne
