#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/audio/channel_info.h"

namespace sonalyne {

class TDecodeStream;
class TResampleMixer;

// One file played through an output that the caller drives: the output pulls
// interleaved float frames at its own rate with Render, and the stream keeps
// the state and the position a player shows. Positions and lengths are bytes
// of the file's decoded float data (sample frames x channels x 4) at the
// file's own rate, whatever rate the output plays at. A stream belongs to one
// thread.
//
// Every call that can fail sets the calling thread's audio error
// (audio_error.h), Ok when it succeeds.
class TPlaybackStream {
  struct TPrivate {};

 public:
  // Opens path for playback at outputRate Hz; 0 plays at the file's own
  // rate. The length is exact from the start (the file is pre-scanned). Null
  // on failure.
  static std::unique_ptr<TPlaybackStream> Open(const std::filesystem::path& path, uint32_t outputRate);

  explicit TPlaybackStream(TPrivate);
  ~TPlaybackStream();
  TPlaybackStream(const TPlaybackStream&) = delete;
  TPlaybackStream& operator=(const TPlaybackStream&) = delete;

  // The file's rate and channel count.
  const TChannelInfo& Info() const;
  // Frames handed out by Render: this rate, the file's channels.
  uint32_t OutputRate() const { return FOutputRate; }
  uint32_t Channels() const;

  // Starts playing, from the beginning with `restart`, else from where the
  // stream is (a paused stream resumes).
  bool Play(bool restart);
  // False (error NotAvailable) unless the stream is playing.
  bool Pause();
  // Stops where the stream is; a stopped stream stays at its position.
  void Stop();
  // Playing, Paused, or Stopped (also once everything has been heard).
  TChannelActivity IsActive() const { return FState; }

  int64_t GetLength() const;
  // Where the listener is: what Render handed out, less what the output
  // still holds (SetOutputDelay). At the end it is the length.
  int64_t GetPosition() const;
  // Moves to a byte position, rounded down to a whole frame, keeping the
  // state. The output must drop what it holds: the delay is forgotten.
  // False (error Position) outside 0..GetLength().
  bool SetPosition(int64_t bytes);
  // Seconds of a byte count; -1 for a negative count.
  double BytesToSeconds(int64_t bytes) const;

  // Output frames that Render handed out and the output has not played yet.
  void SetOutputDelay(int64_t frames);
  // Writes up to `frames` output frames to out; 0 while not playing. The end
  // of the file, or a decoding failure, ends the playing: the stream stops
  // once the output reports that it holds nothing more.
  int64_t Render(float* out, int64_t frames);

 private:
  int64_t FrameBytes() const;
  int64_t LengthFrames() const;
  void StopIfHeardAll();

  std::unique_ptr<TDecodeStream> FSource;
  std::unique_ptr<TResampleMixer> FMixer;
  uint32_t FOutputRate = 0;
  TChannelActivity FState = TChannelActivity::Stopped;
  int64_t FStartFrame = 0;      // file frame where rendering started (the last move)
  int64_t FRenderedFrames = 0;  // output frames rendered since then
  int64_t FDelayFrames = 0;     // of those, the ones the output still holds
  bool FDrained = false;        // nothing more will be rendered from here
  bool FEnded = false;          // drained because the file ended, not because decoding failed
};

}  // namespace sonalyne
