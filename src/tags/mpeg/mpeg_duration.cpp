/*
 * Derives the sample counts, play times and average bit rates of MPEG audio, either from the frame
 * count of a VBR header or from a byte count and a bit rate.
 */
#include "tags/mpeg/mpeg_duration.h"

#include <cmath>
#include <limits>

namespace sonalyne {

int64_t MPEGSampleCount(const TMPEGHeader& info) {
  if (info.FrameCount <= 0) return 0;
  // A frame count is at most 32 bits and a frame at most 1152 samples, so the
  // product cannot overflow.
  const int64_t samples = info.FrameCount * MPEGSamplesPerFrame(info.Version, info.Layer) -
                          info.EncoderDelay - info.EncoderPadding;
  return samples > 0 ? samples : 0;
}

double MPEGPlayTimeFromFrameCount(const TMPEGHeader& info) {
  if (info.SampleRate == 0) return 0;
  return static_cast<double>(MPEGSampleCount(info)) / info.SampleRate;
}

double MPEGPlayTimeFromBitRate(int64_t audioBytes, int32_t bitRate) {
  if (bitRate <= 0 || audioBytes <= 0) return 0;
  // kbit/s times 1000/8 gives bytes per second. 1,600,000 bytes at 128 kbit/s takes 100 s.
  return static_cast<double>(audioBytes) / bitRate * 8 / 1000;
}

int32_t MPEGAverageBitRate(int64_t audioBytes, double playTime) {
  if (!(playTime > 0) || !std::isfinite(playTime) || audioBytes <= 0) return 0;
  // 125 is 1000/8; adding 0.5 and truncating rounds halves up.
  const double rate = std::trunc(static_cast<double>(audioBytes) / (playTime * 125) + 0.5);
  if (!(rate < std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(rate);
}

}  // namespace sonalyne
