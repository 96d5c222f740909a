#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/io/stream.h"

namespace sonalyne {

class TWMATag;

// What the bit-rate text needs from a WMA file's attributes.
struct TWMAInfo {
  bool Valid = false;
  double Duration = 0;  // whole seconds
  int32_t BitRate = 0;  // kbit/s
};

// The record of a WMA tag reader that has loaded a file; zero (Valid false)
// when it has not.
TWMAInfo WMAInfoFrom(const TWMATag& tag);

// Loads the file's WMA attributes; the zero record when the file is not ASF
// or cannot be opened or read. Never throws.
TWMAInfo ReadWMAInfo(const std::filesystem::path& fileName) noexcept;
TWMAInfo ReadWMAInfo(TStream& stream) noexcept;

}  // namespace sonalyne
