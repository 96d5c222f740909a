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
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/fingerprint/acoustic_fingerprinter.h"
#include "search/compare/acoustic_compare.h"
#include "search/compare/fingerprint_compare.h"
#include "search/fingerprint/audio_decoder.h"
#include "search/model/search_state.h"
#include "search/workers/compare_thread.h"
#include "search/workers/pair_candidates.h"
#include "search/workers/thread_priority.h"

namespace {

using namespace sonalyne;

constexpr double kFramesPerSecond = 44100.0 / 256.0;
const double kItemsPerSecond = 1 / TAcousticFingerprinter::ItemSeconds();

// One decoded piece of music.
struct TTrack {
  std::filesystem::path File;
  TFFTFrameStats Peaks;
  TAcousticFingerprint Items;
  double PlayTime = 0;
};

// A stretch of a track.
struct TSegment {
  size_t Track = 0;
  double Start = 0;  // seconds
  double Length = 0;
};

// How one record's fingerprints are made from the tracks.
struct TRecordPlan {
  std::vector<TSegment> Segments;
  double PlayTime = 0;
  int64_t Frames = 0;
  int32_t FrameShift = 0;  // frames left out at the start (below 0: silent frames put in front)
  double PeakNoise = 0;    // share of peaks moved by one bin
  uint64_t Seed = 0;
};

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

TTrack DecodeTrack(const std::filesystem::path& file) {
  TTrack track;
  track.File = file;
  TARObject record;
  record.FileName = &track.File;
  const int32_t code = CreateAudioObject(record, TARDecodeSettings{});
  if (code != kDecodeOk || !record.FFTFrameStatsObject || record.AcousticFingerprint.empty()) {
    std::fprintf(stderr, "%s: cannot decode (result code %d)\n", file.c_str(), code);
    std::exit(1);
  }
  track.Peaks = std::move(record.FFTFrameStatsObject->FFTFrameStats);
  track.Items = std::move(record.AcousticFingerprint);
  track.PlayTime = record.PlayTime;
  return track;
}

template <typename T>
void AppendStretch(std::vector<T>& out, const std::vector<T>& from, double start, double length,
                   double rate) {
  const auto first = std::min(static_cast<size_t>(start * rate), from.size());
  const auto count = std::min(static_cast<size_t>(length * rate), from.size() - first);
  out.insert(out.end(), from.begin() + static_cast<std::ptrdiff_t>(first),
             from.begin() + static_cast<std::ptrdiff_t>(first + count));
}

TFFTFrameStats MakePeaks(const TRecordPlan& plan) {
  TFFTFrameStats peaks;
  peaks.reserve(static_cast<size_t>(plan.Frames + std::abs(plan.FrameShift)));
  if (plan.FrameShift < 0) peaks.resize(static_cast<size_t>(-plan.FrameShift));
  for (const TSegment& segment : plan.Segments)
    AppendStretch(peaks, gTracks[segment.Track].Peaks, segment.Start, segment.Length, kFramesPerSecond);
  if (plan.FrameShift > 0)
    peaks.erase(peaks.begin(), peaks.begin() + std::min<std::ptrdiff_t>(plan.FrameShift, std::ssize(peaks)));
  if (plan.PeakNoise > 0) {
    std::mt19937_64 random(plan.Seed);
    std::bernoulli_distribution move(plan.PeakNoise);
    for (TFFTFrameStat& peak : peaks)
      if (peak.PeakFreq > 0 && move(random)) peak.PeakFreq += (random() & 1) ? 172 : -172;
  }
  return peaks;
}

// The peaks of records made on demand and kept while they are in use: the
// records lie in playtime order and a worker's pairs in a window of it, so
// the same few hundred are asked for again and again, and the peaks of all
// records never need to be held at once.
class TPeakCache {
 public:
  explicit TPeakCache(const std::vector<TRecordPlan>& plans) : FPlans(plans) {}
  // Shared, so a record dropped from the cache lives on while it is compared.
  std::shared_ptr<const TARObject> Get(int64_t index) {
    const auto found = FObjects.find(index);
    if (found != FObjects.end()) return found->second;
    if (FOrder.size() >= kCapacity) {
      FObjects.erase(FOrder.front());
      FOrder.pop_front();
    }
    auto object = std::make_shared<TARObject>();
    object->FFTFrameStatsObject = std::make_unique<TFFTFrameStatsObject>();
    object->FFTFrameStatsObject->FFTFrameStats = MakePeaks(FPlans[static_cast<size_t>(index)]);
    object->DataLength = static_cast<int64_t>(object->FFTFrameStatsObject->FFTFrameStats.size());
    FOrder.push_back(index);
    FObjects.emplace(index, object);
    return object;
  }

