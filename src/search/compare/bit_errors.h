#pragma once

#include <cstdint>

namespace sonalyne {

// Counting kernel of the acoustic comparison: the number of bits in which
// a[0..count) and b[0..count) differ. Chosen at run time for the processor
// (AVX2 where present).
int64_t CountBitErrors(const uint32_t* a, const uint32_t* b, int64_t count);

}  // namespace sonalyne
