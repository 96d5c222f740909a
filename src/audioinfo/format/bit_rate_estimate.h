#pragma once

#include <cstdint>

namespace sonalyne {

// kbit/s estimated from the audio bytes and the playtime: bytes divided by
// (seconds x 26), then by 4.83034054828125 (about 125.589 bytes per
// kbit/s-second), truncated. 0 for a playtime that is not above 0 and for a
// result that is not a finite number in range.
int64_t EstimateBitRate(int64_t audioBytes, double playtime);

}  // namespace sonalyne