 private:
  static constexpr size_t kCapacity = 1500;
  const std::vector<TRecordPlan>& FPlans;
  std::unordered_map<int64_t, std::shared_ptr<const TARObject>> FObjects;
  std::deque<int64_t> FOrder;
};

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
    const auto start = static_cast<std::ptrdiff_t>(10 * kItemsPerSecond);
    minutes.emplace_back(track.Items.begin() + start,
                         track.Items.begin() + start + static_cast<std::ptrdiff_t>(60 * kItemsPerSecond));
  }
  std::vector<double> rates;
  for (size_t a = 0; a < minutes.size(); ++a)
    for (size_t b = a + 1; b < minutes.size(); ++b)
      rates.push_back(Rate(CompareAcousticFingerprints(minutes[a], minutes[b], 0)));
  return rates;
}

// Records: playtimes like a music collection, fingerprints pieced together
// from stretches of 5 to 30 seconds of the tracks, about one in ten a copy of
// an earlier record: a playtime up to a second longer or shorter, shifted by up
// to three items (and the peaks by as many frames), with bits flipped at a
// re-encode's rate and a tenth of the peaks moved by one bin.
std::vector<TRecordPlan> MakePlans(size_t count, const std::vector<double>& copyRates,
                                   std::vector<TAcousticFingerprint>& items) {
  std::mt19937_64 random(42);
  std::lognormal_distribution<double> playtime(std::log(230.0), 0.45);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<TRecordPlan> plans(count);
  items.assign(count, {});
  for (size_t i = 0; i < count; ++i) {
    TRecordPlan& plan = plans[i];
    plan.Seed = random();
    const bool copy = i > 0 && random() % 10 == 0;
    if (copy) {
      const size_t original = random() % i;
      const TRecordPlan& source = plans[original];
      plan.Segments = source.Segments;
      plan.PlayTime = std::max(20.0, source.PlayTime + (unit(random) - 0.5) * 2);
      plan.Segments.back().Length =
          std::max(1.0, plan.Segments.back().Length + plan.PlayTime - source.PlayTime);
      const int itemShift = static_cast<int>(random() % 7) - 3;
      plan.FrameShift = static_cast<int32_t>(std::lround(itemShift * kFramesPerSecond / kItemsPerSecond)) +
                        static_cast<int32_t>(random() % 21) - 10;
      plan.PeakNoise = 0.1;
      TAcousticFingerprint& out = items[i];
      for (const TSegment& segment : plan.Segments)
        AppendStretch(out, gTracks[segment.Track].Items, segment.Start, segment.Length, kItemsPerSecond);
      if (itemShift > 0)
        out.erase(out.begin(), out.begin() + std::min<std::ptrdiff_t>(itemShift, std::ssize(out)));
      for (int k = 0; k < -itemShift; ++k)
        out.insert(out.begin(), static_cast<uint32_t>(random()));
      const double flip =
          copyRates.empty() ? 0.02 + 0.08 * unit(random) : copyRates[random() % copyRates.size()];
      std::bernoulli_distribution flips(flip);
      for (uint32_t& item : out)
        for (int bit = 0; bit < 32; ++bit)
          if (flips(random)) item ^= 1u << bit;
    } else {
      plan.PlayTime = std::clamp(playtime(random), 20.0, 1200.0);
      double left = plan.PlayTime;
      while (left > 0) {
        const size_t track = random() % gTracks.size();
        const double length = std::min(left, 5 + 25 * unit(random));
        const double start = unit(random) * std::max(0.0, gTracks[track].PlayTime - length);
        plan.Segments.push_back({track, start, length});
        left -= length;
      }
      for (const TSegment& segment : plan.Segments)
        AppendStretch(items[i], gTracks[segment.Track].Items, segment.Start, segment.Length, kItemsPerSecond);
    }
    int64_t frames = 0;
    for (const TSegment& segment : plan.Segments)
      frames += static_cast<int64_t>(segment.Length * kFramesPerSecond);
    plan.Frames = std::max<int64_t>(0, frames - plan.FrameShift);
  }
  return plans;
}

struct TStageOutcome {
  double CompareSeconds = 0;  // CPU time inside the comparison
  double StageSeconds = 0;    // CPU time of the whole stage
  int64_t Comparisons = 0;
  std::map<TMatchRule, int64_t> Rules;  // matched ordered pairs by rule
};

