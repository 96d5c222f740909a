/*
 * Turns a peak sequence into one byte a frame (the index of the bin whose frequency equals each
 * peak) when every peak is exactly a bin frequency, and turns that form back into peaks.
 * BinTableOf keeps one frequency table per bin count and rate behind a mutex, and never frees
 * them; Compact, CompactPeaksFromBins and ExpandPeaks all read them. A frequency can only name its
 * bin when the table rises strictly. Each result in bin form gets a new serial from one counter
 * shared by the process.
 */
#include "search/compare/compact_peaks.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

#include "search/fingerprint/peak_extraction.h"

namespace sonalyne {
namespace {

// The frequencies of every bin of one spectrum size, made once per size.
struct TBinTable {
  int64_t BinCount = 0;
  uint32_t Rate = 0;
  // Filled for 1 to 256 bins even when Distinct later turns false.
  std::vector<int32_t> Frequencies;  // by bin, rising
  bool Distinct = false;
};

const TBinTable& BinTableOf(int64_t binCount, uint32_t rate) {
  // A search uses one spectrum size; tests a few. Tables are never dropped,
  // so references stay valid.
  static std::mutex lock;
  static std::vector<std::unique_ptr<TBinTable>> tables;
  const std::lock_guard guard(lock);
  for (const auto& table : tables)
    if (table->BinCount == binCount && table->Rate == rate) return *table;
  auto table = std::make_unique<TBinTable>();
  table->BinCount = binCount;
  table->Rate = rate;
  // Only counts from 1 to 256 can start as distinct, so every bin index fits a uint8_t (256 bins
  // give indices 0 to 255).
  table->Distinct = binCount > 0 && binCount <= kMaxByteBins;
  if (table->Distinct) {
    for (int64_t bin = 0; bin < binCount; ++bin)
      table->Frequencies.push_back(
          BinToFrequency(static_cast<int32_t>(bin), static_cast<int32_t>(binCount), rate));
    // Strictly rising order is needed because Compact's lower_bound assumes the table is sorted,
    // and two equal frequencies would let one peak name two bins.
    for (size_t bin = 1; bin < table->Frequencies.size(); ++bin)
      if (table->Frequencies[bin] <= table->Frequencies[bin - 1]) table->Distinct = false;
  }
  // Each table lives behind its own unique_ptr, so a reallocation of the vector does not move a
  // table.
  tables.push_back(std::move(table));
  return *tables.back();
}

uint64_t NextSerial() {
  // The counter is incremented before it is returned, so the first serial is 1 and 0 keeps meaning
  // "none".
  static std::atomic<uint64_t> serial{0};
  return ++serial;
}

template <typename TPeaks>
TCompactPeaks Compact(TPeaks&& peaks, int64_t bins, uint32_t rate) {
  TCompactPeaks compact;
  const TBinTable& table = BinTableOf(bins, rate);
  if (table.Distinct) {
    const std::vector<int32_t>& frequencies = table.Frequencies;
    std::vector<uint8_t> byBin(peaks.size());
    uint8_t highest = 0;
    bool exact = true;
    for (size_t frame = 0; frame < peaks.size() && exact; ++frame) {
      const int32_t frequency = peaks[frame].PeakFreq;
      // lower_bound finds the first bin at or above the peak. With frequencies {10, 20, 30}, a
      // peak of 20 gives bin 1, while a peak of 25 finds 30, which is not equal, so the loop stops
      // and the peaks are kept as they are.
      const auto found = std::lower_bound(frequencies.begin(), frequencies.end(), frequency);
      exact = found != frequencies.end() && *found == frequency;
      // When no bin is found this index is meaningless, but exact is false and byBin is then
      // discarded.
      const auto bin = static_cast<uint8_t>(found - frequencies.begin());
      byBin[frame] = bin;
      highest = std::max(highest, bin);
    }
    if (exact) {
      compact.Bins = std::move(byBin);
      compact.BinCount = static_cast<int32_t>(bins);
      compact.Rate = rate;
      compact.HighestBin = highest;
      compact.Serial = NextSerial();
      return compact;
    }
  }
  // Forwarding moves the peaks for the rvalue overload and copies them for the lvalue one.
  compact.Peaks = std::forward<TPeaks>(peaks);
  return compact;
}

}  // namespace

bool BinFrequenciesDistinct(int64_t binCount, uint32_t rate) {
  return BinTableOf(binCount, rate).Distinct;
}

TCompactPeaks CompactPeaksOf(const TFFTFrameStats& peaks, int64_t bins, uint32_t rate) {
  return Compact(peaks, bins, rate);
}

TCompactPeaks CompactPeaksOf(TFFTFrameStats&& peaks, int64_t bins, uint32_t rate) {
  return Compact(std::move(peaks), bins, rate);
}

bool CompactPeaksFromBins(std::vector<uint8_t> bins, int64_t binCount, uint32_t rate, TCompactPeaks& peaks) {
  if (!BinFrequenciesDistinct(binCount, rate)) return false;
  uint8_t highest = 0;
  for (const uint8_t bin : bins)
    highest = std::max(highest, bin);
  // An empty bin list passes and is stored with HighestBin 0.
  if (!bins.empty() && highest >= binCount) return false;
  // The reset leaves Peaks empty, so nothing from an earlier value stays behind.
  peaks = TCompactPeaks();
  peaks.Bins = std::move(bins);
  peaks.BinCount = static_cast<int32_t>(binCount);
  peaks.Rate = rate;
  peaks.HighestBin = highest;
  peaks.Serial = NextSerial();
  return true;
}

void ExpandPeaks(const TCompactPeaks& peaks, TFFTFrameStats& out) {
  if (!peaks.ByBins()) {
    out.assign(peaks.Peaks.begin(), peaks.Peaks.end());
    return;
  }
  // A bin form is only built for a distinct table, so this same table has every frequency that
  // Bins indexes.
  const std::vector<int32_t>& frequencies = BinTableOf(peaks.BinCount, peaks.Rate).Frequencies;
  out.resize(peaks.Bins.size());
  // Only PeakFreq is written in each frame.
  for (size_t frame = 0; frame < peaks.Bins.size(); ++frame)
    out[frame].PeakFreq = frequencies[peaks.Bins[frame]];
}

}  // namespace sonalyne
