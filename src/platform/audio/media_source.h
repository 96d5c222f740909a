#pragma once

// Internal to the audio adapter: one audio file opened with FFmpeg, the best
// audio stream chosen and its decoder started.

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_error.h"
#include "platform/audio/ffmpeg_handles.h"
#include "platform/audio/media_input.h"

namespace sonalyne::audio_detail {

enum class TDecodeStep { Frame, End, Failed };

class TMediaSource {
  struct TPrivate {};

 public:
  // Null on failure, with the reason in failure. Once `stop` (when given; it
  // must outlive the source) is true, opening and every read end at once:
  // the open fails with Stopped, reads as at the end of the file.
  static std::unique_ptr<TMediaSource> Open(const std::filesystem::path& path, TFailure& failure,
                                            const std::atomic<bool>* stop = nullptr);
  explicit TMediaSource(TPrivate) {}

  TMediaSource(const TMediaSource&) = delete;
  TMediaSource& operator=(const TMediaSource&) = delete;

  const AVStream& Stream() const { return *FFormat->streams[FStreamIndex]; }
  AVRational TimeBase() const { return Stream().time_base; }
  const AVCodecContext& Codec() const { return *FCodec; }
  std::string_view ContainerName() const { return FFormat->iformat->name; }
  std::string_view CodecName() const;

  // The next packet of the chosen stream; false at the end of the file (a
  // read error ends the file too, as far as this stream is concerned).
  bool ReadPacket(AVPacket& packet);

  // Decodes the next frame with at least one sample into Frame(). Damaged
  // packets are skipped; Failed only when decoding fails many times in a row.
  TDecodeStep DecodeFrame();
  const AVFrame& Frame() const { return *FFrame; }

  // The length the container states, in sample frames at sampleRate; -1 when
  // it states none. Only an estimate for many formats.
  int64_t StatedFrames(int sampleRate) const;
  // Whether that length is what the file's header says, not a guess from
  // its size and bit rate.
  bool LengthFromHeader() const;
  // The length, in sample frames at sampleRate, of the audio a WAV's data
  // chunk says it holds when the file ends before it; -1 otherwise, and for
  // codecs whose bytes do not give their samples.
  int64_t DeclaredFramesBeyondEnd(int sampleRate) const;

  // Moves the demuxer to a point at or before timestamp (in the stream's time
  // base) and empties the decoder. False when the demuxer cannot seek there.
  bool SeekBefore(int64_t timestamp);

 private:
  // Declared first so that it goes last: the format context reads through it.
  std::unique_ptr<TMediaInput> FInput;
  TFormatContextPtr FFormat;
  TCodecContextPtr FCodec;
  TPacketPtr FPacket;
  TFramePtr FFrame;
  int FStreamIndex = -1;
  bool FDraining = false;   // the end of the file has been handed to the decoder
  int FFailuresInARow = 0;  // decoder errors since the last decoded frame
};

}  // namespace sonalyne::audio_detail
