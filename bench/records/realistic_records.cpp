/*
 * Decodes real tracks, then plans synthetic records as lists of track segments, and builds each
 * record's peak frames and acoustic items from those segments when asked. MakePlans draws every
 * plan from one generator seeded with 42, so the same count gives the same plans. About one plan
 * in ten copies the segments of an earlier one and carries a shift, peak noise and a bit flip
 * rate. MakePeaks and MakeItems seed their noise from the plan's Seed, so a record rebuilt later
 * gets identical fingerprints.
 */
#include "realistic_records.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "platform/fingerprint/acoustic_fingerprinter.h"
#include "search/fingerprint/audio_decoder.h"
#include "search/fingerprint/peak_extraction.h"

namespace sonalyne::bench {
namespace {

constexpr int32_t kBins = 128;  // FFT size 256

// Turns seconds into element indices at rate, truncating, and clamps both ends to the source. E.g.
// at rate 100, start 2.5 and length 1.0 copy elements 250 to 349; a segment past the track's end
// adds fewer or none.
template <typename T>
void AppendStretch(std::vector<T>& out, const std::vector<T>& from, double start, double length,
                   double rate) {
  const auto first = std::min(static_cast<size_t>(start * rate), from.size());
  const auto count = std::min(static_cast<size_t>(length * rate), from.size() - first);
  out.insert(out.end(), from.begin() + static_cast<std::ptrdiff_t>(first),
             from.begin() + static_cast<std::ptrdiff_t>(first + count));
}

}  // namespace

double ItemsPerSecond() {
  return 1 / TAcousticFingerprinter::ItemSeconds();
}

// Exits the process when a file yields no peaks or no acoustic items, so callers only ever get
// complete tracks.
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

std::vector<TRecordPlan> MakePlans(const std::vector<TTrack>& tracks, size_t count,
                                   const std::vector<double>& copyRates) {
  std::mt19937_64 random(42);
  std::lognormal_distribution<double> playtime(std::log(230.0), 0.45);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<TRecordPlan> plans(count);
  for (size_t i = 0; i < count; ++i) {
    TRecordPlan& plan = plans[i];
    plan.Seed = random();
    // Record 0 is never a copy, so random() % i never divides by zero, and an original is always
    // an earlier, finished plan.
    const bool copy = i > 0 && random() % 10 == 0;
    if (copy) {
      const size_t original = random() % i;
      const TRecordPlan& source = plans[original];
      plan.CopyOf = static_cast<int64_t>(original);
      plan.Segments = source.Segments;
      // A copy plays within 1 s of its source, never under 20 s, and its last segment absorbs the
      // difference. E.g. source 200 s, last segment 12 s, new playtime 200.6 s gives 12.6 s.
      plan.PlayTime = std::max(20.0, source.PlayTime + (unit(random) - 0.5) * 2);
      plan.Segments.back().Length =
          std::max(1.0, plan.Segments.back().Length + plan.PlayTime - source.PlayTime);
      plan.ItemShift = static_cast<int32_t>(random() % 7) - 3;
      // The frame shift is the item shift converted to frames plus a jitter of -10 to 10 frames.
      plan.FrameShift =
          static_cast<int32_t>(std::lround(plan.ItemShift * kFramesPerSecond / ItemsPerSecond())) +
          static_cast<int32_t>(random() % 21) - 10;
      plan.PeakNoise = 0.1;
      // Uses measured re-encode rates when there are any, otherwise a rate from 2 % to 10 %.
      plan.BitFlips = copyRates.empty() ? 0.02 + 0.08 * unit(random) : copyRates[random() % copyRates.size()];
    } else {
      plan.PlayTime = std::clamp(playtime(random), 20.0, 1200.0);
      double left = plan.PlayTime;
      // Adds segments of 5 to 30 s until the playtime is covered, the last one cut to what is
      // left. A start is chosen so the segment fits in its track, or 0 if the track is shorter.
      while (left > 0) {
        const size_t track = random() % tracks.size();
        const double length = std::min(left, 5 + 25 * unit(random));
        const double start = unit(random) * std::max(0.0, tracks[track].PlayTime - length);
        plan.Segments.push_back({track, start, length});
        left -= length;
      }
    }
    int64_t frames = 0;
    for (const TSegment& segment : plan.Segments)
      frames += static_cast<int64_t>(segment.Length * kFramesPerSecond);
    // The frame count a record will have after its frame shift, never below zero.
    plan.Frames = std::max<int64_t>(0, frames - plan.FrameShift);
  }
  return plans;
}

TFFTFrameStats MakePeaks(const std::vector<TTrack>& tracks, const TRecordPlan& plan) {
  TFFTFrameStats peaks;
  peaks.reserve(static_cast<size_t>(plan.Frames + std::abs(plan.FrameShift)));
  // A negative shift puts empty frames in front; a positive one drops frames from the front.
  if (plan.FrameShift < 0) peaks.resize(static_cast<size_t>(-plan.FrameShift));
  for (const TSegment& segment : plan.Segments)
    AppendStretch(peaks, tracks[segment.Track].Peaks, segment.Start, segment.Length, kFramesPerSecond);
  if (plan.FrameShift > 0)
    peaks.erase(peaks.begin(), peaks.begin() + std::min<std::ptrdiff_t>(plan.FrameShift, std::ssize(peaks)));
  if (plan.PeakNoise > 0) {
    std::mt19937_64 random(plan.Seed);
    std::bernoulli_distribution move(plan.PeakNoise);
    // One bin up or down, to that bin's frequency, as a decoder would give it.
    for (TFFTFrameStat& peak : peaks) {
      if (peak.PeakFreq <= 0 || !move(random)) continue;
      // Bins are 22050 / 128 Hz wide, so 1000 Hz falls in bin 6 and moves to 5 or 7, kept within 1
      // to 127.
      const auto bin = static_cast<int32_t>(std::lround(peak.PeakFreq / (22050.0 / kBins)));
      const int32_t moved = std::clamp(bin + ((random() & 1) ? 1 : -1), 1, kBins - 1);
      peak.PeakFreq = BinToFrequency(moved, kBins, 44100);
    }
  }
  return peaks;
}

TAcousticFingerprint MakeItems(const std::vector<TTrack>& tracks, const TRecordPlan& plan) {
  TAcousticFingerprint items;
  for (const TSegment& segment : plan.Segments)
    AppendStretch(items, tracks[segment.Track].Items, segment.Start, segment.Length, ItemsPerSecond());
  // Seed + 1 keeps the item noise apart from the peak noise drawn from Seed.
  std::mt19937_64 random(plan.Seed + 1);
  if (plan.ItemShift > 0)
    items.erase(items.begin(), items.begin() + std::min<std::ptrdiff_t>(plan.ItemShift, std::ssize(items)));
  // A negative shift puts random items in front.
  for (int k = 0; k < -plan.ItemShift; ++k)
    items.insert(items.begin(), static_cast<uint32_t>(random()));
  // Each of the 32 bits flips on its own with probability BitFlips, so the expected bit error rate
  // equals it.
  if (plan.BitFlips > 0) {
    std::bernoulli_distribution flips(plan.BitFlips);
    for (uint32_t& item : items)
      for (int bit = 0; bit < 32; ++bit)
        if (flips(random)) item ^= 1u << bit;
  }
  return items;
}

}  // namespace sonalyne::bench
