/*
 * Builds the TAACInfo record from a TAACfile. ReadAACInfo reads the file or stream, and InfoFrom
 * copies the attributes only when they are Valid. Otherwise, or on any exception, the default
 * record comes back.
 */
#include "audioinfo/aac/aac_info.h"

#include <cmath>

#include "audioinfo/aac/aac_file.h"

namespace sonalyne {

namespace {

TAACInfo InfoFrom(const TAACfile& aac) {
  TAACInfo info;
  if (!aac.Valid()) return info;
  const bool variable = aac.BitRateTypeID() == kAACBitRateVBR;
  const std::string type = variable ? "VBR" : "CBR";
  info.Valid = true;
  info.HeaderType = aac.HeaderType();
  // For example, "MPEG-4", "AAC LC" and "VBR" join with single spaces.
  info.MPEGVersion = std::string(aac.MPEGVersion()) + " " + std::string(aac.Profile()) + " " + type;
  info.Channels = aac.Channels();
  info.SampleRate = aac.SampleRate();
  // Integer division truncates. So 128999 bit/s gives 128 here, but rounds to 129 in BitRateType.
  info.BitRate = aac.BitRate() / 1000;
  info.BitRateType =
      std::to_string(static_cast<int64_t>(std::nearbyint(aac.BitRate() / 1000.0))) + " kbit/s " + type;
  info.VBR = variable;
  info.Duration = aac.Duration();
  info.Ratio = aac.Ratio();
  info.TotalFrames = aac.TotalFrames();
  return info;
}

}  // namespace

TAACInfo ReadAACInfo(const std::filesystem::path& fileName) noexcept {
  try {
    TAACfile aac;
    return aac.ReadFromFile(fileName) ? InfoFrom(aac) : TAACInfo();
  } catch (...) {
    return {};
  }
}

TAACInfo ReadAACInfo(TStream& stream) noexcept {
  try {
    TAACfile aac;
    return aac.ReadFromStream(stream) ? InfoFrom(aac) : TAACInfo();
  } catch (...) {
    return {};
  }
}

}  // namespace sonalyne
