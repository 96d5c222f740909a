#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace sonalyne {

class TPlaybackSource;

// Where the samples of the stream being played go: the desktop's audio
// device, or a sink that only consumes them in real time. The output pulls
// from the source it is given; whoever changes the source tells it.
class TPlaybackOutput {
 public:
  virtual ~TPlaybackOutput() = default;

  // The rate streams are opened for; 0 plays each at its own rate.
  virtual uint32_t SampleRate() const = 0;
  // The source to play from now on, not owned; null lets go of the last one.
  // A source stays attached until it is replaced or let go of, and is never
  // used after Attach returns with another one.
  virtual void Attach(TPlaybackSource* source) = 0;
  // The attached source was started, paused or stopped.
  virtual void StateChanged() = 0;
  // The attached source was moved: what the output holds is from before.
  virtual void PositionChanged() = 0;
  // Moves the attached source with `move` (which may decode for a while) and,
  // when it moved, drops what the output holds. An output that pulls from a
  // thread of its own moves the source there and returns at once.
  virtual void MoveSource(std::function<bool()> move) {
    if (move()) PositionChanged();
  }
  // Why the output cannot play (its device failed); empty while it can.
  virtual QString Failure() const { return QString(); }
};

}  // namespace sonalyne
