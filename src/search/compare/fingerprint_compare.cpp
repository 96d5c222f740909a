#include "search/compare/fingerprint_compare.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "search/compare/peak_agreement.h"
#include "search/compare/peak_scan_rules.h"

namespace sonalyne {
namespace {

// Both sequences mapped to unsigned T, so that agreement is one subtraction
// and one compare: A's frame j becomes lower[j] = a - low + 1 and B's frame p
// becomes b - low + halfWidth + 1; b agrees with a exactly when
// T(mapped b - lower[j]) < 2 x halfWidth + 1, because a negative difference
// wraps around above the width. `pad` zeros on each side of B stand for the
// positions outside it; 0 agrees with no frame. Exact when
// (high - low) + 2 x halfWidth + 2 <= 2^bits of T, which ComparePeakSequences
// ensures when it picks T.
template <typename T>
struct TMappedSequences {
  std::vector<T> Lower;
  std::vector<T> Peaks;
  T Width = 0;
};

// Fills `mapped` from the two sequences. The vectors keep their capacity
// between calls, so a worker comparing many pairs allocates once instead of
// twice per pair (large fingerprints would otherwise map and unmap memory
// for every comparison).
template <typename T>
void MapSequences(const TFFTFrameStats& a, const TFFTFrameStats& b, int32_t low, const TAgreementRule& rule,
                  int64_t pad, TMappedSequences<T>& mapped) {
  // Wrap-around arithmetic in a type at least as wide as T gives the exact
  // mapped values, which fit in T.
  using TWide = std::conditional_t<(sizeof(T) <= sizeof(uint32_t)), uint32_t, uint64_t>;
  const TWide lowerShift = static_cast<TWide>(1) - static_cast<TWide>(static_cast<int64_t>(low));
  const TWide peakShift = lowerShift + static_cast<TWide>(rule.HalfWidth);

  mapped.Width = rule.Never ? T{0} : static_cast<T>(2 * rule.HalfWidth + 1);
  mapped.Lower.resize(a.size());
  for (size_t j = 0; j < a.size(); ++j)
    mapped.Lower[j] = static_cast<T>(static_cast<TWide>(static_cast<int64_t>(a[j].PeakFreq)) + lowerShift);
  mapped.Peaks.assign(b.size() + 2 * static_cast<size_t>(pad), T{0});
  T* peaks = mapped.Peaks.data() + pad;
  for (size_t p = 0; p < b.size(); ++p)
    peaks[p] = static_cast<T>(static_cast<TWide>(static_cast<int64_t>(b[p].PeakFreq)) + peakShift);
}

template <typename T>
bool AgreesAt(const T* lower, const T* aligned, int64_t j, T width, int32_t window) {
  for (int64_t d = -int64_t{window}; d <= window; ++d) {
    if (static_cast<T>(aligned[j + d] - lower[j]) < width) return true;
  }
  return false;
}

// Frames of A in [0, count) at one offset that find no agreeing peak, counted
// until the running total first exceeds maxDiff (then the total returned is
// above maxDiff but not necessarily complete).
template <typename T>
int64_t CountDifferencesUpTo(const T* lower, const T* aligned, int64_t count, T width, int32_t window,
                             int64_t maxDiff) {
  constexpr int64_t lanes = kAgreementLanes<T>;
  int64_t diffs = 0;
  int64_t j = 0;
  while (j < count) {
    // No offset can exceed the tolerance in fewer than (maxDiff - diffs + 1)
    // more frames, so that many are counted before the next look.
    const int64_t wanted = std::max(maxDiff - diffs + 1, kMinCountStep);
    const int64_t end = std::min(count, (j + wanted + lanes - 1) / lanes * lanes);
    const int64_t vectors = (end - j) / lanes;
    if (vectors > 0) diffs += CountDisagreements(lower + j, aligned + j, vectors, width, window);
    for (int64_t k = j + vectors * lanes; k < end; ++k) {
      if (!AgreesAt(lower, aligned, k, width, window)) ++diffs;
    }
    j = end;
    if (diffs > maxDiff) break;
  }
  return diffs;
}

template <typename T>
TMatches ScanOffsets(const TFFTFrameStats& a, const TFFTFrameStats& b, int32_t low,
                     const TAgreementRule& rule, int32_t window, int64_t maxDiff, int64_t lastOffset) {
  const int64_t shorterLength = static_cast<int64_t>(a.size());
  const int64_t longerLength = static_cast<int64_t>(b.size());
  const int64_t pad = std::max(window, 0);
  thread_local TMappedSequences<T> mapped;
  MapSequences<T>(a, b, low, rule, pad, mapped);
  const T* lower = mapped.Lower.data();

  for (int64_t offset = 0; offset <= lastOffset; ++offset) {
    const T* aligned = mapped.Peaks.data() + pad + offset;  // aligned[j] is B[offset + j]
    // Where A's end lies on B's end, A's last frame is counted after the
    // tolerance has been judged.
    const bool endsMeet = offset == longerLength - shorterLength;
    const int64_t judged = endsMeet ? shorterLength - 1 : shorterLength;
    int64_t diffs = CountDifferencesUpTo(lower, aligned, judged, mapped.Width, window, maxDiff);
    if (diffs > maxDiff) continue;
    if (endsMeet && !AgreesAt(lower, aligned, shorterLength - 1, mapped.Width, window)) ++diffs;
    return {MakeMatch(offset, longerLength, shorterLength, diffs)};
  }
  return {};
}

TMatches ScanOffsetsPlain(const TFFTFrameStats& a, const TFFTFrameStats& b, const TAgreementRule& rule,
                          int32_t window, int64_t maxDiff, int64_t lastOffset) {
  const int64_t shorterLength = static_cast<int64_t>(a.size());
  const int64_t longerLength = static_cast<int64_t>(b.size());
  const auto agrees = [&](int64_t offset, int64_t j) {
    if (rule.Never) return false;
    const int64_t f = a[static_cast<size_t>(j)].PeakFreq;
    for (int64_t d = -int64_t{window}; d <= window; ++d) {
      const int64_t p = offset + j + d;
      if (p < 0 || p >= longerLength) continue;
      const int64_t g = b[static_cast<size_t>(p)].PeakFreq;
      if ((g > f ? g - f : f - g) <= rule.HalfWidth) return true;
    }
    return false;
  };
  for (int64_t offset = 0; offset <= lastOffset; ++offset) {
    const bool endsMeet = offset == longerLength - shorterLength;
    const int64_t judged = endsMeet ? shorterLength - 1 : shorterLength;
    int64_t diffs = 0;
    if (window == 0 && !rule.Never) {
      // The common case, without the frame window: one test per frame.
      const TFFTFrameStat* aligned = b.data() + offset;
      for (int64_t j = 0; j < judged && diffs <= maxDiff; ++j) {
        const int64_t f = a[static_cast<size_t>(j)].PeakFreq;
        const int64_t g = aligned[j].PeakFreq;
        diffs += (g > f ? g - f : f - g) > rule.HalfWidth;
      }
    } else {
      for (int64_t j = 0; j < judged && diffs <= maxDiff; ++j)
        if (!agrees(offset, j)) ++diffs;
    }
    if (diffs > maxDiff) continue;
    if (endsMeet && !agrees(offset, shorterLength - 1)) ++diffs;
    return {MakeMatch(offset, longerLength, shorterLength, diffs)};
  }
  return {};
}

}  // namespace

TMatches ComparePeakSequences(const TFFTFrameStats& a, const TFFTFrameStats& b, int32_t frequencyVariation,
                              int32_t frameVariation, double tolerance) {
  const int64_t shorterLength = static_cast<int64_t>(a.size());
  const int64_t longerLength = static_cast<int64_t>(b.size());
  if (shorterLength == 0 || longerLength == 0) return {};
  // Offsets run while they are below B's last index and A still fits in B.
  const int64_t lastOffset = std::min(longerLength - shorterLength, longerLength - 2);
  if (lastOffset < 0) return {};

  const int64_t maxDiff = MaxDifferences(shorterLength, tolerance);
  // Positions outside B agree with nothing, so a window wider than B reaches
  // nothing more.
  const int32_t window = static_cast<int32_t>(std::min<int64_t>(frameVariation, longerLength));
  const TAgreementRule rule = AgreementRule(frequencyVariation);
  if (IsSmallComparison(shorterLength, longerLength, frameVariation))
    return ScanOffsetsPlain(a, b, rule, window, maxDiff, lastOffset);

  int32_t low = std::numeric_limits<int32_t>::max();
  int32_t high = std::numeric_limits<int32_t>::min();
  for (const TFFTFrameStat& frame : a) {
    low = std::min(low, frame.PeakFreq);
    high = std::max(high, frame.PeakFreq);
  }
  for (const TFFTFrameStat& frame : b) {
    low = std::min(low, frame.PeakFreq);
    high = std::max(high, frame.PeakFreq);
  }
  // The narrowest lanes that keep the mapping exact: every mapped value and
  // the padding test must stay below 2^bits.
  const int64_t span = (int64_t{high} - low) + 2 * rule.HalfWidth + 2;
  if (span <= (int64_t{1} << 16)) return ScanOffsets<uint16_t>(a, b, low, rule, window, maxDiff, lastOffset);
  if (span <= (int64_t{1} << 32)) return ScanOffsets<uint32_t>(a, b, low, rule, window, maxDiff, lastOffset);
  return ScanOffsets<uint64_t>(a, b, low, rule, window, maxDiff, lastOffset);
}

int32_t CompareAudioObjects(const TARObject& first, const TARObject& second,
                            const TARCompareSettings& settings, TARCompareResult& result) {
  result = TARCompareResult{};
  if (!first.FFTFrameStatsObject || !second.FFTFrameStatsObject ||
      first.FFTFrameStatsObject->FFTFrameStats.empty() || second.FFTFrameStatsObject->FFTFrameStats.empty())
    return kCompareEmptyFingerprint;
  const TFFTFrameStats& a = second.FFTFrameStatsObject->FFTFrameStats;
  const TFFTFrameStats& b = first.FFTFrameStatsObject->FFTFrameStats;
  const int32_t frameVariation = TruncateToInt32(settings.AllowedFrameVariation);
  // A small comparison ends within microseconds, so its time rounds to 0 ms;
  // reading the clock twice would cost more than the comparison itself.
  const bool timed =
      !IsSmallComparison(static_cast<int64_t>(a.size()), static_cast<int64_t>(b.size()), frameVariation);
  const auto start = timed ? std::optional(std::chrono::steady_clock::now()) : std::nullopt;
  SetCompareMatches(result,
                    ComparePeakSequences(a, b, TruncateToInt32(settings.AllowedFrequencyVariation),
                                         frameVariation, settings.DifferenceTolerance),
                    start);
  return kCompareDone;
}

void SetCompareMatches(TARCompareResult& result, TMatches matches,
                       std::optional<std::chrono::steady_clock::time_point> start) {
  result.Match = !matches.empty();
  result.Count = static_cast<int32_t>(matches.size());
  result.Matches = std::move(matches);
  if (start) {
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - *start).count();
    result.Time = static_cast<int32_t>(std::clamp(std::nearbyint(milliseconds), 0.0,
                                                  static_cast<double>(std::numeric_limits<int32_t>::max())));
  }
}

void FreeCompareResult(TARCompareResult& result) {
  TMatches().swap(result.Matches);
}

}  // namespace sonalyne
