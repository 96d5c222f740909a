#pragma once

#include <cstdint>

namespace sonalyne {

class TPlaybackStream;

// Where the samples of the stream being played go: the desktop's audio
// device, or a sink that only consumes them in real time. The output pulls
// from the stream it is given; whoever changes the stream tells it.
class TPlaybackOutput {
 public:
  virtual ~TPlaybackOutput() = default;

  // The rate streams are opened for; 0 plays each at its own rate.
  virtual uint32_t SampleRate() const = 0;
  // The stream to play from now on, not owned; null lets go of the last one.
  // A stream stays attached until it is replaced or let go of.
  virtual void Attach(TPlaybackStream* stream) = 0;
  // The attached stream was started, paused or stopped.
  virtual void StateChanged() = 0;
  // The attached stream was moved: what the output holds is from before.
  virtual void PositionChanged() = 0;
};

}  // namespace sonalyne
