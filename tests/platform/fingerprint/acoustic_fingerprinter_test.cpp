/*
 * Tests the decimator and the fingerprinter on synthesized audio: a tune of moving notes is fed in
 * blocks to TAcousticFingerprinter and the items it returns are compared bit by bit with the
 * fingerprint chromaprint computes itself from 16-bit PCM of the same samples. The decimator tests
 * check which frequencies survive a 4:1 reduction and that splitting the input never changes the
 * output. The fingerprinter tests check that block size does not matter, that a very short stream
 * yields no items and that a zero rate is refused. Every helper builds its own fingerprinter or
 * decimator, so no state passes between tests.
 */
#include "platform/fingerprint/acoustic_fingerprinter.h"

#include <chromaprint.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/fingerprint/decimator.h"

namespace sonalyne {
namespace {

// 44100 is 4 × 11025, so a decimation factor of 4 takes it to the 11025 Hz rate the library's item
// duration is measured in below.
constexpr uint32_t kRate = 44100;

// Notes of a simple tune over a changing chord, so the pitch features the
// fingerprint is made of move: a steady tone would give a fingerprint with
// nothing to align.
std::vector<float> Tune(uint32_t rate, double seconds) {
  // The length truncates seconds × rate: 0.2 s at 44100 Hz gives 8820 samples.
  std::vector<float> samples(static_cast<size_t>(seconds * rate));
  const double twoPi = 2 * std::numbers::pi;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The note index rises every 0.4 s; at t = 1.0 it is 2.
    const int note = static_cast<int>(t * 2.5);
    // The melody steps by (note·5 + note/3·2) mod 12 semitones above 220 Hz; for note 2 that is 10
    // semitones, 220 · 2^(10/12) ≈ 392 Hz.
    const double melody = 220 * std::pow(2.0, ((note * 5 + note / 3 * 2) % 12) / 12.0);
    // The chord root moves 7 semitones every 1.6 s above 110 Hz; the two other chord tones below
    // sit at fixed ratios to it.
    const double chord = 110 * std::pow(2.0, ((static_cast<int>(t / 1.6) * 7) % 12) / 12.0);
    // t − note/2.5 is the time since the current note began, so each note starts at full level and
    // falls to e^−1.2 ≈ 0.30 by the next one.
    const double decay = std::exp(-3 * (t - note / 2.5));
    // The peak stays below full scale (0.35 · 1.5 + 0.12 · 3 = 0.885), so the 16-bit conversion
    // for the library never has to clip.
    samples[i] = static_cast<float>(
        0.35 * decay * (std::sin(twoPi * melody * t) + 0.5 * std::sin(2 * twoPi * melody * t)) +
        0.12 * (std::sin(twoPi * chord * t) + std::sin(twoPi * chord * 1.26 * t) +
                std::sin(twoPi * chord * 1.498 * t)));
  }
  return samples;
}

// One fingerprinter takes every block in order; a failed Create is reported and yields an empty
// result rather than a null dereference.
std::vector<uint32_t> FingerprintInBlocks(const std::vector<float>& samples, uint32_t rate, size_t block) {
  auto fingerprinter = TAcousticFingerprinter::Create(rate);
  EXPECT_TRUE(fingerprinter);
  if (!fingerprinter) return {};
  for (size_t at = 0; at < samples.size(); at += block)
    EXPECT_TRUE(fingerprinter->Feed(std::span(samples).subspan(at, std::min(block, samples.size() - at))));
  return fingerprinter->Finish();
}

// The library's own fingerprint of the same samples, resampled by the library.
std::vector<uint32_t> LibraryFingerprint(const std::vector<float>& samples, uint32_t rate) {
  // The library is fed 16-bit PCM, mono, at the source rate, so its own resampler does the rate
  // change that the fingerprinter does by decimating.
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lrint(std::clamp(samples[i] * 32767.0f, -32768.0f, 32767.0f)));
  ChromaprintContext* context = chromaprint_new(CHROMAPRINT_ALGORITHM_DEFAULT);
  EXPECT_EQ(chromaprint_start(context, static_cast<int>(rate), 1), 1);
  EXPECT_EQ(chromaprint_feed(context, pcm.data(), static_cast<int>(pcm.size())), 1);
  EXPECT_EQ(chromaprint_finish(context), 1);
  uint32_t* raw = nullptr;
  int size = 0;
  EXPECT_EQ(chromaprint_get_raw_fingerprint(context, &raw, &size), 1);
  // The items are copied out before the library's buffer is released below.
  std::vector<uint32_t> items(raw, raw + size);
  // The item duration is in samples at 11025 Hz; if it differed from ItemSeconds, the two
  // sequences would not step in time and comparing them would say nothing.
  EXPECT_EQ(chromaprint_get_item_duration(context),
            static_cast<int>(std::lround(TAcousticFingerprinter::ItemSeconds() * 11025)));
  chromaprint_dealloc(raw);
  chromaprint_free(context);
  return items;
}

