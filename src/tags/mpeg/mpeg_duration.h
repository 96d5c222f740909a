#pragma once

#include <cstdint>

#include "tags/mpeg/mpeg_header.h"

namespace sonalyne {

// Samples per channel from the frame count of a Xing, Info or VBRI header,
// less the encoder delay and padding; 0 when there is no frame count.
int64_t MPEGSampleCount(const TMPEGHeader& info);

// Seconds from the frame count; 0 when there is none or the sample rate is 0.
double MPEGPlayTimeFromFrameCount(const TMPEGHeader& info);

// Seconds of audioBytes at a constant bitRate (kbit/s); 0 when either is not
// above 0.
double MPEGPlayTimeFromBitRate(int64_t audioBytes, int32_t bitRate);

// Average kbit/s of audioBytes played in playTime seconds, rounded; 0 when
// playTime is not above 0. Saturates instead of overflowing.
int32_t MPEGAverageBitRate(int64_t audioBytes, double playTime);

}  // namespace sonalyne
