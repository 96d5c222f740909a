#include "search/compare/compact_compare.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "search/compare/bin_planes.h"
#include "search/compare/byte_agreement.h"
#include "search/compare/fingerprint_compare.h"
#include "search/compare/peak_scan_rules.h"
#include "search/fingerprint/peak_extraction.h"

namespace sonalyne {
namespace {

// The bin distance of the last settings a thread compared with; a search
// keeps one, so it is worked out once per worker.
struct TReachMemo {
  int32_t BinCount = -1;
  uint32_t Rate = 0;
  int64_t HalfWidth = -1;
  int32_t Reach = -1;
};

int32_t BinReachOf(int32_t binCount, uint32_t rate, int64_t halfWidth) {
  thread_local TReachMemo memo;
  if (memo.BinCount != binCount || memo.Rate != rate || memo.HalfWidth != halfWidth) {
    memo = {binCount, rate, halfWidth, ExactBinReach(binCount, rate, halfWidth)};
  }
  return memo.Reach;
}

bool AgreesAt(const uint8_t* lower, const uint8_t* aligned, int64_t j, uint8_t shift, uint8_t width,
              int32_t window) {
  for (int64_t d = -int64_t{window}; d <= window; ++d)
    if (static_cast<uint8_t>(aligned[j + d] - lower[j] + shift) < width) return true;
  return false;
}

// Sequences shorter than this are not worth the bound's set-up.
constexpr int64_t kBoundedFrames = 1024;

// The bit planes the bound counts: the lowest bit alone while the tolerance
// is well below the share of frames in which different music differs there
// (about 45 %), else the lowest three (about 68 %).
int PlanesFor(int64_t maxDiff, int64_t frames) {
  return maxDiff * 8 < frames * 3 ? 1 : TBinPlanes::kMaxPlanes;
}

// The shifted planes of the longer sequence: a worker compares one file with
// the many of its window in turn, so they are kept for the next comparison.
const TBinPlanes& ShiftedPlanesOf(const TCompactPeaks& peaks, int planeCount) {
  thread_local uint64_t serial = 0;
  thread_local TBinPlanes planes;
  if (peaks.Serial == 0 || peaks.Serial != serial || planes.Planes() != planeCount) {
    planes.Make(peaks.Bins.data(), peaks.Frames(), true, planeCount);
    serial = peaks.Serial;
  }
  return planes;
}

// The scan of ComparePeakSequences over bins: A (the shorter) slides along B.
// A bin b agrees with a when uint8(b - a + reach) < 2 x reach + 1; positions
// outside B hold 255 - reach, which agrees with no bin of either.
TMatches ScanBins(const TCompactPeaks& a, const TCompactPeaks& b, int32_t reach, bool never, int32_t window,
                  int64_t maxDiff, int64_t lastOffset) {
  const int64_t shorterLength = a.Frames();
  const int64_t longerLength = b.Frames();
  const auto shift = static_cast<uint8_t>(never ? 0 : reach);
  const auto width = static_cast<uint8_t>(never ? 0 : 2 * reach + 1);
  const uint8_t* lower = a.Bins.data();
  const uint8_t* peaks = b.Bins.data();
  if (window > 0) {
    // The buffer keeps its capacity, so a worker allocates once.
    thread_local std::vector<uint8_t> padded;
    padded.assign(b.Bins.size() + 2 * static_cast<size_t>(window), static_cast<uint8_t>(255 - shift));
    std::copy(b.Bins.begin(), b.Bins.end(), padded.begin() + window);
    peaks = padded.data() + window;
  }
  // Peaks that agree only in the same bin: the low bits of the bins bound the
  // disagreements from below and reject most offsets cheaply. Worth it only
  // where the tolerance leaves room for such a bound to pass it.
  const bool bounded =
      reach == 0 && !never && window == 0 && shorterLength >= kBoundedFrames && maxDiff < shorterLength / 2;
  const int planeCount = PlanesFor(maxDiff, shorterLength);
  thread_local TBinPlanes planesA;
  if (bounded) planesA.Make(a.Bins.data(), shorterLength, false, planeCount);
  const TBinPlanes* planesB = bounded ? &ShiftedPlanesOf(b, planeCount) : nullptr;
  for (int64_t offset = 0; offset <= lastOffset; ++offset) {
    const uint8_t* aligned = peaks + offset;  // aligned[j] is B[offset + j]
    // Where A's end lies on B's end, A's last frame is counted after the
    // tolerance has been judged.
    const bool endsMeet = offset == longerLength - shorterLength;
    const int64_t judged = endsMeet ? shorterLength - 1 : shorterLength;
    if (bounded && CountPlaneDifferences(planesA, *planesB, offset, judged, maxDiff) > maxDiff) continue;
    // Counted only until the tolerance is exceeded.
    int64_t diffs = CountByteDisagreements(lower, aligned, judged, shift, width, window, maxDiff);
    if (diffs > maxDiff) continue;
    if (endsMeet && !AgreesAt(lower, aligned, shorterLength - 1, shift, width, window)) ++diffs;
    return {MakeMatch(offset, longerLength, shorterLength, diffs)};
  }
  return {};
}

// The comparison by frequency, for what the bin scan cannot do exactly.
TMatches CompareByFrequency(const TCompactPeaks& a, const TCompactPeaks& b, int32_t frequencyVariation,
                            int32_t frameVariation, double tolerance) {
  if (!a.ByBins() && !b.ByBins())
    return ComparePeakSequences(a.Peaks, b.Peaks, frequencyVariation, frameVariation, tolerance);
  thread_local TFFTFrameStats expandedA;
  thread_local TFFTFrameStats expandedB;
  ExpandPeaks(a, expandedA);
  ExpandPeaks(b, expandedB);
  return ComparePeakSequences(expandedA, expandedB, frequencyVariation, frameVariation, tolerance);
}

TMatches CompareCompactSequences(const TCompactPeaks& a, const TCompactPeaks& b, int32_t frequencyVariation,
                                 int32_t frameVariation, double tolerance) {
  const int64_t shorterLength = a.Frames();
  const int64_t longerLength = b.Frames();
  if (shorterLength == 0 || longerLength == 0) return {};
  const int64_t lastOffset = std::min(longerLength - shorterLength, longerLength - 2);
  if (lastOffset < 0) return {};
  const bool sameSpectra = a.ByBins() && b.ByBins() && a.BinCount == b.BinCount && a.Rate == b.Rate;
  if (!sameSpectra || frameVariation < 0 || IsSmallComparison(shorterLength, longerLength, frameVariation))
    return CompareByFrequency(a, b, frequencyVariation, frameVariation, tolerance);
  const TAgreementRule rule = AgreementRule(frequencyVariation);
  const int32_t reach = rule.Never ? 0 : BinReachOf(a.BinCount, a.Rate, rule.HalfWidth);
  const int32_t highest = std::max(a.HighestBin, b.HighestBin);
  // Every bin, reach and the padding must stay within a byte.
  if (reach < 0 || highest + 2 * reach + 1 > 255)
    return CompareByFrequency(a, b, frequencyVariation, frameVariation, tolerance);
  // Positions outside B agree with nothing, so a window wider than B reaches
  // nothing more.
  const auto window = static_cast<int32_t>(std::min<int64_t>(frameVariation, longerLength));
  return ScanBins(a, b, reach, rule.Never, window, MaxDifferences(shorterLength, tolerance), lastOffset);
}

}  // namespace

int32_t ExactBinReach(int32_t binCount, uint32_t rate, int64_t halfWidth) {
  if (binCount <= 0 || halfWidth < 0) return -1;
  std::vector<int64_t> frequencies(static_cast<size_t>(binCount));
  for (int32_t bin = 0; bin < binCount; ++bin)
    frequencies[static_cast<size_t>(bin)] = BinToFrequency(bin, binCount, rate);
  int32_t reach = 0;
  for (int32_t distance = 1; distance < binCount; ++distance) {
    int64_t smallest = frequencies[static_cast<size_t>(distance)] - frequencies[0];
    int64_t largest = smallest;
    for (int32_t bin = 1; bin + distance < binCount; ++bin) {
      const int64_t gap =
          frequencies[static_cast<size_t>(bin + distance)] - frequencies[static_cast<size_t>(bin)];
      smallest = std::min(smallest, gap);
      largest = std::max(largest, gap);
    }
    if (largest <= halfWidth) {
      reach = distance;
      continue;
    }
    // Some bins this far apart agree and others do not.
    if (smallest <= halfWidth) return -1;
    // Gaps only grow with the distance: no bin further away agrees.
    break;
  }
  return reach;
}

int32_t CompareCompactPeaks(const TCompactPeaks& first, const TCompactPeaks& second,
                            const TARCompareSettings& settings, TARCompareResult& result) {
  result = TARCompareResult{};
  if (first.Frames() == 0 || second.Frames() == 0) return kCompareEmptyFingerprint;
  const int32_t frameVariation = TruncateToInt32(settings.AllowedFrameVariation);
  // A small comparison ends within microseconds, so its time rounds to 0 ms;
  // reading the clock twice would cost more than the comparison itself.
  const bool timed = !IsSmallComparison(second.Frames(), first.Frames(), frameVariation);
  const auto start = timed ? std::optional(std::chrono::steady_clock::now()) : std::nullopt;
  SetCompareMatches(
      result,
      CompareCompactSequences(second, first, TruncateToInt32(settings.AllowedFrequencyVariation),
                              frameVariation, settings.DifferenceTolerance),
      start);
  return kCompareDone;
}

}  // namespace sonalyne
