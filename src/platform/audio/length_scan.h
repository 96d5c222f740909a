#pragma once

// Internal to the audio adapter: the exact length of a stream, counted before
// it is decoded.

#include <cstdint>
#include <optional>

#include "platform/audio/media_source.h"

namespace sonalyne::audio_detail {

struct TPacketCount {
  int64_t Frames = 0;                // sample frames the decoder will deliver
  int64_t EndTimestamp = 0;          // stream time at which the last packet ends
  bool TimestampsConsistent = true;  // each packet starts where the previous one ended
};

// Reads every packet of a freshly opened source without decoding and adds up
// their durations, less the samples the container asks the decoder to drop at
// the start (encoder delay) and at the end (padding), as the decoder drops
// them. Empty for containers whose durations are not known to be exact, when
// a packet has no duration, or when durations do not fall on whole samples
// (coarse time bases such as milliseconds); the caller then counts by
// decoding.
std::optional<TPacketCount> CountFramesByPackets(TMediaSource& source, int sampleRate);

// Decodes a freshly opened source to its end and counts what comes out.
int64_t CountFramesByDecoding(TMediaSource& source);

}  // namespace sonalyne::audio_detail
