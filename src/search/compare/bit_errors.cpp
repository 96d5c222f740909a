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

// Items counted between two looks at the limit, at least; smaller steps
// would spend more on looking than on counting.
constexpr int64_t kMinCountStep = 32;
constexpr int64_t kBitsPerItem = 32;

// Counts in steps no shorter than needed to pass the limit, each item adding
// at most 32 bits, and stops once past it. Items of different music differ
// in about half their bits, so a step counts twice the fewest items that
// could pass it: fewer looks at the total, seldom more items counted than
// passing it takes. Inlined into each level's function, so a comparison
// chooses its level once, not once a step.
template <int64_t (*Count)(const uint32_t*, const uint32_t*, int64_t)>
[[gnu::always_inline]] inline int64_t CountUpTo(const uint32_t* a, const uint32_t* b, int64_t count,
                                                int64_t limit) {
  int64_t errors = 0;
  int64_t i = 0;
  while (i < count && errors <= limit) {
    const int64_t wanted = std::max(2 * ((limit - errors) / kBitsPerItem + 1), kMinCountStep);
    const int64_t end = count - i > wanted ? i + wanted : count;
    errors += Count(a + i, b + i, end - i);
    i = end;
  }
  return errors;
}

[[gnu::always_inline]] inline int64_t CountAll(const uint32_t* a, const uint32_t* b, int64_t count) {
  return CountBitErrorsBody(a, b, count);
}

int64_t CountPlain(const uint32_t* a, const uint32_t* b, int64_t count, int64_t limit) {
  return CountUpTo<CountAll>(a, b, count, limit);
}

__attribute__((target("avx2"))) int64_t CountAvx2(const uint32_t* a, const uint32_t* b, int64_t count,
                                                  int64_t limit) {
  return CountUpTo<CountAll>(a, b, count, limit);
}

// Sixteen items at a time with the processor's own population count of each
// doubleword; the last few through a mask, so no item is read twice.
__attribute__((target("avx512f,avx512vpopcntdq"))) int64_t CountAllAvx512(const uint32_t* a,
                                                                          const uint32_t* b, int64_t count) {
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
    // Four halvings instead of a trip through memory. The zero-masked
    // extracts are the same instruction as the plain ones, whose GCC 12
    // headers warn of an uninitialised value in an optimised build.
    constexpr __mmask8 kAll = 0xFF;
    __m256i half = _mm256_add_epi32(_mm512_maskz_extracti64x4_epi64(kAll, sums, 0),
                                    _mm512_maskz_extracti64x4_epi64(kAll, sums, 1));
    __m128i quarter = _mm_add_epi32(_mm256_castsi256_si128(half), _mm256_extracti128_si256(half, 1));
    quarter = _mm_add_epi32(quarter, _mm_shuffle_epi32(quarter, 0x4E));
    quarter = _mm_add_epi32(quarter, _mm_shuffle_epi32(quarter, 0xB1));
    total += _mm_cvtsi128_si32(quarter);
  }
  return total;
}

__attribute__((target("avx512f,avx512vpopcntdq"))) int64_t CountAvx512(const uint32_t* a, const uint32_t* b,
                                                                       int64_t count, int64_t limit) {
  return CountUpTo<CountAllAvx512>(a, b, count, limit);
}

// The bits each pair of items differs in, kLanes items a step.
[[gnu::always_inline]] inline void ItemBitsBody(const uint32_t* a, const uint32_t* b, int64_t count,
                                                uint32_t* bits) {
  typedef uint32_t TVector __attribute__((vector_size(kVectorBytes)));
  int64_t i = 0;
  for (; i + kLanes <= count; i += kLanes) {
    TVector x;
    TVector y;
    std::memcpy(&x, a + i, sizeof x);
    std::memcpy(&y, b + i, sizeof y);
    TVector d = x ^ y;
    d = d - ((d >> 1) & 0x55555555u);
    d = (d & 0x33333333u) + ((d >> 2) & 0x33333333u);
    d = (((d + (d >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24;
    std::memcpy(bits + i, &d, sizeof d);
  }
  for (; i < count; ++i)
    bits[i] = static_cast<uint32_t>(CountWordBits(a[i] ^ b[i]));
}

void ItemBitsPlain(const uint32_t* a, const uint32_t* b, int64_t count, uint32_t* bits) {
  ItemBitsBody(a, b, count, bits);
}

__attribute__((target("avx2"))) void ItemBitsAvx2(const uint32_t* a, const uint32_t* b, int64_t count,
                                                  uint32_t* bits) {
  ItemBitsBody(a, b, count, bits);
}

__attribute__((target("avx512f,avx512vpopcntdq"))) void ItemBitsAvx512(const uint32_t* a, const uint32_t* b,
                                                                       int64_t count, uint32_t* bits) {
  int64_t i = 0;
  for (; i + 16 <= count; i += 16)
    _mm512_storeu_si512(bits + i, _mm512_popcnt_epi32(_mm512_xor_si512(_mm512_loadu_si512(a + i),
                                                                       _mm512_loadu_si512(b + i))));
  for (; i < count; ++i)
    bits[i] = static_cast<uint32_t>(CountWordBits(a[i] ^ b[i]));
}

}  // namespace

void CountItemBits(const uint32_t* a, const uint32_t* b, int64_t count, uint32_t* bits) {
  if (count <= 0) return;
  const TSimdLevel level = SimdLevelLimit();
  if (level >= TSimdLevel::Avx512 && ProcessorHasAvx512PopCount()) return ItemBitsAvx512(a, b, count, bits);
  if (level >= TSimdLevel::Avx2 && ProcessorHasAvx2()) return ItemBitsAvx2(a, b, count, bits);
  ItemBitsPlain(a, b, count, bits);
}

int64_t CountBitErrors(const uint32_t* a, const uint32_t* b, int64_t count, int64_t limit) {
  if (count <= 0) return 0;
  const TSimdLevel level = SimdLevelLimit();
  if (level >= TSimdLevel::Avx512 && ProcessorHasAvx512PopCount()) return CountAvx512(a, b, count, limit);
  if (level >= TSimdLevel::Avx2 && ProcessorHasAvx2()) return CountAvx2(a, b, count, limit);
  return CountPlain(a, b, count, limit);
}

}  // namespace sonalyne
