#include "search/fingerprint/frame_estimate.h"

#include <cmath>

#include "platform/audio/channel_type.h"

namespace sonalyne {
namespace {

// Far beyond any real stream, and exact in a double.
constexpr double kMaxBytes = 0x1p62;

// Rounds half to even (the default rounding mode) and keeps the result in
// 0..kMaxBytes, so a damaged length can never overflow what follows.
int64_t RoundToBytes(double value) {
  const double rounded = std::nearbyint(value);
  if (!(rounded > 0)) return 0;
  return static_cast<int64_t>(rounded < kMaxBytes ? rounded : kMaxBytes);
}

}  // namespace

int64_t EstimateFrameCount(TDecodeStream& source, const TResampleMixer& mixer) {
  const TChannelInfo& info = source.Info();
  if (info.SampleRate == 0 || info.Channels == 0 || mixer.SampleRate() == 0) return 0;
  const int64_t queued = source.PushQueuedBytes();
  const int64_t bytes = queued == -1 ? source.GetLength() : queued;
  const double rateRatio = static_cast<double>(info.SampleRate) / static_cast<double>(mixer.SampleRate());
  return RoundToBytes(static_cast<double>(bytes) / rateRatio) / info.Channels / 4;
}

int64_t SpectraCapacityBytes(int64_t frames, int32_t bins, uint32_t channelType) {
  if (bins <= 0) return 0;
  const double spectra = std::nearbyint(static_cast<double>(frames) / (bins * 2.0) + 0.5);
  int64_t bytes = RoundToBytes(spectra * bins * 4.0);
  if (channelType == kCTypeStreamWma) bytes = RoundToBytes(static_cast<double>(bytes) * 1.2);
  return bytes;
}

}  // namespace sonalyne
