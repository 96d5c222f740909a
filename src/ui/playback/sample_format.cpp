/*
 * Converts decoded float frames into the byte layout of an audio device format, fitting the
 * channel count and clipping and encoding each sample. ConvertForOutput walks the frames and
 * channels, SampleFor picks each value and WriteSample stores it. OutputFormatFor fills in the
 * unset fields of a device's preferred format.
 */
#include "ui/playback/sample_format.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sonalyne {
namespace {

float SampleFor(const float* frame, int inChannels, int outChannels, int channel) {
  // Mono input is tested first, so mono to mono also just copies the single sample.
  if (inChannels == 1) return frame[0];
  if (outChannels == 1) {
    float sum = 0.0f;
    for (int c = 0; c < inChannels; ++c)
      sum += frame[c];
    return sum / static_cast<float>(inChannels);
  }
  // Example: stereo into 6 channels gives left, right, then 4 silent channels.
  return channel < inChannels ? frame[channel] : 0.0f;
}

template <typename TSample>
void Store(char* out, TSample value) {
  std::memcpy(out, &value, sizeof(value));
}

void WriteSample(float value, QAudioFormat::SampleFormat format, char* out) {
  // Examples: 0.5 as Int16 gives lround(16383.5) = 16384. As UInt8, -1 gives 1, 0 gives 128 and 1
  // gives 255.
  const double clipped = std::clamp(static_cast<double>(value), -1.0, 1.0);
  switch (format) {
    case QAudioFormat::UInt8:
      Store(out, static_cast<uint8_t>(std::lround(128.0 + clipped * 127.0)));
      return;
    case QAudioFormat::Int16:
      Store(out, static_cast<int16_t>(std::lround(clipped * 32767.0)));
      return;
    case QAudioFormat::Int32:
      Store(out, static_cast<int32_t>(std::llround(clipped * 2147483647.0)));
      return;
    case QAudioFormat::Float:
      Store(out, static_cast<float>(clipped));
      return;
    case QAudioFormat::Unknown:
    case QAudioFormat::NSampleFormats:
      return;
  }
}

}  // namespace

void ConvertForOutput(const float* in, int64_t frames, int inChannels, const QAudioFormat& format,
                      char* out) {
  const int outChannels = format.channelCount();
  const int sampleBytes = format.bytesPerSample();
  // A frame count of zero or less simply runs the loop no times.
  if (inChannels <= 0 || outChannels <= 0 || sampleBytes <= 0) return;
  for (int64_t i = 0; i < frames; ++i) {
    // Output is interleaved, with out advancing one sample width per output channel.
    const float* frame = in + i * inChannels;
    for (int c = 0; c < outChannels; ++c) {
      WriteSample(SampleFor(frame, inChannels, outChannels, c), format.sampleFormat(), out);
      out += sampleBytes;
    }
  }
}

QAudioFormat OutputFormatFor(const QAudioFormat& preferred) {
  QAudioFormat format = preferred;
  // Only unset fields take defaults: 44100 Hz, two channels and 16-bit integer samples.
  if (format.sampleRate() <= 0) format.setSampleRate(44100);
  if (format.channelCount() <= 0) format.setChannelCount(2);
  if (format.sampleFormat() == QAudioFormat::Unknown) format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

}  // namespace sonalyne
