#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/audio/channel_info.h"

namespace sonalyne {

class TPlaybackOutput;
class TPlaybackStream;

// The stream being played and the output that plays it, as the playback
// panel uses them: every change of the stream is passed on to the output.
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
  int64_t GetPosition() const;
  bool SetPosition(int64_t bytes);
  double BytesToSeconds(int64_t bytes) const;

 private:
  std::unique_ptr<TPlaybackStream> FStream;
  TPlaybackOutput& FOutput;
};

}  // namespace sonalyne
