// acoustic_bench [--records N] [--copies DIR] FILE...: decodes the music
// files given (both fingerprints, as a search does), measures the bit error
// rates of re-encodes (files in DIR named after the index of their original
// in the list, "3.mp3") and of different pieces, then makes N records
// (default 50,000) of realistic playtimes whose fingerprints are pieced
// together from the real ones, about one in ten a copy of another (shifted,
// with flipped bits and moved peaks), and runs the compare stage on them
// twice with the product's workers and the playtime limit on: once with the
// peak comparison alone, once with the acoustic comparison alone, each time
// adding up the CPU time spent in the comparison. Last line:
// "acoustic compare time / frame compare time: R".
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/fingerprint/acoustic_fingerprinter.h"
#include "realistic_records.h"
#include "search/compare/acoustic_compare.h"
#include "search/compare/compact_compare.h"
#include "search/compare/fingerprint_compare.h"
#include "search/fingerprint/audio_decoder.h"
#include "search/model/search_state.h"
#include "search/workers/compare_plan.h"
#include "search/workers/compare_thread.h"
#include "search/workers/fingerprint_store.h"
#include "search/workers/fingerprint_window.h"
#include "search/workers/pair_candidates.h"
#include "search/workers/thread_priority.h"

namespace {

using namespace sonalyne;
using namespace sonalyne::bench;

std::vector<TTrack> gTracks;

double ThreadCpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double ProcessCpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void PrintRates(const char* what, const std::vector<double>& rates) {
  if (rates.empty()) return;
  std::printf("%s: %zu, bit error rate min %.1f %%, median %.1f %%, max %.1f %%\n", what, rates.size(),
              100 * *std::min_element(rates.begin(), rates.end()), 100 * Median(rates),
              100 * *std::max_element(rates.begin(), rates.end()));
}

double Rate(const TAcousticMatch& match) {
  return static_cast<double>(match.BitErrors) / (32.0 * static_cast<double>(match.Overlap));
}

// Bit error rates of re-encodes against their originals (best alignment).
std::vector<double> CopyRates(const std::filesystem::path& folder) {
  std::vector<double> rates;
  if (folder.empty()) return rates;
  std::vector<std::filesystem::path> copies;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) copies.push_back(entry.path());
  std::sort(copies.begin(), copies.end());
  for (const auto& copy : copies) {
    const size_t original = std::strtoul(copy.stem().c_str(), nullptr, 10);
    if (original >= gTracks.size()) continue;
    const TTrack decoded = DecodeTrack(copy);
    const TAcousticMatch match = CompareAcousticFingerprints(gTracks[original].Items, decoded.Items, 0);
    if (!match.Match) continue;
    std::printf("  %s (%s): bit error rate %.1f %%, similarity %d %%, offset %lld items\n",
                copy.filename().c_str(), gTracks[original].File.filename().c_str(), 100 * Rate(match),
                match.Similarity, static_cast<long long>(match.Offset));
    rates.push_back(Rate(match));
  }
  return rates;
}

// Bit error rates of different pieces: a minute of each track against a
// minute of every other, at their best alignment.
std::vector<double> DifferentRates() {
  std::vector<TAcousticFingerprint> minutes;
  for (const TTrack& track : gTracks) {
    if (track.PlayTime < 75) continue;
    const auto start = static_cast<std::ptrdiff_t>(10 * ItemsPerSecond());
    minutes.emplace_back(track.Items.begin() + start,
                         track.Items.begin() + start + static_cast<std::ptrdiff_t>(60 * ItemsPerSecond()));
  }
  std::vector<double> rates;
  for (size_t a = 0; a < minutes.size(); ++a)
    for (size_t b = a + 1; b < minutes.size(); ++b)
      rates.push_back(Rate(CompareAcousticFingerprints(minutes[a], minutes[b], 0)));
  return rates;
}

struct TStageOutcome {
  double CompareSeconds = 0;  // CPU time inside the comparison
  double StageSeconds = 0;    // CPU time of the whole stage
  int64_t Comparisons = 0;
  std::map<TMatchRule, int64_t> Rules;          // matched ordered pairs by rule
  std::set<std::pair<int64_t, int64_t>> Pairs;  // matched pairs, the smaller index first
  int64_t FingerprintPairs = 0;                 // pairs whose fingerprints were compared
};

