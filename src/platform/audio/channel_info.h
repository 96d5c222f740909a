#pragma once

#include <cstdint>

namespace sonalyne {

// Flags for opening a decoding stream.
inline constexpr uint32_t kOpenDecode = 0x1;   // required: every stream here is read by its owner
inline constexpr uint32_t kOpenFloat = 0x2;    // 32-bit float samples; without it 16-bit signed
inline constexpr uint32_t kOpenPrescan = 0x4;  // count the length exactly while opening

// What a stream says about itself once it is open.
struct TChannelInfo {
  uint32_t SampleRate = 0;  // Hz
  uint32_t Channels = 0;    // interleaved in every read
  uint32_t Flags = 0;       // the kOpen... flags the stream was made with
  uint32_t CType = 0;       // channel type code (channel_type.h)
};

// The answer of IsActive; the values are those callers store and compare.
enum class TChannelActivity : int32_t {
  Stopped = 0,  // read to the end: nothing more will come
  Playing = 1,  // more data can be read
  Paused = 3,   // reserved for playback
};

}  // namespace sonalyne
