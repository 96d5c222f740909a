#include "platform/audio/length_scan.h"

extern "C" {
#include <libavutil/intreadwrite.h>
#include <libavutil/mathematics.h>
}

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/audio/stream_time.h"

namespace sonalyne::audio_detail {
namespace {

// Demuxers whose packet durations add up to exactly what the decoder gives
// (with the skip rules below), checked against decoding for each. Others,
// such as Musepack SV8, whose last packet claims a full block of frames, are
// counted by decoding.
constexpr std::string_view kPacketCountedContainers[] = {"aac", "adx", "aiff", "flac", "mov",
                                                         "mp3", "ogg", "tta",  "wav",  "wv"};

bool PacketsCountable(std::string_view container) {
  for (std::string_view name : kPacketCountedContainers)
    if (container == name || container.starts_with(std::string(name) + ",")) return true;
  return false;
}

}  // namespace

std::optional<TPacketCount> CountFramesByPackets(TMediaSource& source, int sampleRate) {
  const AVRational timeBase = source.TimeBase();
  const AVRational sampleBase{1, sampleRate};
  if (timeBase.num <= 0 || timeBase.den <= 0 || sampleRate <= 0) return std::nullopt;
  if (!PacketsCountable(source.ContainerName())) return std::nullopt;
  TPacketPtr packet(av_packet_alloc());
  if (!packet) return std::nullopt;
  // FFmpeg's Ogg demuxer gives the last packet its duration after the end
  // trim (from the granule position); elsewhere the trim is still to come.
  const bool durationsTrimmed = source.ContainerName() == "ogg";
  // It also works Vorbis packet durations out from block sizes and gets some
  // of them too short once short blocks occur (music with attacks; a steady
  // tone has none), which left whole seconds out of a track's length. The
  // timestamps come from the pages' granule positions and are exact, so a
  // packet that starts later than the durations say lengthens the one before.
  const bool timestampsOverDurations = durationsTrimmed && source.CodecName() == "vorbis";
  // Packets that end before the stream starts are decoder warm-up (the first
  // Vorbis packet): they produce nothing.
  const int64_t streamStart = source.Stream().start_time;

  TPacketCount count;
  int64_t ticks = 0;  // stream time of the packets read so far
  int64_t skip = 0;   // samples still to drop at the start
  int64_t firstPts = AV_NOPTS_VALUE;
  while (source.ReadPacket(*packet)) {
    if (packet->duration <= 0) return std::nullopt;
    if (packet->pts != AV_NOPTS_VALUE) {
      int64_t expectedPts = 0;
      int64_t packetEnd = 0;
      if (firstPts == AV_NOPTS_VALUE && __builtin_sub_overflow(packet->pts, ticks, &firstPts))
        return std::nullopt;
      const bool expectedKnown = !__builtin_add_overflow(firstPts, ticks, &expectedPts);
      if (expectedKnown && packet->pts > expectedPts && timestampsOverDurations && count.Frames > 0 &&
          skip == 0) {
        const int64_t gapStart = av_rescale_q(ticks, timeBase, sampleBase);
        int64_t gap = 0;
        if (__builtin_sub_overflow(packet->pts, expectedPts, &gap) ||
            __builtin_add_overflow(ticks, gap, &ticks))
          return std::nullopt;
        const int64_t gapEnd = av_rescale_q_rnd(ticks, timeBase, sampleBase, AV_ROUND_DOWN);
        if (gapEnd != av_rescale_q_rnd(ticks, timeBase, sampleBase, AV_ROUND_UP) || gapEnd > kMaxFrames)
          return std::nullopt;
        count.Frames += gapEnd - gapStart;
      } else if (!expectedKnown || packet->pts != expectedPts) {
        count.TimestampsConsistent = false;
      }
      if (__builtin_add_overflow(packet->pts, packet->duration, &packetEnd)) return std::nullopt;
      count.EndTimestamp = std::max(count.EndTimestamp, packetEnd);
    }
    int64_t newTicks = 0;
    if (__builtin_add_overflow(ticks, packet->duration, &newTicks)) return std::nullopt;
    // Converting the running total rather than each packet keeps rounding
    // from adding up; a total that is not a whole sample count is not exact.
    const int64_t before = av_rescale_q(ticks, timeBase, sampleBase);
    ticks = newTicks;
    const int64_t after = av_rescale_q_rnd(ticks, timeBase, sampleBase, AV_ROUND_DOWN);
    if (after != av_rescale_q_rnd(ticks, timeBase, sampleBase, AV_ROUND_UP) || after > kMaxFrames)
      return std::nullopt;
    int64_t samples = after - before;

    // The same rules the decoder applies to the skip side data.
    int64_t discard = 0;
    size_t sideSize = 0;
    const uint8_t* side = av_packet_get_side_data(packet.get(), AV_PKT_DATA_SKIP_SAMPLES, &sideSize);
    if (side && sideSize >= 10) {
      skip = std::max<int64_t>(0, static_cast<int32_t>(AV_RL32(side)));
      discard = durationsTrimmed ? 0 : AV_RL32(side + 4);
    }
    const bool warmUp = streamStart != AV_NOPTS_VALUE && packet->pts != AV_NOPTS_VALUE &&
                        packet->pts + packet->duration <= streamStart;
    if ((packet->flags & AV_PKT_FLAG_DISCARD) || warmUp) {
      skip = std::max<int64_t>(0, skip - samples);
      continue;
    }
    if (skip > 0) {
      if (samples <= skip) {
        skip -= samples;
        continue;
      }
      samples -= skip;
      skip = 0;
    }
    if (discard > 0 && discard <= samples) samples -= discard;
    count.Frames += samples;
  }
  return count;
}

int64_t CountFramesByDecoding(TMediaSource& source) {
  int64_t frames = 0;
  while (source.DecodeFrame() == TDecodeStep::Frame)
    frames += source.Frame().nb_samples;
  return frames;
}

}  // namespace sonalyne::audio_detail
