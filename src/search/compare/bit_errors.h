#pragma once

#include <cstdint>
#include <limits>

namespace sonalyne {

// Counting kernel of the acoustic comparison: the number of bits in which
// a[0..count) and b[0..count) differ. Uses AVX-512 with its population count
// of doublewords, else AVX2, as far as the processor has them and
// SimdLevelLimit allows.
// Counted until the total first exceeds `limit` (the total returned is then
// above the limit but not necessarily complete).
int64_t CountBitErrors(const uint32_t* a, const uint32_t* b, int64_t count,
                       int64_t limit = std::numeric_limits<int64_t>::max());

// The bits in which a[i] and b[i] differ, for every i in [0, count), into
// bits[i]; the same levels.
void CountItemBits(const uint32_t* a, const uint32_t* b, int64_t count, uint32_t* bits);

}  // namespace sonalyne
