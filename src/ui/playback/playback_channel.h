#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/audio/channel_info.h"

namespace sonalyne {

class TPlaybackOutput;
class TPlaybackStream;
class TLockedPlaybackStream;

// The stream being played and the output that plays it, as the playback
// panel uses them from the user-interface thread: every change of the stream
// is passed on to the output, which pulls from it on a thread of its own.
// Positions and lengths are TPlaybackStream's: bytes of the decoded float
// data. The output must outlive the channel.
class TPlaybackChannel {
 public:
  // Null when the file cannot be opened for playback.
  static std::unique_ptr<TPlaybackChannel> Open(const std::filesystem::path& fileName,
                                                TPlaybackOutput& output);

  TPlaybackChannel(std::unique_ptr<TPlaybackStream> stream, TPlaybackOutput& output);
  ~TPlaybackChannel();
  TPlaybackChannel(const TPlaybackChannel&) = delete;
  TPlaybackChannel& operator=(const TPlaybackChannel&) = delete;

  void Play(bool restart);
  void Pause();
  void Stop();
  TChannelActivity IsActive() const;

  int64_t GetLength() const;
  // While a move is under way, where it goes.
  int64_t GetPosition() const;
  // Moves to a byte position; false outside 0..GetLength(). The move itself
  // (which may decode from the start) runs where the output pulls, so the
  // window never waits for it.
  bool SetPosition(int64_t bytes);
  double BytesToSeconds(int64_t bytes) const;

 private:
  std::unique_ptr<TLockedPlaybackStream> FStream;
  TPlaybackOutput& FOutput;
  // Moves asked for and not yet made, and where the last one goes; shared
  // with the moves themselves, which may outlive a call.
  struct TMoves {
    std::atomic<int> Pending{0};
    std::atomic<int64_t> Target{0};
  };
  std::shared_ptr<TMoves> FMoves;
};

}  // namespace sonalyne
