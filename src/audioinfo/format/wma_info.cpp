/*
 * Reads a WMA tag and reduces it to a validity flag, a whole-second duration and a bit rate. The
 * stream overload rewinds to offset 0 before loading, and a failed rewind gives the zero record.
 */
#include "audioinfo/format/wma_info.h"

#include "tags/formats/wma/wma_tag.h"

namespace sonalyne {

TWMAInfo WMAInfoFrom(const TWMATag& tag) {
  TWMAInfo info;
  if (!tag.Loaded) return info;
  info.Valid = true;
  // Milliseconds to whole seconds.
  info.Duration = static_cast<double>(tag.Duration() / 1000);
  info.BitRate = tag.BitRate();
  return info;
}

TWMAInfo ReadWMAInfo(const std::filesystem::path& fileName) noexcept {
  try {
    TWMATag tag;
    // Any load status other than kLoadOk gives the zero record.
    return tag.LoadFromFile(fileName) == TWMATag::kLoadOk ? WMAInfoFrom(tag) : TWMAInfo();
  } catch (...) {
    return {};
  }
}

TWMAInfo ReadWMAInfo(TStream& stream) noexcept {
  try {
    TWMATag tag;
    if (!stream.SetPosition(0)) return {};
    return tag.LoadFromStream(stream) == TWMATag::kLoadOk ? WMAInfoFrom(tag) : TWMAInfo();
  } catch (...) {
    return {};
  }
}

}  // namespace sonalyne