// Share of differing bits of the items both have, aligned at their starts.
double BitErrorRate(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  // Only the items both sequences have are compared, from the start; surplus items of the longer
  // one are ignored.
  const size_t count = std::min(a.size(), b.size());
  int64_t errors = 0;
  for (size_t i = 0; i < count; ++i)
    errors += std::popcount(a[i] ^ b[i]);
  // With no item in common the rate is 1.0, so an empty fingerprint fails any threshold below 1.
  return count == 0 ? 1.0 : static_cast<double>(errors) / (32.0 * static_cast<double>(count));
}

// Averages from index from on, which must be below the size or the division is by zero; callers
// skip the first outputs so the filter's start-up does not count.
double Rms(const std::vector<float>& samples, size_t from) {
  double sum = 0;
  for (size_t i = from; i < samples.size(); ++i)
    sum += samples[i] * samples[i];
  return std::sqrt(sum / static_cast<double>(samples.size() - from));
}

std::vector<float> Sine(double frequency, uint32_t rate, size_t count) {
  std::vector<float> samples(count);
  for (size_t i = 0; i < count; ++i)
    samples[i] =
        static_cast<float>(std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / rate));
  return samples;
}

TEST(DecimatorTest, KeepsThePitchBandAndStopsWhatWouldFoldIntoIt) {
  TDecimator decimator(4);
  struct TCase {
    double Frequency;
    double MinRms, MaxRms;
  };
  // A sine's RMS is 0.707. 1 kHz and 3.5 kHz pass; 8 kHz and 10 kHz would
  // fold to 3 kHz and 1 kHz.
  const TCase cases[] = {{1000, 0.70, 0.72}, {3500, 0.70, 0.72}, {8000, 0, 0.001}, {10000, 0, 0.001}};
  // A fresh decimator per frequency keeps filter history from one case out of the next; one second
  // at 44100 Hz must give exactly 11025 outputs.
  for (const TCase& c : cases) {
    std::vector<float> out;
    TDecimator fresh(4);
    fresh.Process(Sine(c.Frequency, kRate, 44100), out);
    ASSERT_EQ(out.size(), 11025u);
    const double rms = Rms(out, 100);
    EXPECT_GE(rms, c.MinRms) << c.Frequency;
    EXPECT_LE(rms, c.MaxRms) << c.Frequency;
  }
}

TEST(DecimatorTest, OutputDoesNotDependOnHowTheInputIsSplit) {
  const std::vector<float> input = Tune(kRate, 1);
  std::vector<float> whole, pieces;
  TDecimator(4).Process(input, whole);
  TDecimator decimator(4);
  // Block sizes run 1, 4, 7, … and wrap back to small sizes after passing 997, so the splits fall
  // at many different offsets, single samples included.
  for (size_t at = 0, block = 1; at < input.size(); at += block, block = block % 997 + 3)
    decimator.Process(std::span(input).subspan(at, std::min(block, input.size() - at)), pieces);
  EXPECT_EQ(whole, pieces);
  std::vector<float> same;
  // A factor of 1 must pass the input through unchanged.
  TDecimator(1).Process(input, same);
  EXPECT_EQ(same, input);
}

TEST(AcousticFingerprinterTest, DecimatingFirstGivesTheLibrarysOwnFingerprint) {
  const std::vector<float> tune = Tune(kRate, 20);
  const std::vector<uint32_t> ours = FingerprintInBlocks(tune, kRate, 256);
  const std::vector<uint32_t> library = LibraryFingerprint(tune, kRate);
  // 20 s must give more than 130 items; the two counts may differ by at most one, and under 2 % of
  // the compared bits may differ.
  ASSERT_GT(ours.size(), 130u);
  EXPECT_LE(std::abs(static_cast<int>(ours.size()) - static_cast<int>(library.size())), 1);
  EXPECT_LT(BitErrorRate(ours, library), 0.02);
  // A rate that is no multiple of the working rate is left to the library.
  const std::vector<uint32_t> at48k = FingerprintInBlocks(Tune(48000, 20), 48000, 1024);
  EXPECT_LT(BitErrorRate(ours, at48k), 0.02);
}

TEST(AcousticFingerprinterTest, BlockSizesDoNotMatterAndShortStreamsGiveNothing) {
  const std::vector<float> tune = Tune(kRate, 5);
  const std::vector<uint32_t> whole = FingerprintInBlocks(tune, kRate, tune.size());
  EXPECT_FALSE(whole.empty());
  EXPECT_EQ(FingerprintInBlocks(tune, kRate, 333), whole);
  // 0.2 s of audio is too short for any item, and Create refuses a rate of zero.
  EXPECT_TRUE(FingerprintInBlocks(Tune(kRate, 0.2), kRate, 256).empty());
  EXPECT_FALSE(TAcousticFingerprinter::Create(0));
}

}  // namespace
}  // namespace sonalyne
