/*
 * Opens one audio file for decoding and hands out its frames one at a time. Open builds the pieces
 * in order: the TMediaInput that reads the file, a packet and a frame, a format context limited to
 * the file protocol and the listed audio containers, then the best audio stream and its decoder. A
 * failing step returns null with the reason in failure, and the members already set free what was
 * built. DecodeFrame pulls packets of the chosen stream through ReadPacket and feeds the decoder
 * until a frame with samples comes out. It keeps a draining flag and a failure count, and
 * SeekBefore resets both.
 */
#include "platform/audio/media_source.h"

#include <algorithm>
#include <cstdint>

#include "platform/audio/ffmpeg_setup.h"

namespace sonalyne::audio_detail {
namespace {

// Containers that hold audio files. FFmpeg knows many more formats (playlists,
// images, network streams); limiting the demuxers keeps hostile files on a
// small, audio-only surface and keeps nested opens of other files out.
constexpr const char* kAudioContainers =
    "aac,ac3,adx,aix,aiff,amr,ape,asf,au,caf,dsf,dts,eac3,flac,iff,loas,matroska,mov,mp3,mpc,mpc8,mpeg,"
    "mpegts,ogg,shn,tak,tta,w64,wav,wv,xwma";

// Damaged packets are skipped; this many failures without a decoded frame in
// between means the stream is not decodable at all.
constexpr int kMaxFailuresInARow = 64;

TFailure Fail(TAudioError code, std::string text) {
  return TFailure{code, std::move(text)};
}

// These errno codes mean the file could not be reached or read, so Open reports FileOpen; any
// other open error is taken as FileFormat.
bool IsOpenError(int error) {
  return error == AVERROR(ENOENT) || error == AVERROR(EACCES) || error == AVERROR(EPERM) ||
         error == AVERROR(EISDIR) || error == AVERROR(EIO);
}

}  // namespace

std::unique_ptr<TMediaSource> TMediaSource::Open(const std::filesystem::path& path, TFailure& failure,
                                                 const std::atomic<bool>* stop) {
  PrepareFfmpeg();
  auto source = std::make_unique<TMediaSource>(TPrivate{});
  source->FInput = TMediaInput::Open(path, stop, failure);
  if (!source->FInput) return nullptr;
  source->FPacket.reset(av_packet_alloc());
  source->FFrame.reset(av_frame_alloc());
  if (!source->FPacket || !source->FFrame) {
    failure = Fail(TAudioError::Memory, "out of memory");
    return nullptr;
  }

  TDictionary options;
  if (!options.Set("protocol_whitelist", "file") || !options.Set("format_whitelist", kAudioContainers)) {
    failure = Fail(TAudioError::Memory, "out of memory");
    return nullptr;
  }
  AVFormatContext* format = avformat_alloc_context();
  if (!format) {
    failure = Fail(TAudioError::Memory, "out of memory");
    return nullptr;
  }
  // AVFMT_FLAG_CUSTOM_IO tells FFmpeg that pb belongs to the caller, so closing the format context
  // leaves the input's I/O context alone.
  format->pb = source->FInput->Context();
  format->flags |= AVFMT_FLAG_CUSTOM_IO;
  // With this callback set, blocking reads inside avformat_open_input and
  // avformat_find_stream_info end once stop is set.
  format->interrupt_callback = source->FInput->InterruptCallback();
  // Only a name for the probe's hints: FFmpeg reads the file through our
  // input, and the "file:" prefix keeps a name such as "concat:x" plain.
  const std::string url = "file:" + path.string();
  // On failure FFmpeg frees the context (our input stays ours).
  int result = avformat_open_input(&format, url.c_str(), nullptr, options.Address());
  if (result < 0) {
    // Stop is checked first because an interrupted open also fails with an error code, and Stopped
    // must win over FileFormat or FileOpen.
    if (source->FInput->StopRequested())
      failure = Fail(TAudioError::Stopped, "stopped");
    else
      failure = Fail(IsOpenError(result) ? TAudioError::FileOpen : TAudioError::FileFormat,
                     "not an audio file: " + FfmpegErrorText(result));
    return nullptr;
  }
  source->FFormat.reset(format);
  result = avformat_find_stream_info(format, nullptr);
  // Stop is checked before the result, so a stop reports Stopped whatever
  // avformat_find_stream_info returned.
  if (source->FInput->StopRequested()) {
    failure = Fail(TAudioError::Stopped, "stopped");
    return nullptr;
  }
  if (result < 0) {
    failure = Fail(TAudioError::FileFormat, "unreadable stream: " + FfmpegErrorText(result));
    return nullptr;
  }

  const AVCodec* decoder = nullptr;
  result = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
  // When the stream is found but no decoder exists, the result is another negative code, and the
  // next branch reports Codec.
  if (result == AVERROR_STREAM_NOT_FOUND) {
    failure = Fail(TAudioError::FileFormat, "no audio stream");
    return nullptr;
  }
  if (result < 0 || !decoder) {
    failure = Fail(TAudioError::Codec, "no decoder for the audio stream");
    return nullptr;
  }
  source->FStreamIndex = result;
  // Discarding the other streams lets the demuxer drop their packets early; ReadPacket still
  // filters by index.
  for (unsigned i = 0; i < format->nb_streams; ++i)
    if (static_cast<int>(i) != source->FStreamIndex) format->streams[i]->discard = AVDISCARD_ALL;

  source->FCodec.reset(avcodec_alloc_context3(decoder));
  if (!source->FCodec) {
    failure = Fail(TAudioError::Memory, "out of memory");
    return nullptr;
  }
  AVCodecContext& codec = *source->FCodec;
  const AVStream& stream = *format->streams[source->FStreamIndex];
  result = avcodec_parameters_to_context(&codec, stream.codecpar);
  if (result < 0) {
    failure = Fail(TAudioError::Codec, "decoder parameters: " + FfmpegErrorText(result));
    return nullptr;
  }
  codec.pkt_timebase = stream.time_base;
  // Callers already decode one file per processor; decoder threads would only compete.
  codec.thread_count = 1;
  result = avcodec_open2(&codec, decoder, nullptr);
  if (result < 0) {
    failure = Fail(TAudioError::Codec, "cannot start the decoder: " + FfmpegErrorText(result));
    return nullptr;
  }
  return source;
}

std::string_view TMediaSource::CodecName() const {
  return avcodec_get_name(FCodec->codec_id);
}

int64_t TMediaSource::StatedFrames(int sampleRate) const {
  const AVStream& stream = Stream();
  // For example, a duration of 441000 in time base 1/44100 at sampleRate 48000 gives 480000; the
  // fallback is in AV_TIME_BASE units, so 10000000 gives the same 480000.
  if (stream.duration != AV_NOPTS_VALUE && stream.duration > 0)
    return av_rescale_q(stream.duration, stream.time_base, AVRational{1, sampleRate});
  if (FFormat->duration != AV_NOPTS_VALUE && FFormat->duration > 0)
    return av_rescale_q(FFormat->duration, AVRational{1, AV_TIME_BASE}, AVRational{1, sampleRate});
  return -1;
}

bool TMediaSource::LengthFromHeader() const {
  return FFormat->duration_estimation_method == AVFMT_DURATION_FROM_STREAM;
}

int64_t TMediaSource::DeclaredFramesBeyondEnd(int sampleRate) const {
  const AVCodecParameters& parameters = *Stream().codecpar;
  // This is 0 for codecs with no fixed bits per sample, so compressed streams give -1.
  const int bits = av_get_exact_bits_per_sample(parameters.codec_id);
  const int channels = parameters.ch_layout.nb_channels;
  if (FInput->View().DeclaredAudioBytes < 0 || bits <= 0 || channels <= 0 || parameters.sample_rate <= 0 ||
      sampleRate <= 0)
    return -1;
  // Far beyond any real file, and small enough that its bits fit.
  const int64_t bytes = std::min(FInput->View().DeclaredAudioBytes, int64_t{1} << 56);
  // For example, 1764000 bytes of 16-bit stereo gives 1764000 * 8 / 32 = 441000 frames at 44100
  // Hz, or 480000 at 48000.
  const int64_t frames = bytes * 8 / (int64_t{bits} * channels);
  return av_rescale_q(frames, AVRational{1, parameters.sample_rate}, AVRational{1, sampleRate});
}

bool TMediaSource::ReadPacket(AVPacket& packet) {
  for (;;) {
    // The packet is released first because it may still hold the previous packet; packets of other
    // streams are dropped in the same loop.
    av_packet_unref(&packet);
    if (av_read_frame(FFormat.get(), &packet) < 0) return false;
    if (packet.stream_index == FStreamIndex) return true;
  }
}

TDecodeStep TMediaSource::DecodeFrame() {
  av_frame_unref(FFrame.get());
  for (;;) {
    // Receiving comes first because the decoder may still hold frames from earlier packets; EAGAIN
    // means it needs another packet.
    const int received = avcodec_receive_frame(FCodec.get(), FFrame.get());
    if (received == 0) {
      // A decoded frame resets the count. A frame with no samples is released, and receiving is
      // tried again.
      FFailuresInARow = 0;
      if (FFrame->nb_samples > 0) return TDecodeStep::Frame;
      av_frame_unref(FFrame.get());
      continue;
    }
    if (received == AVERROR_EOF) return TDecodeStep::End;
    if (received != AVERROR(EAGAIN)) {
      // Once the end has been sent, any decoder error ends the stream instead of counting toward
      // Failed.
      if (FDraining) return TDecodeStep::End;
      if (++FFailuresInARow > kMaxFailuresInARow) return TDecodeStep::Failed;
      continue;
    }
    if (FDraining) return TDecodeStep::End;
    if (!ReadPacket(*FPacket)) {
      FDraining = true;
      // A null packet tells the decoder the input has ended; it then returns its remaining frames,
      // followed by AVERROR_EOF.
      avcodec_send_packet(FCodec.get(), nullptr);
      continue;
    }
    const int sent = avcodec_send_packet(FCodec.get(), FPacket.get());
    // The packet is released whether or not it was accepted, so a rejected packet is skipped; only
    // errors other than EAGAIN count toward the limit.
    av_packet_unref(FPacket.get());
    if (sent < 0 && sent != AVERROR(EAGAIN) && ++FFailuresInARow > kMaxFailuresInARow)
      return TDecodeStep::Failed;
  }
}

bool TMediaSource::SeekBefore(int64_t timestamp) {
  if (av_seek_frame(FFormat.get(), FStreamIndex, timestamp, AVSEEK_FLAG_BACKWARD) < 0) return false;
  // Flushing drops frames from the old position. Clearing FDraining lets decoding resume after a
  // stream that had already reached its end.
  avcodec_flush_buffers(FCodec.get());
  FDraining = false;
  FFailuresInARow = 0;
  return true;
}

}  // namespace sonalyne::audio_detail
