#include "search/compare/bit_errors.h"

#include <immintrin.h>

#include <algorithm>
#include <cstring>

#include "search/compare/simd_level.h"

namespace sonalyne {
namespace {

constexpr int64_t kVectorBytes = 32;
constexpr int64_t kLanes = kVectorBytes / static_cast<int64_t>(sizeof(uint32_t));
// Each byte of the per-byte counters gains at most 8 per step, so 31 steps
// stay below 256.
constexpr int64_t kMaxBatch = 31;

int64_t CountWordBits(uint32_t x) {
  x = x - ((x >> 1) & 0x55555555u);
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0Fu;
  return static_cast<int64_t>((x * 0x01010101u) >> 24);
}

// Written once with the compiler's generic vectors: a population count of
// each lane's byte (bit-slice additions, which every vector unit has), summed
// per byte over a batch and only then per lane. Each dispatch clone below
// compiles it for its own instruction set.
[[gnu::always_inline]] inline int64_t CountBitErrorsBody(const uint32_t* a, const uint32_t* b,
                                                         int64_t count) {
  typedef uint32_t TVector __attribute__((vector_size(kVectorBytes)));
  const int64_t vectors = count / kLanes;
  int64_t total = 0;
  int64_t step = 0;
  while (step < vectors) {
    const int64_t batchEnd = std::min(vectors, step + kMaxBatch);
    TVector bytes{};
    for (; step < batchEnd; ++step) {
      TVector x;
      TVector y;
      std::memcpy(&x, a + step * kLanes, sizeof x);
      std::memcpy(&y, b + step * kLanes, sizeof y);
      TVector d = x ^ y;
      d = d - ((d >> 1) & 0x55555555u);
      d = (d & 0x33333333u) + ((d >> 2) & 0x33333333u);
      bytes += (d + (d >> 4)) & 0x0F0F0F0Fu;
    }
    TVector sums = (bytes & 0x00FF00FFu) + ((bytes >> 8) & 0x00FF00FFu);
    sums = (sums & 0x0000FFFFu) + (sums >> 16);
    for (int64_t lane = 0; lane < kLanes; ++lane)
      total += static_cast<int64_t>(sums[lane]);
  }
  for (int64_t i = vectors * kLanes; i < count; ++i)
    total += CountWordBits(a[i] ^ b[i]);
  return total;
}

int64_t CountPlain(const uint32_t* a, const uint32_t* b, int64_t count) {
  return CountBitErrorsBody(a, b, count);
}

__attribute__((target("avx2"))) int64_t CountAvx2(const uint32_t* a, const uint32_t* b, int64_t count) {
  return CountBitErrorsBody(a, b, count);
}

// Sixteen items at a time with the processor's own population count of each
// doubleword; the last few through a mask, so no item is read twice.
__attribute__((target("avx512f,avx512vpopcntdq"))) int64_t CountAvx512(const uint32_t* a, const uint32_t* b,
                                                                       int64_t count) {
  constexpr int64_t kItems = 16;
  // A lane gains at most 32 a step: far below 2^31 in a batch.
  constexpr int64_t kBatchSteps = int64_t{1} << 20;
  int64_t total = 0;
  int64_t i = 0;
  while (i < count) {
    const int64_t batchEnd = std::min(count, i + kBatchSteps * kItems);
    __m512i sums = _mm512_setzero_si512();
    for (; i + kItems <= batchEnd; i += kItems) {
      const __m512i x = _mm512_loadu_si512(a + i);
      const __m512i y = _mm512_loadu_si512(b + i);
      sums = _mm512_add_epi32(sums, _mm512_popcnt_epi32(_mm512_xor_si512(x, y)));
    }
    if (i < batchEnd) {
      const auto mask = static_cast<__mmask16>((1u << (batchEnd - i)) - 1);
      const __m512i x = _mm512_maskz_loadu_epi32(mask, a + i);
      const __m512i y = _mm512_maskz_loadu_epi32(mask, b + i);
      sums = _mm512_add_epi32(sums, _mm512_popcnt_epi32(_mm512_xor_si512(x, y)));
      i = batchEnd;
    }
    alignas(64) int32_t lanes[16];
    _mm512_store_si512(lanes, sums);
    for (const int32_t lane : lanes)
      total += lane;
  }
  return total;
}

}  // namespace

int64_t CountBitErrors(const uint32_t* a, const uint32_t* b, int64_t count) {
  if (count <= 0) return 0;
  const TSimdLevel limit = SimdLevelLimit();
  if (limit >= TSimdLevel::Avx512 && ProcessorHasAvx512PopCount()) return CountAvx512(a, b, count);
  if (limit >= TSimdLevel::Avx2 && ProcessorHasAvx2()) return CountAvx2(a, b, count);
  return CountPlain(a, b, count);
}

}  // namespace sonalyne
