#pragma once

namespace sonalyne {

// The vector instruction sets the comparison kernels are built for, each a
// superset of the one before: plain (what every x86-64 processor has), AVX2,
// and AVX-512 (each kernel names the AVX-512 parts it needs).
enum class TSimdLevel { Plain = 0, Avx2 = 1, Avx512 = 2 };

// The highest level a kernel may use: the lower of the processor's own
// level for that kernel and the limit below.
TSimdLevel SimdLevelLimit();

// Lowers (or raises back) the highest level every kernel may use, so tests
// can run each kernel's narrower forms on a processor that has the wider
// ones. A level the processor lacks is never used, whatever the limit.
void LimitSimdLevel(TSimdLevel level);

// Which levels the processor offers: AVX2; AVX-512 with byte and word
// operations (for the peak kernels); AVX-512 with the population count of
// doublewords (for the acoustic kernel).
bool ProcessorHasAvx2();
bool ProcessorHasAvx512Bytes();
bool ProcessorHasAvx512PopCount();

}  // namespace sonalyne
