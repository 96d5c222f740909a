#pragma once

#include <cstdint>

#include "platform/audio/channel_info.h"

namespace sonalyne {

// The stream being played as an output sees it: the output pulls frames
// from its own thread while the window starts, pauses and moves the stream
// from the user-interface thread, so every call is safe from either.
class TPlaybackSource {
 public:
  virtual ~TPlaybackSource() = default;

  // Frames handed out by Render: this rate, this many channels.
  virtual uint32_t OutputRate() const = 0;
  virtual uint32_t Channels() const = 0;
  virtual TChannelActivity IsActive() const = 0;
  // Writes up to `frames` interleaved float frames; 0 while not playing.
  virtual int64_t Render(float* out, int64_t frames) = 0;
  // Frames Render handed out that the output has not played yet.
  virtual void SetOutputDelay(int64_t frames) = 0;
};

}  // namespace sonalyne
