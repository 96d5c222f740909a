#include "search/compare/acoustic_compare.h"

#include <algorithm>
#include <vector>

#include "search/compare/bit_errors.h"

namespace sonalyne {
namespace {

constexpr int64_t kBitsPerItem = 32;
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

namespace {

// Alignments within this many items of one counted in full are bounded from
// it; one in every 2 x reach + 1 alignments is counted in full.
constexpr int64_t kAnchorReach = 3;
constexpr int64_t kAnchorSpacing = 2 * kAnchorReach + 1;
// Bounds tried before the bound is judged not worth its full counts.
constexpr int64_t kAnchorTrial = 12;

int64_t FloorDivide(int64_t value, int64_t divisor) {
  return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// Neighbouring items of a fingerprint share most of their bits, so the
// alignments next to one say much about it: by the triangle inequality, the
// bits an alignment d differs in are at least those of a nearby alignment a
// (over their common items) minus the bits in which the longer fingerprint
// differs from itself moved by d - a. An alignment counted in full (an
// anchor) thus rejects its neighbours without counting them when different
// music differs in far more bits than the music from itself a few items on.
class TAnchors {
 public:
  TAnchors(std::span<const uint32_t> shorter, std::span<const uint32_t> longer, int64_t firstOffset,
           int64_t lastOffset)
      : FShorter(shorter),
        FLonger(longer),
        FFirst(firstOffset),
        FLast(lastOffset),
        FFirstAnchor(FloorDivide(firstOffset + kAnchorReach, kAnchorSpacing)) {}

  // The items of the shorter fingerprint at alignment d: [start, end).
  int64_t Start(int64_t d) const { return std::max<int64_t>(0, -d); }
  int64_t End(int64_t d) const {
    return std::min<int64_t>(static_cast<int64_t>(FShorter.size()), static_cast<int64_t>(FLonger.size()) - d);
  }

  // The anchor whose reach holds d, or d itself when it is one; none
  // (returns false) when that anchor lies outside the alignments tried.
  bool AnchorOf(int64_t d, int64_t& anchor) const {
    anchor = FloorDivide(d + kAnchorReach, kAnchorSpacing) * kAnchorSpacing;
    return anchor >= FFirst && anchor <= FLast;
  }

  // The bits alignment `anchor` differs in, counted in full once.
  int64_t Errors(int64_t anchor) {
    const auto slot = static_cast<size_t>(FloorDivide(anchor, kAnchorSpacing) - FFirstAnchor);
    if (slot >= FErrors.size()) FErrors.resize(slot + 1, -1);
    if (FErrors[slot] < 0) {
      const int64_t start = Start(anchor);
      FErrors[slot] =
          CountBitErrors(FShorter.data() + start, FLonger.data() + start + anchor, End(anchor) - start);
    }
    return FErrors[slot];
  }

  // A lower bound on the bits alignment d differs in, from its anchor.
  int64_t LowerBound(int64_t d, int64_t anchor) {
    const int64_t from = std::max(Start(d), Start(anchor));
    const int64_t to = std::min(End(d), End(anchor));
    if (to <= from) return 0;
    // Items of the anchor outside the common ones add at most 32 bits each.
    const int64_t common = Errors(anchor) - kBitsPerItem * ((End(anchor) - Start(anchor)) - (to - from));
    const int64_t lag = d > anchor ? d - anchor : anchor - d;
    const int64_t base = std::min(d, anchor);
    return common - (LagSum(lag, to + base) - LagSum(lag, from + base));
  }

 private:
  // The bits in which longer[r] and longer[r + lag] differ, for r < q.
  int64_t LagSum(int64_t lag, int64_t q) {
    const auto slot = static_cast<size_t>(lag - 1);
    if (!FLagMade[slot]) {
      FLagMade[slot] = true;
      // A thread's buffers keep their capacity, so comparing many pairs
      // allocates nothing. 32-bit sums hold any fingerprint the cache keeps.
      std::vector<uint32_t>& sums = LagBuffer(slot);
      const int64_t count = std::max<int64_t>(static_cast<int64_t>(FLonger.size()) - lag, 0);
      sums.resize(static_cast<size_t>(count) + 1);
      sums[0] = 0;
      CountItemBits(FLonger.data(), FLonger.data() + lag, count, sums.data() + 1);
      for (size_t r = 1; r < sums.size(); ++r)
        sums[r] += sums[r - 1];
    }
    return LagBuffer(slot)[static_cast<size_t>(q)];
  }

  static std::vector<uint32_t>& LagBuffer(size_t slot) {
    thread_local std::vector<uint32_t> buffers[kAnchorReach];
    return buffers[slot];
  }

  std::span<const uint32_t> FShorter;
  std::span<const uint32_t> FLonger;
  int64_t FFirst;
  int64_t FLast;
  int64_t FFirstAnchor;
  std::vector<int64_t> FErrors;  // by anchor, -1 until counted
  bool FLagMade[kAnchorReach] = {};
};

}  // namespace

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

  TAnchors anchors(shorter, longer, firstOffset, lastOffset);
  // The anchors are used while their bounds reject alignments; music whose
  // items change a lot, or a low minimum similarity, gets nothing from them.
  bool anchored = lastOffset - firstOffset >= kAnchorSpacing;
  int64_t bounded = 0;
  int64_t rejected = 0;

  int64_t bestErrors = -1;
  int64_t bestOverlap = 0;
  int64_t bestOffset = 0;
  // Offset 0 first and then outwards, so a copy shifted by a little finds its
  // alignment early and the bound it sets cuts the others short.
  const int64_t reach = std::max(lastOffset, -firstOffset);
  for (int64_t step = 0; step <= 2 * reach; ++step) {
    const int64_t d = step % 2 == 0 ? step / 2 : -(step + 1) / 2;
    if (d < firstOffset || d > lastOffset) continue;
    const int64_t start = anchors.Start(d);  // in the shorter one
    const int64_t overlap = anchors.End(d) - start;
    // Matching: errors x 100 <= allowed percent x bits.
    int64_t limit = allowedPercent * kBitsPerItem * overlap / 100;
    if (bestErrors >= 0) {
      // Beating the best: errors / overlap < bestErrors / bestOverlap.
      if (bestErrors == 0) break;
      limit = std::min(limit, (bestErrors * overlap - 1) / bestOverlap);
    }
    int64_t anchor = 0;
    int64_t errors = 0;
    if (anchored && anchors.AnchorOf(d, anchor)) {
      if (anchor == d) {
        errors = anchors.Errors(d);
      } else {
        ++bounded;
        if (anchors.LowerBound(d, anchor) > limit) {
          ++rejected;
          continue;
        }
        errors = CountBitErrors(shorter.data() + start, longer.data() + start + d, overlap, limit);
      }
      if (bounded >= kAnchorTrial && 2 * rejected < bounded) anchored = false;
    } else {
      errors = CountBitErrors(shorter.data() + start, longer.data() + start + d, overlap, limit);
    }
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
