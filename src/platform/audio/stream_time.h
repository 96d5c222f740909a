#pragma once

// Internal to the audio adapter: conversions between a stream's timestamps
// and sample frames. Timestamps come from the file, so every step is checked
// for overflow and for results no real file has.

extern "C" {
#include <libavutil/mathematics.h>
#include <libavutil/rational.h>
}

#include <cstdint>
#include <optional>

namespace sonalyne::audio_detail {

// About 290 days at 44.1 kHz; anything longer is damage, not audio.
inline constexpr int64_t kMaxFrames = int64_t{1} << 40;

// Sample frames from timestamp `from` to timestamp `to`.
inline std::optional<int64_t> FramesBetween(int64_t from, int64_t to, AVRational timeBase, int sampleRate) {
  int64_t ticks = 0;
  if (__builtin_sub_overflow(to, from, &ticks)) return std::nullopt;
  const int64_t frames = av_rescale_q_rnd(ticks, timeBase, AVRational{1, sampleRate}, AV_ROUND_NEAR_INF);
  if (frames > kMaxFrames || frames < -kMaxFrames) return std::nullopt;
  return frames;
}

// The timestamp `frames` sample frames after `start`.
inline std::optional<int64_t> TimestampAfter(int64_t start, int64_t frames, AVRational timeBase,
                                             int sampleRate) {
  if (frames > kMaxFrames || frames < -kMaxFrames) return std::nullopt;
  const int64_t ticks = av_rescale_q(frames, AVRational{1, sampleRate}, timeBase);
  int64_t timestamp = 0;
  if (ticks == INT64_MIN || __builtin_add_overflow(start, ticks, &timestamp)) return std::nullopt;
  return timestamp;
}

}  // namespace sonalyne::audio_detail