TStageOutcome RunStage(TSearchState& state, const TSearchOptions& options, const TPairCandidates& candidates,
                       const TFingerprintStore& store, TCompareFunction compare,
                       TAcousticCompareFunction acoustic) {
  state.MatchesHolder.Clear();
  state.ProcessedCount = 0;
  state.RunningCompareThreads = 0;
  TCompareStageContext context{state, options, std::move(compare), &candidates, std::move(acoustic)};
  context.Store = &store;
  std::atomic<int64_t> fingerprintPairs{0};
  context.FingerprintPairs = &fingerprintPairs;
  TFingerprintWindow window(candidates, store, PlanCompare(candidates, context).Needed);
  context.Window = &window;
  const int32_t workers = ProcessorCount();
  const double start = ProcessCpuSeconds();
  {
    std::vector<std::unique_ptr<TCompareThread>> threads;
    for (int32_t t = 0; t < workers; ++t) {
      ++state.RunningCompareThreads;
      threads.push_back(std::make_unique<TCompareThread>(TCompareThreadParameters{t, workers, 0}, context));
    }
    for (auto& thread : threads)
      thread->WaitFor();
  }
  TStageOutcome outcome;
  outcome.StageSeconds = ProcessCpuSeconds() - start;
  const auto& list = state.MatchesHolder.Matches();
  for (uint32_t k = 0; k < state.MatchesHolder.Count(); ++k) {
    ++outcome.Rules[list[k].Reason.Rule];
    outcome.Pairs.insert(std::minmax(list[k].Index1, list[k].Index2));
  }
  outcome.FingerprintPairs = fingerprintPairs;
  return outcome;
}

