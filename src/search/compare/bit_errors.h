#pragma once

#include <cstdint>

namespace sonalyne {

// Counting kernel of the acoustic comparison: the number of bits in which
// a[0..count) and b[0..count) differ. Uses AVX-512 with its population count
// of doublewords, else AVX2, as far as the processor has them and
// SimdLevelLimit allows.
int64_t CountBitErrors(const uint32_t* a, const uint32_t* b, int64_t count);

}  // namespace sonalyne
