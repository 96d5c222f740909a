#include "audioinfo/format/decode_probe.h"

#include <cmath>

#include "platform/audio/channel_info.h"
#include "platform/audio/channel_type.h"
#include "platform/audio/decode_stream.h"

namespace sonalyne {

TDecodeProbe ProbeDecodeStream(const std::filesystem::path& fileName) noexcept {
  TDecodeProbe probe;
  try {
    // Pre-scanned, so that the length of a variable-bit-rate file is exact.
    const auto stream = TDecodeStream::Open(fileName, kOpenDecode | kOpenFloat | kOpenPrescan);
    if (!stream) return probe;
    probe.ChannelType = stream->Info().CType;
    const double seconds = stream->BytesToSeconds(stream->GetLength());
    // Errors come back as negative values.
    probe.PlayTime = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  } catch (...) {
    return {};
  }
  return probe;
}

}  // namespace sonalyne
