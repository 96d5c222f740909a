/*
 * Returns the playtime from the decode probe and drops its channel type.
 */
#include "audioinfo/format/playtime.h"

#include "audioinfo/format/decode_probe.h"

namespace sonalyne {

double AudioPlaytime(const std::filesystem::path& fileName) noexcept {
  return ProbeDecodeStream(fileName).PlayTime;
}

}  // namespace sonalyne
