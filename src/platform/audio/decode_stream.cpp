#include "platform/audio/decode_stream.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/audio/audio_error.h"
#include "platform/audio/channel_type.h"
#include "platform/audio/length_scan.h"
#include "platform/audio/media_source.h"
#include "platform/audio/sample_convert.h"
#include "platform/audio/stream_time.h"

extern "C" {
#include <libavutil/mathematics.h>
}

namespace sonalyne {
namespace {

using audio_detail::TDecodeStep;
using audio_detail::TFailure;
using audio_detail::TMediaSource;

constexpr int kMaxChannels = 64;
constexpr int kMaxSampleRate = 10'000'000;
// A forward move shorter than this is decoded through rather than sought.
constexpr int64_t kDecodeThroughSeconds = 2;
// A seek that lands after its target is retried this much earlier before the
// stream falls back to decoding from the start.
constexpr int64_t kSeekRetrySeconds = 10;
// Samples kept before the read position (1 MB): the trailing-silence scan
// steps back block by block, which then costs no seek.
constexpr size_t kKeptSamples = size_t{1} << 18;

void Report(const TFailure& failure) {
  SetAudioError(failure.Code, failure.Text);
}

int16_t ToInt16(float value) {
  if (!(value == value)) return 0;  // NaN
  const float scaled = std::nearbyint(value * 32768.0f);
  return static_cast<int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
}

}  // namespace

TDecodeStream::TDecodeStream(TPrivate) {}
TDecodeStream::~TDecodeStream() = default;

std::unique_ptr<TDecodeStream> TDecodeStream::Open(const std::filesystem::path& path, uint32_t flags,
                                                   const std::atomic<bool>* stop) {
  if (!(flags & kOpenDecode)) {
    SetAudioError(TAudioError::NotAvailable, "only decoding streams are made here");
    return nullptr;
  }
  auto stream = std::make_unique<TDecodeStream>(TPrivate{});
  stream->FStop = stop;
  if (!stream->Start(path, flags)) return nullptr;
  ClearAudioError();
  return stream;
}

bool TDecodeStream::Start(const std::filesystem::path& path, uint32_t flags) {
  FPath = path;
  TFailure failure;
  FSource = TMediaSource::Open(path, failure, FStop);
  if (!FSource) {
    Report(failure);
    return false;
  }
  FInfo.Flags = flags;
  FInfo.CType = ChannelTypeFor(FSource->CodecName(), FSource->ContainerName());
  FBytesPerSample = (flags & kOpenFloat) ? 4 : 2;

  // The first frame tells the real rate and channel count (headers can be
  // wrong about them, as with HE-AAC) and the timestamp of the first sample.
  const TDecodeStep step = FSource->DecodeFrame();
  if (StopRequested()) {
    SetAudioError(TAudioError::Stopped, "stopped");
    return false;
  }
  if (step == TDecodeStep::Failed) {
    SetAudioError(TAudioError::Decode, "the audio data cannot be decoded");
    return false;
  }
  const AVCodecContext& codec = FSource->Codec();
  const AVFrame* first = step == TDecodeStep::Frame ? &FSource->Frame() : nullptr;
  const int rate = first ? first->sample_rate : codec.sample_rate;
  const int channels = first ? first->ch_layout.nb_channels : codec.ch_layout.nb_channels;
  if (rate <= 0 || rate > kMaxSampleRate || channels <= 0 || channels > kMaxChannels) {
    SetAudioError(TAudioError::FileFormat, "unsupported sample rate or channel count");
    return false;
  }
  FInfo.SampleRate = static_cast<uint32_t>(rate);
  FInfo.Channels = static_cast<uint32_t>(channels);
  FStatedFrames =
      FSource->LengthFromHeader() ? FSource->StatedFrames(rate) : FSource->DeclaredFramesBeyondEnd(rate);

  // Lossy decoders carry history from frame to frame (overlap, bit
  // reservoir); after a seek they need some audio before the target.
  const AVCodecDescriptor* descriptor = avcodec_descriptor_get(codec.codec_id);
  FPrerollFrames = (descriptor && (descriptor->props & AV_CODEC_PROP_LOSSLESS)) ? 0 : rate / 2;

  const AVRational timeBase = FSource->TimeBase();
  const bool haveStart = first && first->best_effort_timestamp != AV_NOPTS_VALUE;
  if (haveStart) FStartPts = first->best_effort_timestamp;
  // Without a scan, timestamps are only trusted when every sample has a whole tick.
  const bool wholeTicks =
      timeBase.num > 0 && timeBase.den > 0 && timeBase.den % (static_cast<int64_t>(timeBase.num) * rate) == 0;
  // After a seek FFmpeg's Ogg demuxer stamps FLAC and Speex packets with the
  // times of packets further on; only Vorbis and Opus, whose packet
  // durations it works out page by page, land where their stamps say. Other
  // Ogg streams decode from the start to move back.
  const bool oggTrusted =
      FSource->ContainerName() != "ogg" || FSource->CodecName() == "vorbis" || FSource->CodecName() == "opus";
  FTimestampsUsable = haveStart && wholeTicks && oggTrusted;

  if (!first) {
    FEnded = true;
    FLengthFrames = 0;
    return true;
  }
  if (flags & kOpenPrescan) {
    std::unique_ptr<TMediaSource> scanner = TMediaSource::Open(path, failure, FStop);
    if (!scanner) {
      Report(failure);
      return false;
    }
    const std::optional<audio_detail::TPacketCount> counted =
        audio_detail::CountFramesByPackets(*scanner, rate);
    if (counted) {
      FLengthFrames = counted->Frames;
      FTimestampsUsable = haveStart && counted->TimestampsConsistent && oggTrusted;
      // The container's end is where decoding stops: FFmpeg's AAC decoder,
      // for one, fills the last frame of an MP4 past its stated duration.
      if (haveStart) {
        const auto end = audio_detail::FramesBetween(FStartPts, counted->EndTimestamp, timeBase, rate);
        if (end && *end >= 0) FEndFrame = *end;
      }
    } else {
      // Packets without exact durations: only decoding can tell.
      scanner = TMediaSource::Open(path, failure, FStop);
      if (!scanner) {
        Report(failure);
        return false;
      }
      FLengthFrames = audio_detail::CountFramesByDecoding(*scanner);
    }
    // A count cut short by a stop is no length.
    if (StopRequested()) {
      SetAudioError(TAudioError::Stopped, "stopped");
      return false;
    }
  } else {
    FLengthFrames = std::clamp<int64_t>(FSource->StatedFrames(rate), 0, audio_detail::kMaxFrames);
  }
  return AcceptFrame(0);
}

bool TDecodeStream::AcceptFrame(int64_t firstSample) {
  if (firstSample != FDecodedEnd) ClearDecoded(firstSample);
  ForgetOldSamples();
  const size_t before = FDecoded.size();
  if (!audio_detail::AppendInterleavedFloat(FSource->Frame(), static_cast<int>(FInfo.Channels), FDecoded)) {
    FDecoded.resize(before);
    FFailed = true;
    SetAudioError(TAudioError::Decode, "unsupported sample format");
    return false;
  }
  int64_t added = static_cast<int64_t>(FDecoded.size() - before);
  if (FEndFrame >= 0) {
    const int64_t room = std::max<int64_t>(0, FEndFrame * FInfo.Channels - firstSample);
    if (added > room) {
      added = room;
      FDecoded.resize(before + static_cast<size_t>(added));
    }
    if (added == 0) {
      FEnded = true;
      FLengthFrames = firstSample / FInfo.Channels;
    }
  }
  FDecodedEnd = firstSample + added;
  return true;
}

void TDecodeStream::ForgetOldSamples() {
  // Dropped in large steps, so the cost per sample stays small.
  if (FReadOffset <= 2 * kKeptSamples) return;
  const size_t dropped = FReadOffset - kKeptSamples;
  FDecoded.erase(FDecoded.begin(), FDecoded.begin() + static_cast<ptrdiff_t>(dropped));
  FReadOffset -= dropped;
}

bool TDecodeStream::FetchFrame() {
  if (FEnded || FFailed) return false;
  const TDecodeStep step = FSource->DecodeFrame();
  if (step == TDecodeStep::End) {
    FEnded = true;
    // Whatever the scan or the container said, this is how much there was.
    FLengthFrames = FDecodedEnd / FInfo.Channels;
    return false;
  }
  if (step == TDecodeStep::Failed) {
    FFailed = true;
    SetAudioError(TAudioError::Decode, "the audio data cannot be decoded");
    return false;
  }
  const AVFrame& frame = FSource->Frame();
  if (FTimestampsUsable && frame.best_effort_timestamp != AV_NOPTS_VALUE) {
    const auto stated = audio_detail::FramesBetween(FStartPts, frame.best_effort_timestamp,
                                                    FSource->TimeBase(), static_cast<int>(FInfo.SampleRate));
    if (!stated || *stated * static_cast<int64_t>(FInfo.Channels) != FDecodedEnd) FTimestampsUsable = false;
  }
  return AcceptFrame(FDecodedEnd) && DecodedLeft() > 0;
}

void TDecodeStream::ClearDecoded(int64_t newEnd) {
  FDecoded.clear();
  FReadOffset = 0;
  FDecodedEnd = newEnd;
}

bool TDecodeStream::SkipSamples(int64_t samples) {
  while (samples > 0) {
    const int64_t left = DecodedLeft();
    if (left > 0) {
      const int64_t taken = std::min(left, samples);
      FReadOffset += static_cast<size_t>(taken);
      samples -= taken;
      continue;
    }
    if (!FetchFrame()) return false;
  }
  return true;
}

bool TDecodeStream::Restart() {
  TFailure failure;
  std::unique_ptr<TMediaSource> source = TMediaSource::Open(FPath, failure, FStop);
  if (!source) {
    FFailed = true;
    Report(failure);
    return false;
  }
  if (source->CodecName() != FSource->CodecName()) {
    FFailed = true;
    SetAudioError(TAudioError::FileFormat, "the file has changed");
    return false;
  }
  FSource = std::move(source);
  ClearDecoded(0);
  FEnded = false;
  FFailed = false;
  return true;
}

bool TDecodeStream::TrySeekNear(int64_t sample, int64_t backFrames) {
  const int64_t channels = FInfo.Channels;
  const int rate = static_cast<int>(FInfo.SampleRate);
  const int64_t targetFrame = sample / channels;
  const int64_t seekFrame = targetFrame - backFrames;
  if (seekFrame <= 0) return false;
  const auto timestamp = audio_detail::TimestampAfter(FStartPts, seekFrame, FSource->TimeBase(), rate);
  if (!timestamp || !FSource->SeekBefore(*timestamp)) return false;
  FEnded = false;
  FFailed = false;
  if (FSource->DecodeFrame() != TDecodeStep::Frame) return false;
  const int64_t pts = FSource->Frame().best_effort_timestamp;
  if (pts == AV_NOPTS_VALUE) return false;
  const auto stated = audio_detail::FramesBetween(FStartPts, pts, FSource->TimeBase(), rate);
  if (!stated) return false;
  const int64_t landed = *stated;
  // A frame before the stream's start (a seek to the beginning of an Opus
  // file, whose pre-skip the decoder then keeps) is dropped like any other.
  if (landed > targetFrame) return false;
  ClearDecoded(landed * channels);
  if (!AcceptFrame(landed * channels) || !SkipSamples(sample - landed * channels)) return false;
  // What the decoder gave while it warmed up is not what reading from the
  // start gives; it must not serve a later step back.
  FDecoded.erase(FDecoded.begin(), FDecoded.begin() + static_cast<ptrdiff_t>(FReadOffset));
  FReadOffset = 0;
  // Timestamps found inconsistent on the way make the landing point doubtful.
  return FTimestampsUsable;
}

bool TDecodeStream::SeekToSample(int64_t sample) {
  if (FTimestampsUsable) {
    // At least a little before the target, so that a seek to the very end
    // still finds a frame to decode.
    const int64_t back = std::max<int64_t>(FPrerollFrames, FInfo.SampleRate / 10);
    if (TrySeekNear(sample, back)) return true;
    if (FTimestampsUsable &&
        TrySeekNear(sample, back + kSeekRetrySeconds * static_cast<int64_t>(FInfo.SampleRate)))
      return true;
  }
  // Decoding from the start is slow but always lands exactly.
  return Restart() && SkipSamples(sample);
}

bool TDecodeStream::SetPosition(int64_t bytes) {
  if (bytes < 0 || bytes > GetLength()) {
    SetAudioError(TAudioError::Position, "position outside the stream");
    return false;
  }
  const int64_t target = bytes / FBytesPerSample;
  if (!FFailed && target >= DecodedStart() && target <= FDecodedEnd) {
    FReadOffset = static_cast<size_t>(target - DecodedStart());
    ClearAudioError();
    return true;
  }
  const int64_t position = PositionSamples();
  const int64_t decodeThrough =
      (kDecodeThroughSeconds * static_cast<int64_t>(FInfo.SampleRate) + FPrerollFrames) * FInfo.Channels;
  const bool reached = !FFailed && target >= position && target - position <= decodeThrough
                           ? SkipSamples(target - position)
                           : SeekToSample(target);
  if (!reached) {
    if (!FFailed) SetAudioError(TAudioError::Position, "cannot reach the position");
    return false;
  }
  ClearAudioError();
  return true;
}

template <typename TSink>
int64_t TDecodeStream::Pull(int64_t samples, TSink&& sink) {
  int64_t done = 0;
  while (done < samples) {
    const int64_t left = DecodedLeft();
    if (left > 0) {
      const int64_t taken = std::min(left, samples - done);
      sink(FDecoded.data() + FReadOffset, taken);
      FReadOffset += static_cast<size_t>(taken);
      done += taken;
      continue;
    }
    if (!FetchFrame()) break;
  }
  if (done > 0) {
    // A failure after some data is reported by the next call.
    ClearAudioError();
    return done;
  }
  if (FFailed) {
    SetAudioError(TAudioError::Decode, "the audio data cannot be decoded");
    return -1;
  }
  SetAudioError(TAudioError::Ended, "end of the stream");
  return 0;
}

int64_t TDecodeStream::ReadFloat(float* out, int64_t samples) {
  if (samples < 0 || (!out && samples > 0)) {
    SetAudioError(TAudioError::Parameter, "invalid buffer");
    return -1;
  }
  return Pull(samples,
              [&out](const float* data, int64_t count) { out = std::copy(data, data + count, out); });
}

int32_t TDecodeStream::Read(void* buffer, int32_t bytes) {
  if (bytes < 0 || (!buffer && bytes > 0)) {
    SetAudioError(TAudioError::Parameter, "invalid buffer");
    return -1;
  }
  auto* out = static_cast<unsigned char*>(buffer);
  const int64_t samples = bytes / FBytesPerSample;
  int64_t read;
  if (FBytesPerSample == 4) {
    // The caller's buffer need not be aligned for floats.
    read = Pull(samples, [&out](const float* data, int64_t count) {
      std::memcpy(out, data, static_cast<size_t>(count) * sizeof(float));
      out += count * static_cast<int64_t>(sizeof(float));
    });
  } else {
    read = Pull(samples, [&out](const float* data, int64_t count) {
      for (int64_t i = 0; i < count; ++i) {
        const int16_t value = ToInt16(data[i]);
        std::memcpy(out, &value, sizeof(value));
        out += sizeof(value);
      }
    });
  }
  return read < 0 ? -1 : static_cast<int32_t>(read * FBytesPerSample);
}

TChannelActivity TDecodeStream::IsActive() {
  if (FFailed || DecodedLeft() > 0) return TChannelActivity::Playing;
  if (!FEnded && (FetchFrame() || FFailed)) return TChannelActivity::Playing;
  return TChannelActivity::Stopped;
}

int64_t TDecodeStream::GetLength() const {
  ClearAudioError();
  return FLengthFrames * FInfo.Channels * FBytesPerSample;
}

int64_t TDecodeStream::GetPosition() const {
  ClearAudioError();
  return PositionSamples() * FBytesPerSample;
}

double TDecodeStream::StatedSeconds() const {
  if (FStatedFrames < 0 || FInfo.SampleRate == 0) return -1.0;
  return static_cast<double>(FStatedFrames) / FInfo.SampleRate;
}

double TDecodeStream::BytesToSeconds(int64_t bytes) const {
  if (bytes < 0) {
    SetAudioError(TAudioError::Parameter, "negative byte count");
    return -1.0;
  }
  ClearAudioError();
  return static_cast<double>(bytes) /
         (static_cast<double>(FInfo.SampleRate) * FInfo.Channels * static_cast<double>(FBytesPerSample));
}

int64_t TDecodeStream::PushQueuedBytes() const {
  SetAudioError(TAudioError::NotAvailable, "not a push stream");
  return -1;
}

}  // namespace sonalyne
