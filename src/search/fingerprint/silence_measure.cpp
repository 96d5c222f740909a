#include "search/fingerprint/silence_measure.h"

#include <vector>

namespace sonalyne {
namespace {

constexpr int32_t kBlockValues = kSilenceBlockBytes / 4;

// Only an exact zero is silence: quiet noise, and a NaN, are not.
bool IsSilent(float value) {
  return value == 0.0f;
}

int64_t LeadingSilence(TDecodeStream& source, std::vector<float>& block) {
  int64_t bytes = 0;
  while (source.IsActive() != TChannelActivity::Stopped) {
    const int32_t read = source.Read(block.data(), kSilenceBlockBytes);
    if (read <= 0) break;  // a failed read ends the scan, and so does one without progress
    const int32_t values = read / 4;
    for (int32_t i = 0; i < values; ++i) {
      if (!IsSilent(block[static_cast<size_t>(i)])) return bytes;
      bytes += 4;
    }
  }
  return bytes;
}

}  // namespace

bool MeasureSilence(TDecodeStream& source, TSilence& silence) {
  silence = TSilence{};
  std::vector<float> block(static_cast<size_t>(kBlockValues));
  silence.StartBytes = LeadingSilence(source, block);

  const int64_t length = source.GetLength();
  int64_t blockStart = length - kSilenceBlockBytes;
  if (blockStart < 0 || !source.SetPosition(blockStart)) return false;
  for (;;) {
    const int32_t read = source.Read(block.data(), kSilenceBlockBytes);
    if (read < 0) {
      // Damage near the end: what could not be read counts as audio, so the
      // readable part still gets its fingerprint.
      silence.EndPosition = length - silence.EndBytes;
      return true;
    }
    for (int32_t i = read / 4 - 1; i >= 0; --i) {
      if (!IsSilent(block[static_cast<size_t>(i)])) {
        silence.EndPosition = length - silence.EndBytes;
        return true;
      }
      silence.EndBytes += 4;
    }
    // The block before would start before the stream: silent to the start.
    blockStart -= kSilenceBlockBytes;
    if (blockStart < 0 || !source.SetPosition(blockStart)) {
      silence.EndPosition = 0;
      return true;
    }
  }
}

}  // namespace sonalyne
