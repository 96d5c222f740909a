// The fingerprint comparison against the plain reference on music-like
// fingerprints at FFT size 256: pairs of different tracks whose lengths differ
// by up to two seconds, and pairs of the same track decoded twice. Checks
// first that both give the same records on every pair, then times both and
// prints "compare speedup over reference: Sx" as the last line.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "music_like_peaks.h"
#include "reference_compare.h"
#include "search/compare/compact_compare.h"
#include "search/compare/fingerprint_compare.h"
#include "search/compare/simd_level.h"

namespace sonalyne {
namespace {

// Shared by Settings and ReferenceMatches, so the product comparisons and the reference always
// judge with the same tolerance and frequency variation; changing one of these changes both sides.
constexpr double kTolerance = 0.33;
constexpr int32_t kFrequencyVariation = 12;
constexpr int64_t kTwoSecondsOfFrames = 344;  // 2 x 44100 / 256
constexpr int64_t kShortestTrack = 31000;     // 3 minutes
constexpr int64_t kLongestTrack = 51700;      // 5 minutes
// Pairs() makes 24 + 8 = 32 pairs. Each benchmark iteration runs all of them, and ResultsIdentical
// checks each one at two frame variations, 64 comparisons in all.
constexpr int kDifferentPairs = 24;
constexpr int kMatchingPairs = 8;

// Holds every track twice, as an object with full peaks for CompareAudioObjects and the reference,
// and in compact form for CompareCompactPeaks, so all three comparisons work on the same peaks.
struct TPair {
  TARObject First;  // the longer one
  TARObject Second;
  // The same peaks as the compare stage keeps them, a byte a frame.
  TCompactPeaks CompactFirst;
  TCompactPeaks CompactSecond;
};

// Needs both objects to already hold their peaks; builds the compact form with the music-like bin
// count and sample rate.
void MakeCompact(TPair& pair) {
  pair.CompactFirst =
      CompactPeaksOf(pair.First.FFTFrameStatsObject->FFTFrameStats, test::kMusicBins, test::kMusicRate);
  pair.CompactSecond =
      CompactPeaksOf(pair.Second.FFTFrameStatsObject->FFTFrameStats, test::kMusicBins, test::kMusicRate);
}

TARObject ObjectWithPeaks(TFFTFrameStats peaks) {
  TARObject object;
  object.DataLength = static_cast<int64_t>(peaks.size());
  object.FFTFrameStatsObject = std::make_unique<TFFTFrameStatsObject>();
  object.FFTFrameStatsObject->FFTFrameStats = std::move(peaks);
  return object;
}

// Built once on first use, from a fixed seed, so every run and every benchmark sees the same 32
// pairs, and generation time never falls inside a timed loop.
const std::vector<TPair>& Pairs() {
  static const std::vector<TPair> pairs = [] {
    std::mt19937_64 random(1234);
    auto uniform = [&random](int64_t low, int64_t high) {
      return std::uniform_int_distribution<int64_t>(low, high)(random);
    };
    std::vector<TPair> made;
    for (int k = 0; k < kDifferentPairs; ++k) {
      const int64_t longer = uniform(kShortestTrack, kLongestTrack);
      // The shorter track of a different pair lacks 0 to 344 frames, up to two seconds.
      const int64_t shorter = longer - uniform(0, kTwoSecondsOfFrames);
      TPair pair;
      pair.First = ObjectWithPeaks(test::BinsToPeaks(test::MusicLikeBins(random, longer)));
      pair.Second = ObjectWithPeaks(test::BinsToPeaks(test::MusicLikeBins(random, shorter)));
      MakeCompact(pair);
      made.push_back(std::move(pair));
    }
    // For a matching pair, the second track is a perturbed copy of the first's bins. Its shortfall
    // is start + the second draw, at most 40 + 304 = 344 frames, the same bound as for different
    // pairs.
    for (int k = 0; k < kMatchingPairs; ++k) {
      const int64_t longer = uniform(kShortestTrack, kLongestTrack);
      const std::vector<int32_t> bins = test::MusicLikeBins(random, longer);
      const int64_t start = uniform(0, 40);
      const int64_t shorter = longer - start - uniform(0, kTwoSecondsOfFrames - 40);
      TPair pair;
      pair.First = ObjectWithPeaks(test::BinsToPeaks(bins));
      pair.Second =
          ObjectWithPeaks(test::BinsToPeaks(test::PerturbedCopy(random, bins, start, shorter, 0.03)));
      MakeCompact(pair);
      made.push_back(std::move(pair));
    }
    return made;
  }();
  return pairs;
}

TARCompareSettings Settings(int32_t frameVariation) {
  TARCompareSettings settings;
  settings.DifferenceTolerance = kTolerance;
  settings.AllowedFrequencyVariation = kFrequencyVariation;
  settings.AllowedFrameVariation = frameVariation;
  return settings;
}

// Hands the reference the second, shorter sequence first and the longer one second, the order this
// bench compares them in.
TMatches ReferenceMatches(const TPair& pair, int32_t frameVariation) {
  return test::ReferenceComparePeakSequences(pair.Second.FFTFrameStatsObject->FFTFrameStats,
                                             pair.First.FFTFrameStatsObject->FFTFrameStats,
                                             kFrequencyVariation, frameVariation, kTolerance);
}

// Records must agree one by one and in order on position, differences and match percentage; other
// fields of a record are not compared.
bool SameRecords(const TMatches& left, const TMatches& right) {
  if (left.size() != right.size()) return false;
  for (size_t k = 0; k < left.size(); ++k) {
    if (left[k].Position != right[k].Position || left[k].Differences != right[k].Differences ||
        left[k].MatchPercentage != right[k].MatchPercentage)
      return false;
  }
  return true;
}

// Both comparisons on every pair; false (with a message) on any difference.
bool ResultsIdentical() {
  int compared = 0;
  int matched = 0;
  // Covers both frame variations that the benchmarks are registered with.
  for (int32_t frameVariation : {0, 1}) {
    for (const TPair& pair : Pairs()) {
      TARCompareResult result;
      const int32_t code = CompareAudioObjects(pair.First, pair.Second, Settings(frameVariation), result);
      const TMatches expected = ReferenceMatches(pair, frameVariation);
      TARCompareResult compact;
      const int32_t compactCode =
          CompareCompactPeaks(pair.CompactFirst, pair.CompactSecond, Settings(frameVariation), compact);
      // Stops at the first pair where the 16-bit comparison or the compact one fails or differs
      // from the reference. The printed index counts across both variations, so pair 5 at frame
      // variation 1 prints as 37.
      if (code != kCompareDone || !SameRecords(result.Matches, expected) || compactCode != kCompareDone ||
          !SameRecords(compact.Matches, expected)) {
        std::printf("results differ from the reference on pair %d at frame variation %d\n", compared,
                    static_cast<int>(frameVariation));
        return false;
      }
      ++compared;
      // Counts the matches of CompareAudioObjects only; the compact results were already found
      // equal to the reference.
      if (result.Match) ++matched;
    }
  }
  std::printf("results identical to the reference on %d comparisons (%d matches)\n", compared, matched);
  return true;
}

// Each iteration compares the whole set of 32 pairs, so the reported time is per set.
// DoNotOptimize keeps the result from being discarded.
void BM_Product(benchmark::State& state) {
  const TARCompareSettings settings = Settings(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    for (const TPair& pair : Pairs()) {
      TARCompareResult result;
      CompareAudioObjects(pair.First, pair.Second, settings, result);
      benchmark::DoNotOptimize(result.Match);
    }
  }
}

// The compact form's byte kernel at one vector level (0 plain, 1 AVX2, 2
// AVX-512), as far as the processor has it.
void BM_Compact(benchmark::State& state) {
  const TARCompareSettings settings = Settings(static_cast<int32_t>(state.range(0)));
  const auto level = static_cast<TSimdLevel>(state.range(1));
  // Skips before the level is limited, so an unsupported level leaves the limit untouched.
  if ((level == TSimdLevel::Avx2 && !ProcessorHasAvx2()) ||
      (level == TSimdLevel::Avx512 && !ProcessorHasAvx512Bytes())) {
    state.SkipWithError("not on this processor");
    return;
  }
  LimitSimdLevel(level);
  for (auto _ : state) {
    for (const TPair& pair : Pairs()) {
      TARCompareResult result;
      CompareCompactPeaks(pair.CompactFirst, pair.CompactSecond, settings, result);
      benchmark::DoNotOptimize(result.Match);
    }
  }
  LimitSimdLevel(TSimdLevel::Avx512);
}

void BM_Reference(benchmark::State& state) {
  const int32_t frameVariation = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    for (const TPair& pair : Pairs()) {
      const TMatches matches = ReferenceMatches(pair, frameVariation);
      benchmark::DoNotOptimize(matches.data());
    }
  }
}

BENCHMARK(BM_Product)->ArgName("frame_variation")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// Runs 2 x 3 = 6 combinations, named e.g. "BM_Compact/frame_variation:0/level:2", the form main
// looks up.
BENCHMARK(BM_Compact)
    ->ArgNames({"frame_variation", "level"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reference)->ArgName("frame_variation")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Keeps the fastest repetition of every benchmark, so the figure suffers
// least from other work on the machine.
class TFastestReporter : public benchmark::ConsoleReporter {
 public:
  // Colours the table only when stdout is a terminal.
  TFastestReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  // Prints every run as usual, then keeps the smallest adjusted real time for each name. Aggregate
  // rows and errored runs are ignored, so with repetitions only the fastest iteration run counts.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const std::string name = run.benchmark_name();
      const double time = run.GetAdjustedRealTime();
      const auto found = FFastest.find(name);
      if (found == FFastest.end() || time < found->second) FFastest[name] = time;
    }
  }

