// Runs stage 2 on 50,000 synthetic records twice, once with the product's
// compare workers over the candidates' windows and once as the literal loop
// over every pair, and checks that both find the same matches. Last line:
// "stage2 speedup over literal loop: S".
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "search/compare/compact_compare.h"
#include "search/model/search_state.h"
#include "search/workers/compare_plan.h"
#include "search/workers/compare_thread.h"
#include "search/workers/fingerprint_rules.h"
#include "search/workers/fingerprint_store.h"
#include "search/workers/fingerprint_window.h"
#include "search/workers/pair_candidates.h"
#include "search/workers/thread_priority.h"

namespace {

using namespace sonalyne;

// Short fingerprints (one frame per four seconds instead of 172 per second),
// so the rules and the visits are measured rather than long comparisons;
// their lengths still follow the playtimes, as the frame-count order rule
// expects.
int FramesFor(double playtime) {
  return std::max(2, static_cast<int>(playtime / 4));
}

// Playtimes like a music collection (most tracks 2 to 7 minutes, a tail of
// long ones), a share of duplicates (re-encodes with the same peaks and a
// slightly different length), some byte-identical copies and some shared tags.
void MakeRecords(TSearchState& state, size_t count) {
  std::mt19937 random(42);
  std::lognormal_distribution<double> playtime(std::log(230.0), 0.45);
  std::uniform_int_distribution<int> bin(1, 60);
  state.FileList.resize(count);
  for (size_t i = 0; i < count; ++i)
    state.FileList[i] = "/music/track" + std::to_string(i) + ".mp3";
  state.PrepareLoadStage();
  for (size_t i = 0; i < count; ++i) {
    TARObject& object = state.AudioObjects[i];
    object.FileName = &state.FileList[i];
    auto stats = std::make_unique<TFFTFrameStatsObject>();
    const bool duplicate = i > 0 && random() % 10 == 0;
    if (duplicate) {
      const size_t original = random() % i;
      const TARObject& source = state.AudioObjects[original];
      object.PlayTime = source.PlayTime + (random() % 100) / 100.0;
      stats->FFTFrameStats = source.FFTFrameStatsObject->FFTFrameStats;
      if (static_cast<int>(stats->FFTFrameStats.size()) < FramesFor(object.PlayTime))
        stats->FFTFrameStats.push_back(stats->FFTFrameStats.back());
      if (random() % 4 == 0) state.FileHashes[i] = state.FileHashes[original];
    } else {
      object.PlayTime = std::clamp(playtime(random), 5.0, 3600.0);
      for (int f = 0; f < FramesFor(object.PlayTime); ++f)
        stats->FFTFrameStats.push_back({static_cast<int32_t>(bin(random) * 172)});
      state.FileHashes[i] = "H" + std::to_string(i);
    }
    if (random() % 50 == 0) {
      state.Artists[i] = "Artist " + std::to_string(random() % 100);
      state.Titles[i] = "Title " + std::to_string(random() % 20);
    }
    object.DataLength = static_cast<int64_t>(stats->FFTFrameStats.size());
    object.FFTFrameStatsObject = std::move(stats);
  }
}

// CPU seconds of the whole process so far. The workers run in the idle
// scheduling class, so wall time says more about other load on the machine
// than about the work done.
double ProcessCpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The stage as the product runs it: its workers over the candidates' windows,
// fingerprints read through the window. CPU seconds; the matches as
// unordered pairs of names.
double RunStage2(TSearchState& state, const TSearchOptions& options, const TFingerprintStore& store,
                 std::set<std::pair<std::string, std::string>>& matches) {
  state.MatchesHolder.Clear();
  state.ProcessedCount = 0;
  state.RunningCompareThreads = 0;
  const double start = ProcessCpuSeconds();
  const TPairCandidates candidates(state, options);
  TCompareStageContext context{state, options, CompareCompactPeaks, &candidates};
  context.Store = &store;
  const TComparePlan plan = PlanCompare(candidates, context);
  TFingerprintWindow window(candidates, store, plan.Needed);
  context.Window = &window;
  const int32_t workers = ProcessorCount();
  {
    std::vector<std::unique_ptr<TCompareThread>> threads;
    for (int32_t t = 0; t < workers; ++t) {
      ++state.RunningCompareThreads;
      threads.push_back(std::make_unique<TCompareThread>(TCompareThreadParameters{t, workers, 0}, context));
    }
    for (auto& thread : threads)
      thread->WaitFor();
  }
  const double seconds = ProcessCpuSeconds() - start;
  if (state.ProcessedCount != plan.Pairs) {
    std::fprintf(stderr, "visited %lld pairs, planned %lld\n",
                 static_cast<long long>(state.ProcessedCount.load()), static_cast<long long>(plan.Pairs));
    std::exit(1);
  }
  std::printf("windows: %lld pairs visited, at most %.1f MB of fingerprints held\n",
              static_cast<long long>(plan.Pairs), static_cast<double>(window.PeakBytes()) / 1e6);
  matches.clear();
  const auto& list = state.MatchesHolder.Matches();
  for (uint32_t k = 0; k < state.MatchesHolder.Count(); ++k) {
    auto a = list[k].FileName1.string(), b = list[k].FileName2.string();
    matches.insert(a < b ? std::pair(a, b) : std::pair(b, a));
  }
  return seconds;
}

// The rules applied to every ordered pair, as written, on every processor:
// the yardstick of the windows. CPU seconds; the matches as above.
double RunLiteralLoop(TSearchState& state, const TSearchOptions& options, const TFingerprintStore& store,
                      std::set<std::pair<std::string, std::string>>& matches) {
  const double start = ProcessCpuSeconds();
  const auto count = static_cast<int64_t>(state.AudioObjects.size());
  std::vector<std::shared_ptr<const TLoadedFingerprint>> fingerprints(static_cast<size_t>(count));
  const auto reader = store.OpenReader();
  for (int64_t i = 0; i < count; ++i)
    fingerprints[static_cast<size_t>(i)] = store.Load(i, *reader);
  const TCompareStageContext context{state, options, CompareCompactPeaks};
  std::vector<std::string> tags(static_cast<size_t>(count));
  for (int64_t i = 0; i < count; ++i)
    tags[static_cast<size_t>(i)] =
        TPairCandidates::TagKey(state.Artists[static_cast<size_t>(i)], state.Titles[static_cast<size_t>(i)]);
  const int32_t workers = ProcessorCount();
  std::vector<std::vector<std::pair<int64_t, int64_t>>> found(static_cast<size_t>(workers));
  std::atomic<int64_t> next{0};
  {
    std::vector<std::thread> threads;
    for (int32_t t = 0; t < workers; ++t) {
      threads.emplace_back([&, t] {
        for (int64_t i; (i = next++) < count;) {
          const TARObject& a = state.AudioObjects[static_cast<size_t>(i)];
          for (int64_t j = 0; j < count; ++j) {
            if (j == i) continue;
            const TARObject& b = state.AudioObjects[static_cast<size_t>(j)];
            bool match = !tags[static_cast<size_t>(i)].empty() &&
                         tags[static_cast<size_t>(i)] == tags[static_cast<size_t>(j)];
            if (!(options.MinimumPlaytime > a.PlayTime || options.MinimumPlaytime > b.PlayTime ||
                  std::fabs(a.PlayTime - b.PlayTime) > options.PlaytimeLimitSeconds ||
                  a.DataLength < b.DataLength)) {
              match = match ||
                      state.FileHashes[static_cast<size_t>(i)] == state.FileHashes[static_cast<size_t>(j)] ||
                      FingerprintRulesReason(context, *fingerprints[static_cast<size_t>(i)],
                                             *fingerprints[static_cast<size_t>(j)], TARCompareSettings())
                          .Matched();
            }
            if (match) found[static_cast<size_t>(t)].emplace_back(i, j);
          }
        }
      });
    }
    for (auto& thread : threads)
      thread.join();
  }
  matches.clear();
  for (const auto& pairs : found)
    for (const auto& [i, j] : pairs) {
      auto a = state.FileList[static_cast<size_t>(i)].string(),
           b = state.FileList[static_cast<size_t>(j)].string();
      matches.insert(a < b ? std::pair(a, b) : std::pair(b, a));
    }
  return ProcessCpuSeconds() - start;
}

}  // namespace

