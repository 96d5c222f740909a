#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/channel_info.h"

namespace sonalyne {

namespace audio_detail {
class TMediaSource;
}  // namespace audio_detail

// One audio file opened for decoding: its samples, interleaved, read in order
// from any position. Positions and lengths are in bytes of the decoded data:
// sample frames x channels x 4 (float) or x 2 (16-bit). A stream belongs to
// one thread at a time; streams of different threads are independent.
//
// Every call that can fail sets the calling thread's audio error
// (audio_error.h), Ok when it succeeds.
class TDecodeStream {
  struct TPrivate {};

 public:
  // Opens path with kOpen... flags; kOpenDecode is required. With
  // kOpenPrescan the length is exact from the start: the file is read once
  // without decoding and the packets are counted. Null on failure.
  //
  // `stop`, when given, must outlive the stream. Once it is true, whatever
  // the stream is doing ends at once: an open under way fails (error
  // Stopped), reads end as at the end of the data.
  static std::unique_ptr<TDecodeStream> Open(const std::filesystem::path& path, uint32_t flags,
                                             const std::atomic<bool>* stop = nullptr);

  explicit TDecodeStream(TPrivate);
  ~TDecodeStream();
  TDecodeStream(const TDecodeStream&) = delete;
  TDecodeStream& operator=(const TDecodeStream&) = delete;

  const TChannelInfo& Info() const { return FInfo; }

  // Bytes of decoded data in the whole stream. Without a pre-scan it is what
  // the container states, and becomes exact once the end has been decoded.
  int64_t GetLength() const;
  int64_t GetPosition() const;
  // Moves to a byte position (rounded down to a whole sample; need not be a
  // whole frame), sample-accurately: the next read returns exactly the data
  // a read from the start would have returned there. False (error Position)
  // outside 0..GetLength() or when the stream cannot get there.
  bool SetPosition(int64_t bytes);
  // The length the file's header states, in seconds; -1 when it states none
  // (or the length is only a guess from the file's size). A file cut short
  // decodes to less than this.
  double StatedSeconds() const;
  // Seconds of a byte count; negative for a negative count.
  double BytesToSeconds(int64_t bytes) const;

  // Reads up to `bytes` bytes (whole samples) in the stream's sample format.
  // Returns the bytes read, 0 at the end (error Ended), -1 on an error.
  int32_t Read(void* buffer, int32_t bytes);
  // The same in float samples whatever the stream's format: returns the
  // samples read (not frames), 0 at the end, -1 on an error.
  int64_t ReadFloat(float* out, int64_t samples);

  // Stopped once everything has been read; may decode ahead to find out.
  TChannelActivity IsActive();
  // A file stream is not a push stream: always -1 (error NotAvailable).
  int64_t PushQueuedBytes() const;

 private:
  bool Start(const std::filesystem::path& path, uint32_t flags);
  bool StopRequested() const { return FStop && FStop->load(std::memory_order_relaxed); }
  bool Restart();
  bool FetchFrame();
  bool AcceptFrame(int64_t firstSample);
  void ForgetOldSamples();
  bool SkipSamples(int64_t samples);
  bool SeekToSample(int64_t sample);
  bool TrySeekNear(int64_t sample, int64_t backFrames);
  // Hands out up to `samples` decoded samples to sink(const float*, count).
  template <typename TSink>
  int64_t Pull(int64_t samples, TSink&& sink);
  int64_t PositionSamples() const { return FDecodedEnd - DecodedLeft(); }
  int64_t DecodedLeft() const { return static_cast<int64_t>(FDecoded.size() - FReadOffset); }
  int64_t DecodedStart() const { return FDecodedEnd - static_cast<int64_t>(FDecoded.size()); }
  void ClearDecoded(int64_t newEnd);

  std::filesystem::path FPath;
  const std::atomic<bool>* FStop = nullptr;
  TChannelInfo FInfo;
  int FBytesPerSample = 4;
  int64_t FLengthFrames = 0;
  int64_t FStatedFrames = -1;  // what the header says; -1 when it says nothing
  int64_t FEndFrame = -1;      // where the container says the audio ends; -1 when it is not known exactly
  int64_t FPrerollFrames = 0;  // decoded and dropped before a seek target, for codecs that need history

  std::unique_ptr<audio_detail::TMediaSource> FSource;
  // Interleaved samples decoded last: the frame being read and a stretch
  // before it, so that a short step back needs no seek.
  std::vector<float> FDecoded;
  size_t FReadOffset = 0;   // index in FDecoded of the next sample to read
  int64_t FDecodedEnd = 0;  // stream sample index just after FDecoded
  bool FEnded = false;      // the decoder has delivered its last frame
  bool FFailed = false;     // decoding failed; reads fail until the position is set

  // Seeking through the container trusts its timestamps only while they
  // match the decoded sample count; otherwise a seek decodes from the start.
  int64_t FStartPts = 0;
  bool FTimestampsUsable = false;
};

}  // namespace sonalyne