int Usage() {
  std::fprintf(stderr, "usage: acoustic_bench [--records N] [--copies DIR] FILE...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  size_t count = 50000;
  std::filesystem::path copies;
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--records" && i + 1 < argc) {
      count = static_cast<size_t>(std::atol(argv[++i]));
    } else if (arg == "--copies" && i + 1 < argc) {
      copies = argv[++i];
    } else if (arg.starts_with("--")) {
      return Usage();
    } else {
      files.emplace_back(arg);
    }
  }
  if (files.empty() || count < 2) return Usage();

  for (const auto& file : files)
    gTracks.push_back(DecodeTrack(file));
  double music = 0;
  for (const TTrack& track : gTracks)
    music += track.PlayTime;
  std::printf("music: %zu tracks, %.0f s\n", gTracks.size(), music);
  std::printf("re-encodes against their originals:\n");
  const std::vector<double> copyRates = CopyRates(copies);
  PrintRates("re-encodes", copyRates);
  PrintRates("different pieces (a minute each)", DifferentRates());
  std::fflush(stdout);

  const std::vector<TRecordPlan> plans = MakePlans(gTracks, count, copyRates);
  TSearchState state;
  state.FileList.resize(count);
  for (size_t i = 0; i < count; ++i) {
    // Appended, not "literal" + text, which GCC 12 warns about falsely when optimising.
    std::string name = "/music/record";
    name += std::to_string(i);
    state.FileList[i] = name;
  }
  state.PrepareLoadStage();
  // The fingerprints are made when the compare stage reads them, so those of
  // all records are never held at once.
  TFingerprintStore store(state.FileList, std::filesystem::path(), true);
  store.SetSource([&](int64_t index, TLoadedFingerprint& fingerprint) {
    const TRecordPlan& plan = plans[static_cast<size_t>(index)];
    fingerprint.HasPeaks = true;
    fingerprint.Peaks = CompactPeaksOf(MakePeaks(gTracks, plan), 128, 44100);
    fingerprint.Acoustic = MakeItems(gTracks, plan);
    fingerprint.AcousticVaries = AcousticFingerprintVaries(fingerprint.Acoustic);
    return true;
  });
  int64_t copiesMade = 0;
  for (size_t i = 0; i < count; ++i) {
    TARObject& object = state.AudioObjects[i];
    object.FileName = &state.FileList[i];
    object.PlayTime = plans[i].PlayTime;
    object.DataLength = plans[i].Frames;
    store.KeepFromSource(static_cast<int64_t>(i), true, plans[i].Frames);
    state.FileHashes[i] = std::to_string(i);
    copiesMade += plans[i].CopyOf >= 0;
  }
  TSearchOptions options;  // the designed defaults: playtime limit 2 s, minimum playtime 15 s
  const TPairCandidates candidates(state, options);
  std::printf("records: %zu (%lld copies), workers: %d\n", count, static_cast<long long>(copiesMade),
              ProcessorCount());
  std::fflush(stdout);

  std::atomic<int64_t> frameNanoseconds{0}, acousticNanoseconds{0}, frameComparisons{0},
      acousticComparisons{0};
  const TCompareFunction framesOnly = [&](const TCompactPeaks& first, const TCompactPeaks& second,
                                          const TARCompareSettings& settings, TARCompareResult& result) {
    const double start = ThreadCpuSeconds();
    const int32_t code = CompareCompactPeaks(first, second, settings, result);
    frameNanoseconds += static_cast<int64_t>((ThreadCpuSeconds() - start) * 1e9);
    ++frameComparisons;
    return code;
  };
  const TAcousticCompareFunction acousticOnly = [&](std::span<const uint32_t> a, std::span<const uint32_t> b,
                                                    int32_t minimumSimilarity) {
    const double start = ThreadCpuSeconds();
    const TAcousticMatch match = CompareAcousticFingerprints(a, b, minimumSimilarity);
    acousticNanoseconds += static_cast<int64_t>((ThreadCpuSeconds() - start) * 1e9);
    ++acousticComparisons;
    return match;
  };

  // Peaks only: the acoustic rule is off.
  TSearchOptions framesOptions = options;
  framesOptions.AcousticMatch = false;
  const TStageOutcome frames = RunStage(state, framesOptions, candidates, store, framesOnly, acousticOnly);
  const double frameSeconds = static_cast<double>(frameNanoseconds) / 1e9;
  std::printf(
      "frame compare: %lld comparisons, %.1f CPU s in the comparison (stage %.1f CPU s), %lld pairs "
      "matched by it\n",
      static_cast<long long>(frameComparisons.load()), frameSeconds, frames.StageSeconds,
      static_cast<long long>(
          frames.Rules.count(TMatchRule::Fingerprint) ? frames.Rules.at(TMatchRule::Fingerprint) : 0));
  std::fflush(stdout);

  // Acoustic fingerprints only: the peak comparison never agrees, so every
  // pair it would have seen reaches the acoustic one.
  const TCompareFunction neverAgree = [](const TCompactPeaks&, const TCompactPeaks&,
                                         const TARCompareSettings&, TARCompareResult& result) {
    result = TARCompareResult{};
    return 0;
  };
  const TStageOutcome acoustic = RunStage(state, options, candidates, store, neverAgree, acousticOnly);
  const double acousticSeconds = static_cast<double>(acousticNanoseconds) / 1e9;
  std::printf(
      "acoustic compare: %lld comparisons, %.1f CPU s in the comparison (stage %.1f CPU s), %lld pairs "
      "matched by it\n",
      static_cast<long long>(acousticComparisons.load()), acousticSeconds, acoustic.StageSeconds,
      static_cast<long long>(
          acoustic.Rules.count(TMatchRule::Acoustic) ? acoustic.Rules.at(TMatchRule::Acoustic) : 0));
  // The fast compare with both rules, against the full compare's matches:
  // those of the two runs above together (the full compare tries the peaks,
  // then the acoustic fingerprints).
  TSearchOptions fastOptions = options;
  fastOptions.FastCompare = true;
  const TStageOutcome fast =
      RunStage(state, fastOptions, candidates, store, CompareCompactPeaks, CompareAcousticFingerprints);
  std::set<std::pair<int64_t, int64_t>> full = frames.Pairs;
  full.insert(acoustic.Pairs.begin(), acoustic.Pairs.end());
  int64_t found = 0, extra = 0, planted = 0, plantedFound = 0;
  for (const auto& pair : fast.Pairs)
    (full.contains(pair) ? found : extra) += 1;
  for (size_t i = 0; i < count; ++i) {
    if (plans[i].CopyOf < 0) continue;
    const auto pair = std::minmax(plans[i].CopyOf, static_cast<int64_t>(i));
    if (!full.contains(pair)) continue;
    ++planted;
    plantedFound += fast.Pairs.contains(pair);
  }
  const auto percent = [](int64_t part, int64_t whole) {
    return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 100.0;
  };
  std::printf(
      "fast compare: fingerprints of %lld of %lld pairs compared (%.2f %%), stage %.1f CPU s; found %lld of "
      "the full compare's %zu matched pairs (recall %.2f %%), %lld it did not find; copies found: %lld of "
      "%lld (%.2f %%)\n",
      static_cast<long long>(fast.FingerprintPairs), static_cast<long long>(frames.FingerprintPairs),
      percent(fast.FingerprintPairs, frames.FingerprintPairs), fast.StageSeconds,
      static_cast<long long>(found), full.size(), percent(found, static_cast<int64_t>(full.size())),
      static_cast<long long>(extra), static_cast<long long>(plantedFound), static_cast<long long>(planted),
      percent(plantedFound, planted));
  if (frameSeconds <= 0) {
    std::printf("no frame comparison was timed\n");
    return 1;
  }
  std::printf("acoustic compare time / frame compare time: %.2f\n", acousticSeconds / frameSeconds);
  return 0;
}
