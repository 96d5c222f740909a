#pragma once

#include <cstdint>
#include <limits>

namespace sonalyne {

// Counting kernel of the peak comparison for peaks kept as bin numbers, one
// byte a frame: the number of frames j in [0, count) of `lower` for which no
// d in [-window, window] gives uint8(peaks[j + d] - lower[j] + shift) < width,
// counted until the total first exceeds `limit` (the total returned is then
// above the limit but not necessarily complete). With shift = k and width =
// 2k + 1 that is "no bin within k of lower[j]", exact while every bin plus
// 2k + 1 stays below 256. A width of 0 lets nothing agree. peaks[j + d] must
// be readable for every such j and d; window must not be negative. Uses the
// widest vectors the processor and SimdLevelLimit allow (64 bytes with
// AVX-512, 32 with AVX2, else 16).
int64_t CountByteDisagreements(const uint8_t* lower, const uint8_t* peaks, int64_t count, uint8_t shift,
                               uint8_t width, int32_t window,
                               int64_t limit = std::numeric_limits<int64_t>::max());

}  // namespace sonalyne