TStageOutcome RunStage(TSearchState& state, const TSearchOptions& options, const TPairCandidates& candidates,
                       TCompareFunction compare, TAcousticCompareFunction acoustic) {
  state.MatchesHolder.Clear();
  state.ProcessedCount = 0;
  state.CompareNextIndex = -1;
  state.RunningCompareThreads = 0;
  TCompareStageContext context{state, options, std::move(compare), &candidates, std::move(acoustic)};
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
  for (uint32_t k = 0; k < state.MatchesHolder.Count(); ++k)
    ++outcome.Rules[list[k].Reason.Rule];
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

  std::vector<TAcousticFingerprint> items;
  std::vector<TRecordPlan> plans = MakePlans(count, copyRates, items);
  // Records in playtime order, so the peaks made on demand are reused.
  std::vector<size_t> order(count);
  for (size_t i = 0; i < count; ++i)
    order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return plans[a].PlayTime < plans[b].PlayTime; });
  TSearchState state;
  state.FileList.resize(count);
  for (size_t i = 0; i < count; ++i) {
    // Appended, not "literal" + text, which GCC 12 warns about falsely when optimising.
    std::string name = "/music/record";
    name += std::to_string(i);
    state.FileList[i] = name;
  }
  state.PrepareLoadStage();
  std::vector<TRecordPlan> sortedPlans(count);
  int64_t copiesMade = 0;
  for (size_t k = 0; k < count; ++k) {
    const size_t i = order[k];
    sortedPlans[k] = plans[i];
    TARObject& object = state.AudioObjects[k];
    object.FileName = &state.FileList[k];
    object.PlayTime = plans[i].PlayTime;
    object.DataLength = plans[i].Frames;
    // The peaks are made when a comparison asks for them; an empty object
    // stands for them so the rules reach the comparison.
    object.FFTFrameStatsObject = std::make_unique<TFFTFrameStatsObject>();
    object.AcousticFingerprint = std::move(items[i]);
    object.User = &sortedPlans[k];
    state.FileHashes[k] = std::to_string(i);
    copiesMade += plans[i].PeakNoise > 0;
  }
  TSearchOptions options;  // the designed defaults: playtime limit 2 s, minimum playtime 15 s
  const TPairCandidates candidates(state, options);
  std::printf("records: %zu (%lld copies), workers: %d\n", count, static_cast<long long>(copiesMade),
              ProcessorCount());
  std::fflush(stdout);

  std::atomic<int64_t> frameNanoseconds{0}, acousticNanoseconds{0}, frameComparisons{0},
      acousticComparisons{0};
  const auto indexOf = [&](const TARObject& object) {
    return static_cast<int64_t>(static_cast<const TRecordPlan*>(object.User) - sortedPlans.data());
  };
  const TCompareFunction framesOnly = [&](const TARObject& first, const TARObject& second,
                                          const TARCompareSettings& settings, TARCompareResult& result) {
    thread_local std::unique_ptr<TPeakCache> cache;
    if (!cache) cache = std::make_unique<TPeakCache>(sortedPlans);
    const std::shared_ptr<const TARObject> a = cache->Get(indexOf(first));
    const std::shared_ptr<const TARObject> b = cache->Get(indexOf(second));
    const double start = ThreadCpuSeconds();
    const int32_t code = CompareAudioObjects(*a, *b, settings, result);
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
  const TStageOutcome frames = RunStage(state, framesOptions, candidates, framesOnly, acousticOnly);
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
  const TCompareFunction neverAgree = [](const TARObject&, const TARObject&, const TARCompareSettings&,
                                         TARCompareResult& result) {
    result = TARCompareResult{};
    return 0;
  };
  const TStageOutcome acoustic = RunStage(state, options, candidates, neverAgree, acousticOnly);
  const double acousticSeconds = static_cast<double>(acousticNanoseconds) / 1e9;
  std::printf(
      "acoustic compare: %lld comparisons, %.1f CPU s in the comparison (stage %.1f CPU s), %lld pairs "
      "matched by it\n",
      static_cast<long long>(acousticComparisons.load()), acousticSeconds, acoustic.StageSeconds,
      static_cast<long long>(
          acoustic.Rules.count(TMatchRule::Acoustic) ? acoustic.Rules.at(TMatchRule::Acoustic) : 0));
  if (frameSeconds <= 0) {
    std::printf("no frame comparison was timed\n");
    return 1;
  }
  std::printf("acoustic compare time / frame compare time: %.2f\n", acousticSeconds / frameSeconds);
  return 0;
}
