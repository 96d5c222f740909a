#include "search/compare/byte_agreement.h"

#include <algorithm>
#include <cstring>

#include "search/compare/simd_level.h"

namespace sonalyne {
namespace {

// Byte counters take at most 255 steps before they are added up.
constexpr int64_t kMaxBatch = 255;
// Frames counted between two looks at the limit, at least; smaller steps
// would spend more on looking than on counting.
constexpr int64_t kMinCountStep = 64;

bool AgreesAt(const uint8_t* lower, const uint8_t* peaks, int64_t j, uint8_t shift, uint8_t width,
              int32_t window) {
  for (int64_t d = -int64_t{window}; d <= window; ++d)
    if (static_cast<uint8_t>(peaks[j + d] - lower[j] + shift) < width) return true;
  return false;
}

typedef uint8_t TBytes16 __attribute__((vector_size(16)));
typedef uint8_t TBytes32 __attribute__((vector_size(32)));
typedef uint8_t TBytes64 __attribute__((vector_size(64)));

// Written once with the compiler's generic vectors; each function below
// compiles it for its own instruction set and vector width.
template <typename TVector>
[[gnu::always_inline]] inline int64_t CountBody(const uint8_t* lower, const uint8_t* peaks, int64_t count,
                                                uint8_t shift, uint8_t width, int32_t window) {
  constexpr int64_t Bytes = sizeof(TVector);
  const TVector shifts = TVector{} + shift;
  const TVector widths = TVector{} + width;
  const int64_t vectors = count / Bytes;
  int64_t total = 0;
  int64_t step = 0;
  while (step < vectors) {
    const int64_t batchEnd = std::min(vectors, step + kMaxBatch);
    TVector counts{};
    if (window == 0) {
      for (; step < batchEnd; ++step) {
        TVector low;
        TVector peak;
        std::memcpy(&low, lower + step * Bytes, sizeof low);
        std::memcpy(&peak, peaks + step * Bytes, sizeof peak);
        counts -= reinterpret_cast<TVector>((peak - low + shifts) >= widths);
      }
    } else {
      for (; step < batchEnd; ++step) {
        TVector low;
        std::memcpy(&low, lower + step * Bytes, sizeof low);
        TVector disagree = ~TVector{};
        for (int32_t d = -window; d <= window; ++d) {
          TVector peak;
          std::memcpy(&peak, peaks + step * Bytes + d, sizeof peak);
          disagree &= reinterpret_cast<TVector>((peak - low + shifts) >= widths);
        }
        counts -= disagree;
      }
    }
    for (int64_t lane = 0; lane < Bytes; ++lane)
      total += counts[lane];
  }
  for (int64_t j = vectors * Bytes; j < count; ++j)
    total += !AgreesAt(lower, peaks, j, shift, width, window);
  return total;
}

// Counts in steps no shorter than needed to pass the limit (each frame adds
// at most one) and stops once past it. Inlined into each level's function,
// so a comparison chooses its level once per offset, not once a step.
template <typename TVector>
[[gnu::always_inline]] inline int64_t CountUpTo(const uint8_t* lower, const uint8_t* peaks, int64_t count,
                                                uint8_t shift, uint8_t width, int32_t window, int64_t limit) {
  constexpr int64_t kLanes = sizeof(TVector);
  int64_t total = 0;
  int64_t j = 0;
  while (j < count && total <= limit) {
    // Never more than the frames left, so an unbounded limit cannot overflow.
    const int64_t wanted = std::max(std::min(limit - total, count - j) + 1, kMinCountStep);
    const int64_t end = count - j > wanted ? (j + wanted + kLanes - 1) / kLanes * kLanes : count;
    total += CountBody<TVector>(lower + j, peaks + j, std::min(end, count) - j, shift, width, window);
    j = end;
  }
  return total;
}

int64_t CountPlain(const uint8_t* lower, const uint8_t* peaks, int64_t count, uint8_t shift, uint8_t width,
                   int32_t window, int64_t limit) {
  return CountUpTo<TBytes16>(lower, peaks, count, shift, width, window, limit);
}

__attribute__((target("avx2"))) int64_t CountAvx2(const uint8_t* lower, const uint8_t* peaks, int64_t count,
                                                  uint8_t shift, uint8_t width, int32_t window,
                                                  int64_t limit) {
  return CountUpTo<TBytes32>(lower, peaks, count, shift, width, window, limit);
}

__attribute__((target("avx512f,avx512bw"))) int64_t CountAvx512(const uint8_t* lower, const uint8_t* peaks,
                                                                int64_t count, uint8_t shift, uint8_t width,
                                                                int32_t window, int64_t limit) {
  return CountUpTo<TBytes64>(lower, peaks, count, shift, width, window, limit);
}

}  // namespace

int64_t CountByteDisagreements(const uint8_t* lower, const uint8_t* peaks, int64_t count, uint8_t shift,
                               uint8_t width, int32_t window, int64_t limit) {
  if (count <= 0) return 0;
  const TSimdLevel level = SimdLevelLimit();
  if (level >= TSimdLevel::Avx512 && ProcessorHasAvx512Bytes())
    return CountAvx512(lower, peaks, count, shift, width, window, limit);
  if (level >= TSimdLevel::Avx2 && ProcessorHasAvx2())
    return CountAvx2(lower, peaks, count, shift, width, window, limit);
  return CountPlain(lower, peaks, count, shift, width, window, limit);
}

}  // namespace sonalyne
