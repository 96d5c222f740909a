#include "search/compare/acoustic_compare.h"

#include <algorithm>

#include "search/compare/bit_errors.h"

namespace sonalyne {
namespace {

constexpr int64_t kBitsPerItem = 32;
// Items counted between two looks at the limit, at least; smaller steps
// would spend more on looking than on counting.
constexpr int64_t kMinCountStep = 32;

// Bits in which s[0..count) and l[0..count) differ, counted until the total
// first exceeds `limit` (then the total returned is above the limit but not
// necessarily complete).
int64_t CountBitErrorsUpTo(const uint32_t* s, const uint32_t* l, int64_t count, int64_t limit) {
  int64_t errors = 0;
  int64_t i = 0;
  while (i < count) {
    // No alignment can pass the limit in fewer than this many more items,
    // each differing in at most 32 bits.
    const int64_t wanted = std::max((limit - errors) / kBitsPerItem + 1, kMinCountStep);
    const int64_t end = std::min(count, i + wanted);
    errors += CountBitErrors(s + i, l + i, end - i);
    i = end;
    if (errors > limit) break;
  }
  return errors;
}

}  // namespace

int32_t AcousticSimilarity(int64_t bitErrors, int64_t overlap) {
  if (overlap <= 0) return 0;
  const int64_t bits = overlap * kBitsPerItem;
  const int64_t equal = std::clamp<int64_t>(bits - bitErrors, 0, bits);
  return static_cast<int32_t>((200 * equal + bits) / (2 * bits));
}

bool AcousticFingerprintVaries(std::span<const uint32_t> items) {
  if (items.size() < 2) return false;
  const size_t needed = (items.size() - 1 + 3) / 4;
  size_t changes = 0;
  for (size_t k = 1; k < items.size() && changes < needed; ++k)
    changes += items[k] != items[k - 1];
  return changes >= needed;
}

TAcousticMatch CompareAcousticFingerprints(std::span<const uint32_t> a, std::span<const uint32_t> b,
                                           int32_t minimumSimilarity) {
  TAcousticMatch result;
  const bool aShorter = a.size() <= b.size();
  const std::span<const uint32_t> shorter = aShorter ? a : b;
  const std::span<const uint32_t> longer = aShorter ? b : a;
  const auto m = static_cast<int64_t>(shorter.size());
  const auto n = static_cast<int64_t>(longer.size());
  if (m == 0) return result;
  // Items an overlap must have: at least 90 % of the longer fingerprint.
  const int64_t needed = (n * kAcousticMinimumCoverPercent + 99) / 100;
  if (m < needed) return result;
  // Offsets d put shorter[i] against longer[i + d].
  const int64_t firstOffset = needed - m;
  const int64_t lastOffset = n - needed;
  const int64_t allowedPercent = 100 - std::clamp<int64_t>(minimumSimilarity, 0, 100);

  int64_t bestErrors = -1;
  int64_t bestOverlap = 0;
  int64_t bestOffset = 0;
  // Offset 0 first and then outwards, so a copy shifted by a little finds its
  // alignment early and the bound it sets cuts the others short.
  const int64_t reach = std::max(lastOffset, -firstOffset);
  for (int64_t step = 0; step <= 2 * reach; ++step) {
    const int64_t d = step % 2 == 0 ? step / 2 : -(step + 1) / 2;
    if (d < firstOffset || d > lastOffset) continue;
    const int64_t start = std::max<int64_t>(0, -d);  // in the shorter one
    const int64_t overlap = std::min(m, n - d) - start;
    // Matching: errors x 100 <= allowed percent x bits.
    int64_t limit = allowedPercent * kBitsPerItem * overlap / 100;
    if (bestErrors >= 0) {
      // Beating the best: errors / overlap < bestErrors / bestOverlap.
      if (bestErrors == 0) break;
      limit = std::min(limit, (bestErrors * overlap - 1) / bestOverlap);
    }
    const int64_t errors =
        CountBitErrorsUpTo(shorter.data() + start, longer.data() + start + d, overlap, limit);
    if (errors > limit) continue;
    bestErrors = errors;
    bestOverlap = overlap;
    bestOffset = d;
  }
  if (bestErrors < 0) return result;
  result.Match = true;
  result.BitErrors = bestErrors;
  result.Overlap = bestOverlap;
  result.Offset = bestOffset;
  result.Similarity = AcousticSimilarity(bestErrors, bestOverlap);
  return result;
}

}  // namespace sonalyne
