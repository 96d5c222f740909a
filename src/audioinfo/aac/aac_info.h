#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/io/stream.h"

namespace sonalyne {

// What the audio information layer needs from a raw AAC file.
struct TAACInfo {
  bool Valid = false;
  std::string HeaderType;
  std::string MPEGVersion;  // version, profile and " VBR" or " CBR", e.g. "MPEG-4 AAC LC VBR"
  std::string Profile;      // not filled
  uint8_t Channels = 0;
  int32_t SampleRate = 0;
  int32_t BitRate = 0;        // kbit/s, truncated
  uint8_t BitRateTypeID = 0;  // not filled
  std::string BitRateType;    // rounded kbit/s and the type, e.g. "128 kbit/s CBR"
  bool VBR = false;
  double Duration = 0;  // seconds
  double Ratio = 0;
  int32_t TotalFrames = 0;
};

// The record of a file the AAC parser reads and finds valid; a zeroed record
// (Valid false) for anything else, a file that cannot be opened or read
// included. Never throws.
TAACInfo ReadAACInfo(const std::filesystem::path& fileName) noexcept;
TAACInfo ReadAACInfo(TStream& stream) noexcept;

}  // namespace sonalyne
