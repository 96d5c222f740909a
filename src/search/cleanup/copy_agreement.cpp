#include "search/cleanup/copy_agreement.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "search/compare/bit_errors.h"

namespace sonalyne {
namespace {

// Fewer items than this say nothing about a recording.
constexpr int64_t kMinimumOverlapItems = 16;
// Long files are aligned within this many items either way (about ten
// minutes), which keeps the work linear in their length.
constexpr int64_t kMaxOffsetItems = 4800;
// Items on each side whose differing bits are averaged for one item.
constexpr int64_t kHalfWindow = 4;
// An item agrees when, on average around it, at most this many of its 32
// bits differ (about 70 % alike: the same recording re-encoded stays far
// below it, different music far above).
constexpr double kAgreeBits = 10;
// What an item of the copy without a counterpart costs an alignment: as much
// as an item of unrelated music, half its bits.
constexpr int64_t kUncoveredBits = 16;

}  // namespace

TCopyAgreement CompareCopies(std::span<const uint32_t> copy, std::span<const uint32_t> other,
                             double itemSeconds) {
  TCopyAgreement result;
  const auto m = static_cast<int64_t>(copy.size());
  const auto n = static_cast<int64_t>(other.size());
  result.Duration = static_cast<double>(m) * itemSeconds;
  const int64_t needed = std::max(kMinimumOverlapItems, (std::min(m, n) + 3) / 4);
  if (m < needed || n < needed) return result;

  // copy[i] lies against other[i + d].
  const int64_t firstOffset = std::max(needed - m, -kMaxOffsetItems);
  const int64_t lastOffset = std::min(n - needed, kMaxOffsetItems);
  // The alignment that explains most of the copy: differing bits, plus half
  // of an item's bits for each item of the copy the other one does not
  // cover. Taking the share of differing bits alone would favour a short
  // overlap where a repeated passage fits perfectly over the whole piece
  // with an edited ending.
  int64_t bestCost = -1, bestOffset = 0;
  for (int64_t d = firstOffset; d <= lastOffset; ++d) {
    const int64_t start = std::max<int64_t>(0, -d);
    const int64_t overlap = std::min(m, n - d) - start;
    if (overlap < needed) continue;
    const int64_t cost = CountBitErrors(copy.data() + start, other.data() + start + d, overlap) +
                         kUncoveredBits * (m - overlap);
    // Of equal ones the offset nearest 0.
    if (bestCost >= 0 && (cost > bestCost || (cost == bestCost && std::abs(d) >= std::abs(bestOffset))))
      continue;
    bestCost = cost;
    bestOffset = d;
  }
  if (bestCost < 0) return result;
  result.Aligned = true;
  result.OffsetSeconds = static_cast<double>(bestOffset) * itemSeconds;

  // Differing bits per item of the copy; -1 where the other copy has no item.
  std::vector<int32_t> bits(static_cast<size_t>(m), -1);
  for (int64_t i = 0; i < m; ++i) {
    const int64_t j = i + bestOffset;
    if (j >= 0 && j < n)
      bits[static_cast<size_t>(i)] =
          std::popcount(copy[static_cast<size_t>(i)] ^ other[static_cast<size_t>(j)]);
  }
  int64_t agreeing = 0;
  for (int64_t i = 0; i < m; ++i) {
    TAgreementState state = TAgreementState::Missing;
    if (bits[static_cast<size_t>(i)] >= 0) {
      int64_t sum = 0, count = 0;
      for (int64_t k = std::max<int64_t>(0, i - kHalfWindow); k <= std::min(m - 1, i + kHalfWindow); ++k) {
        if (bits[static_cast<size_t>(k)] < 0) continue;
        sum += bits[static_cast<size_t>(k)];
        ++count;
      }
      state = static_cast<double>(sum) <= kAgreeBits * static_cast<double>(count) ? TAgreementState::Agree
                                                                                  : TAgreementState::Differ;
    }
    agreeing += state == TAgreementState::Agree;
    const double start = static_cast<double>(i) * itemSeconds;
    const double end = static_cast<double>(i + 1) * itemSeconds;
    if (!result.Spans.empty() && result.Spans.back().State == state)
      result.Spans.back().End = end;
    else
      result.Spans.push_back({start, end, state});
  }
  result.AgreePercent = static_cast<int32_t>((agreeing * 100 + m / 2) / m);
  // Each agreeing item faces one item of the other copy.
  result.OtherAgreePercent = static_cast<int32_t>((agreeing * 100 + n / 2) / n);
  return result;
}

}  // namespace sonalyne
