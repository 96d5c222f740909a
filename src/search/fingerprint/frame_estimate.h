#pragma once

#include <cstdint>

#include "platform/audio/decode_stream.h"
#include "platform/audio/resample_mixer.h"

namespace sonalyne {

// Sample frames the mixer will deliver from its source: the source's length
// (or, for a push stream, its queued bytes) at the mixer's rate, per channel.
// 0 when the source has no rate or no channels.
int64_t EstimateFrameCount(TDecodeStream& source, const TResampleMixer& mixer);

// Bytes of raw spectra (bins float magnitudes per frame) that `frames`
// estimated sample frames may fill, with 20 % head room for WMA sources,
// whose length estimate is less reliable. Decoding more is an error.
int64_t SpectraCapacityBytes(int64_t frames, int32_t bins, uint32_t channelType);

}  // namespace sonalyne
