/*
 * Counts, one vector of frames at a time, the frames of the shorter sequence whose mapped peak
 * finds no agreeing mapped peak in the longer one. One body written with compiler vector
 * extensions is compiled twice, once for the base instruction set and once for AVX2, and
 * CountDispatched picks between them on every call. The three public overloads only forward to it
 * by lane width. Counts build up in counters as wide as a lane, one batch at a time, and are added
 * into a 64-bit total after each batch.
 */
#include "search/compare/peak_agreement.h"

#include <algorithm>
#include <cstring>

#include "search/compare/simd_level.h"

namespace sonalyne {
namespace {

// Lane counters are T wide; a batch of at most this many steps cannot
// overflow even 16-bit lanes.
constexpr int64_t kMaxBatch = 65535;

// Written once with the compiler's generic vectors; each dispatch clone below
// compiles it for its own instruction set.
template <typename T>
[[gnu::always_inline]] inline int64_t CountDisagreementsBody(const T* lower, const T* peaks, int64_t vectors,
                                                             T width, int32_t frameVariation) {
  // 32 bytes give 16 lanes for uint16_t, 8 for uint32_t and 4 for uint64_t.
  typedef T TVector __attribute__((vector_size(kAgreementVectorBytes)));
  constexpr int64_t lanes = kAgreementLanes<T>;
  const TVector widths = TVector{} + width;

  int64_t total = 0;
  int64_t step = 0;
  while (step < vectors) {
    // Each lane gains at most 1 per step, so 65535 steps still fit a 16-bit counter.
    const int64_t batchEnd = std::min(vectors, step + kMaxBatch);
    TVector counts{};
    if (frameVariation == 0) {
      for (; step < batchEnd; ++step) {
        TVector low;
        TVector peak;
        // memcpy loads a vector from any address without assuming alignment or breaking aliasing
        // rules.
        std::memcpy(&low, lower + step * lanes, sizeof low);
        std::memcpy(&peak, peaks + step * lanes, sizeof peak);
        // A true lane compares as all bits set, which is -1, so subtracting the mask adds 1 to
        // that lane.
        counts -= reinterpret_cast<TVector>((peak - low) >= widths);
      }
    } else {
      for (; step < batchEnd; ++step) {
        TVector low;
        std::memcpy(&low, lower + step * lanes, sizeof low);
        // A lane stays all ones only if every offset d disagrees; with a negative frameVariation
        // the loop never runs and every frame counts.
        TVector disagree = ~TVector{};
        for (int32_t d = -frameVariation; d <= frameVariation; ++d) {
          TVector peak;
          // d may be negative, so the caller's padding must make these reads valid.
          std::memcpy(&peak, peaks + step * lanes + d, sizeof peak);
          disagree &= reinterpret_cast<TVector>((peak - low) >= widths);
        }
        counts -= disagree;
      }
    }
    // Each batch's lane counters go into the total before they are reset.
    for (int64_t lane = 0; lane < lanes; ++lane)
      total += static_cast<int64_t>(counts[lane]);
  }
  return total;
}

// Each width compiled for AVX2 and for what every x86-64 processor has; the
// processor and SimdLevelLimit choose between them at run time.
template <typename T>
int64_t CountPlain(const T* lower, const T* peaks, int64_t vectors, T width, int32_t frameVariation) {
  return CountDisagreementsBody(lower, peaks, vectors, width, frameVariation);
}

template <typename T>
__attribute__((target("avx2"))) int64_t CountAvx2(const T* lower, const T* peaks, int64_t vectors, T width,
                                                  int32_t frameVariation) {
  return CountDisagreementsBody(lower, peaks, vectors, width, frameVariation);
}

template <typename T>
int64_t CountDispatched(const T* lower, const T* peaks, int64_t vectors, T width, int32_t frameVariation) {
  // The limit can force the base version even on a processor with AVX2.
  if (SimdLevelLimit() >= TSimdLevel::Avx2 && ProcessorHasAvx2())
    return CountAvx2(lower, peaks, vectors, width, frameVariation);
  return CountPlain(lower, peaks, vectors, width, frameVariation);
}

}  // namespace

int64_t CountDisagreements(const uint16_t* lower, const uint16_t* peaks, int64_t vectors, uint16_t width,
                           int32_t frameVariation) {
  return CountDispatched(lower, peaks, vectors, width, frameVariation);
}

int64_t CountDisagreements(const uint32_t* lower, const uint32_t* peaks, int64_t vectors, uint32_t width,
                           int32_t frameVariation) {
  return CountDispatched(lower, peaks, vectors, width, frameVariation);
}

int64_t CountDisagreements(const uint64_t* lower, const uint64_t* peaks, int64_t vectors, uint64_t width,
                           int32_t frameVariation) {
  return CountDispatched(lower, peaks, vectors, width, frameVariation);
}

}  // namespace sonalyne