  // Sum of the fastest times of the benchmarks whose name starts with prefix.
  double Total(const std::string& prefix) const {
    double total = 0;
    for (const auto& [name, time] : FFastest) {
      // rfind at position 0 is a starts-with test. "BM_Product" thus sums the frame_variation:0
      // and :1 entries.
      if (name.rfind(prefix, 0) == 0) total += time;
    }
    return total;
  }

 private:
  std::map<std::string, double> FFastest;
};

}  // namespace
}  // namespace sonalyne

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  // The correctness check runs before any timing and regardless of the benchmark filter; a
  // mismatch means no benchmark is run at all.
  if (!sonalyne::ResultsIdentical()) return 1;

  sonalyne::TFastestReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double product = reporter.Total("BM_Product");
  const double reference = reporter.Total("BM_Reference");
  // A filter that leaves out either group leaves its sum at zero, so no ratio is printed.
  if (product <= 0 || reference <= 0) {
    std::printf("compare speedup over reference: not measured (filtered out)\n");
    return 1;
  }
  // Picks level 2 when the processor has AVX-512 byte instructions, otherwise level 1. A skipped
  // level leaves only an errored run, which is not kept, so bytes is 0 and the line is left out.
  const double bytes = reporter.Total("BM_Compact/frame_variation:0/level:" +
                                      std::to_string(sonalyne::ProcessorHasAvx512Bytes() ? 2 : 1));
  if (bytes > 0)
    std::printf("byte kernel (widest vectors) speedup over 16-bit kernel at frame variation 0: %.1fx\n",
                reporter.Total("BM_Product/frame_variation:0") / bytes);
  // Uses sums over both frame variations; e.g. reference 120 ms and product 8 ms print 15.0x.
  std::printf("compare speedup over reference: %.1fx\n", reference / product);
  return 0;
}