int main(int argc, char** argv) {
  // stage2_bench [RECORDS] [--windowed-only]; the second form is for profiling.
  const size_t count = argc > 1 ? static_cast<size_t>(std::atol(argv[1])) : 50000;
  const bool windowedOnly = argc > 2 && std::string(argv[2]) == "--windowed-only";
  TSearchState state;
  MakeRecords(state, count);
  TSearchOptions options;  // the designed defaults: playtime limit 2 s, minimum 15 s
  options.AcousticMatch = false;
  TFingerprintStore store(state.FileList, std::filesystem::path(), false);
  for (size_t i = 0; i < count; ++i)
    store.KeepInMemory(static_cast<int64_t>(i), TakeFingerprints(state.AudioObjects[i], false));
  std::printf("records: %zu, workers: %d\n", count, ProcessorCount());

  std::set<std::pair<std::string, std::string>> literal, windowed;
  const double windowedSeconds = RunStage2(state, options, store, windowed);
  std::printf("windowed: %.3f CPU s, %zu matching pairs\n", windowedSeconds, windowed.size());
  std::fflush(stdout);
  if (windowedOnly) return 0;
  const double literalSeconds = RunLiteralLoop(state, options, store, literal);
  std::printf("literal loop: %.3f CPU s, %zu matching pairs\n", literalSeconds, literal.size());
  if (literal != windowed) {
    std::printf("match sets differ\n");
    return 1;
  }
  std::printf("match sets identical\n");
  std::printf("stage2 speedup over literal loop: %.1f\n", literalSeconds / windowedSeconds);
  return 0;
}
