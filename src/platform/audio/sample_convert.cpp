/*
 * Converts one decoded FFmpeg frame into interleaved floats appended to a vector, for the packed
 * and planar forms of the integer and floating sample formats listed. AppendInterleavedFloat
 * checks the frame, grows the vector with zeros and picks the Interleave instance for the format.
 * Interleave reads each channel either from its own plane or from the one packed plane, copies a
 * mono frame to every channel, and leaves channels the frame lacks at the zero fill.
 */
#include "platform/audio/sample_convert.h"

#include <new>

namespace sonalyne::audio_detail {
namespace {

// Unsigned 8-bit samples centre on 128: 0 gives -1, 128 gives 0, 255 gives 0.9921875.
float ToFloat(uint8_t v) {
  return (static_cast<float>(v) - 128.0f) / 128.0f;
}
// -32768 gives -1; 32767 gives just under 1.
float ToFloat(int16_t v) {
  return static_cast<float>(v) / 32768.0f;
}
float ToFloat(int32_t v) {
  // The division is done in double and rounded to float once at the end.
  return static_cast<float>(static_cast<double>(v) / 2147483648.0);
}
float ToFloat(int64_t v) {
  // Scaled by 2^63, the magnitude of the smallest 64-bit value.
  return static_cast<float>(static_cast<double>(v) / 9223372036854775808.0);
}
float ToFloat(float v) {
  return v;
}
float ToFloat(double v) {
  return static_cast<float>(v);
}

template <typename T>
void Interleave(const AVFrame& frame, bool planar, int channels, float* out) {
  const int frameChannels = frame.ch_layout.nb_channels;
  const int64_t samples = frame.nb_samples;
  if (planar && channels == 2 && frameChannels == 2) {
    // The common case, in one pass that the compiler can vectorise.
    const T* left = reinterpret_cast<const T*>(frame.extended_data[0]);
    const T* right = reinterpret_cast<const T*>(frame.extended_data[1]);
    for (int64_t i = 0; i < samples; ++i) {
      out[2 * i] = ToFloat(left[i]);
      out[2 * i + 1] = ToFloat(right[i]);
    }
    return;
  }
  for (int c = 0; c < channels; ++c) {
    // A mono frame feeds every output channel from its one source channel.
    const int source = frameChannels == 1 ? 0 : c;
    // The zero fill done by AppendInterleavedFloat is what makes these channels silent.
    if (source >= frameChannels) continue;  // a channel the frame lacks stays silent
    if (planar) {
      const T* in = reinterpret_cast<const T*>(frame.extended_data[source]);
      for (int64_t i = 0; i < samples; ++i)
        out[i * channels + c] = ToFloat(in[i]);
    } else {
      const T* in = reinterpret_cast<const T*>(frame.extended_data[0]);
      for (int64_t i = 0; i < samples; ++i)
        out[i * channels + c] = ToFloat(in[i * frameChannels + source]);
    }
  }
}

}  // namespace

bool AppendInterleavedFloat(const AVFrame& frame, int channels, std::vector<float>& out) {
  const auto format = static_cast<AVSampleFormat>(frame.format);
  if (frame.ch_layout.nb_channels <= 0 || channels <= 0 || frame.nb_samples < 0 || !frame.extended_data)
    return false;
  const size_t before = out.size();
  try {
    // Zero-filled growth of nb_samples x channels floats; a failed allocation leaves out as it was
    // and returns false.
    out.resize(before + static_cast<size_t>(frame.nb_samples) * static_cast<size_t>(channels), 0.0f);
  } catch (const std::bad_alloc&) {
    return false;
  }
  float* at = out.data() + before;
  const bool planar = av_sample_fmt_is_planar(format) != 0;
  switch (format) {
    case AV_SAMPLE_FMT_U8:
    case AV_SAMPLE_FMT_U8P:
      Interleave<uint8_t>(frame, planar, channels, at);
      return true;
    case AV_SAMPLE_FMT_S16:
    case AV_SAMPLE_FMT_S16P:
      Interleave<int16_t>(frame, planar, channels, at);
      return true;
    case AV_SAMPLE_FMT_S32:
    case AV_SAMPLE_FMT_S32P:
      Interleave<int32_t>(frame, planar, channels, at);
      return true;
    case AV_SAMPLE_FMT_S64:
    case AV_SAMPLE_FMT_S64P:
      Interleave<int64_t>(frame, planar, channels, at);
      return true;
    case AV_SAMPLE_FMT_FLT:
    case AV_SAMPLE_FMT_FLTP:
      Interleave<float>(frame, planar, channels, at);
      return true;
    case AV_SAMPLE_FMT_DBL:
    case AV_SAMPLE_FMT_DBLP:
      Interleave<double>(frame, planar, channels, at);
      return true;
    default:
      // An unlisted format gives back the space just added.
      out.resize(before);
      return false;
  }
}

}  // namespace sonalyne::audio_detail
