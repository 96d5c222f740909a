#include "search/compare/bit_errors.h"

#include <algorithm>
#include <cstring>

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

// The clones stay inside this file: callers elsewhere see a plain function, so
// no compiler needs the attribute on its declaration.
__attribute__((target_clones("avx2", "default"))) int64_t CountBitErrorsDispatched(const uint32_t* a,
                                                                                   const uint32_t* b,
                                                                                   int64_t count) {
  return CountBitErrorsBody(a, b, count);
}

}  // namespace

int64_t CountBitErrors(const uint32_t* a, const uint32_t* b, int64_t count) {
  return count > 0 ? CountBitErrorsDispatched(a, b, count) : 0;
}

}  // namespace sonalyne
