#pragma once

// Internal to the audio adapter: decoded frames to interleaved float samples.

#include <cstdint>
#include <vector>

#include "platform/audio/ffmpeg_handles.h"

namespace sonalyne::audio_detail {

// Appends the frame's samples to out as interleaved floats (integer
// formats scaled so that their full range is -1..1), laid out for `channels`
// channels. A frame with another channel count, which a few streams switch to
// midway, is fitted: a mono frame is copied to every channel, otherwise the
// first channels are kept and missing ones are silent. Returns false for a
// sample format this adapter does not know or a failed allocation (out is
// then left as it was).
bool AppendInterleavedFloat(const AVFrame& frame, int channels, std::vector<float>& out);

}  // namespace sonalyne::audio_detail
