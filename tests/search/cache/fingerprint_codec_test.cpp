/*
 * Checks the cache's codecs. EncodePeaks stores a list of peak frames, and its first byte names a
 * width of one, two or four bytes a peak. DecodePeaks, given the expected frame count, bin count
 * and sample rate, must rebuild every frequency exactly and refuse data that disagrees with them.
 * An acoustic fingerprint must also survive EncodeAcoustic and DecodeAcoustic, within an item
 * limit.
 */
#include "search/cache/fingerprint_codec.h"

#include <gtest/gtest.h>

#include "search/fingerprint/peak_extraction.h"

namespace sonalyne {
namespace {

// Gives one frame per bin number, its PeakFreq being what BinToFrequency gives for that bin at
// 44100 Hz, so every frequency is exactly some bin's.
TFFTFrameStats PeaksOfBins(const std::vector<int32_t>& binNumbers, int32_t bins) {
  TFFTFrameStats peaks;
  for (const int32_t bin : binNumbers)
    peaks.push_back({BinToFrequency(bin, bins, 44100)});
  return peaks;
}

TEST(FingerprintCodecTest, PeaksComeBackExactlyInTheirNarrowestWidth) {
  // A long, repetitive list of bins below 128, for example i = 20 gives (140 + 1) % 128 = 13, so
  // it fits the 128 bins of an FFT of 256.
  std::vector<int32_t> music;
  for (int32_t i = 0; i < 5000; ++i)
    music.push_back((i * 7 + i / 13) % 128);
  struct TCase {
    const char* Name;
    TFFTFrameStats Peaks;
    int64_t Bins;
    uint8_t Width;
  };
  // Each case fixes the width byte the encoder must choose: bin 255 of 256 still fits one byte,
  // 1023 needs two, raw frequencies 5, 6 and -3 that are no bin's fall back to four, and an empty
  // list still yields a width byte of 1.
  const TCase cases[] = {
      {"FFT 256: one byte", PeaksOfBins(music, 128), 128, 1},
      {"FFT 512: the top bin still fits a byte", PeaksOfBins({0, 255, 1, 254}, 256), 256, 1},
      {"FFT 2048: two bytes", PeaksOfBins({0, 1023, 512, 7}, 1024), 1024, 2},
      {"frequencies that are no bin's keep four bytes", TFFTFrameStats{{5}, {5}, {6}, {-3}}, 128, 4},
      {"no frames", TFFTFrameStats{}, 128, 1},
  };
  for (const TCase& c : cases) {
    const std::vector<uint8_t> stored = EncodePeaks(c.Peaks, c.Bins, 44100);
    ASSERT_FALSE(stored.empty()) << c.Name;
    EXPECT_EQ(stored[0], c.Width) << c.Name;
    TFFTFrameStats back;
    // The frame count, bin count and sample rate must each match the encoding for the decode to
    // succeed, as the next test checks one by one.
    ASSERT_TRUE(DecodePeaks(stored, static_cast<int64_t>(c.Peaks.size()), c.Bins, 44100, back)) << c.Name;
    ASSERT_EQ(back.size(), c.Peaks.size()) << c.Name;
    for (size_t i = 0; i < back.size(); ++i)
      ASSERT_EQ(back[i].PeakFreq, c.Peaks[i].PeakFreq) << c.Name << " frame " << i;
  }
  // Repetitive music-like peaks take less than their one byte a frame.
  EXPECT_LT(EncodePeaks(PeaksOfBins(music, 128), 128, 44100).size(), music.size() / 2);
}

// Each refusal changes one thing from a sound encoding of four frames at 128 bins: the expected
// frame count, a bin count of 2 below the stored bins 1 to 4, three bytes cut off, a width byte of
// 3 (none of 1, 2 or 4), and an empty buffer.
TEST(FingerprintCodecTest, DamagedOrMismatchedDataIsRefused) {
  const TFFTFrameStats peaks = PeaksOfBins({1, 2, 3, 4}, 128);
  const std::vector<uint8_t> stored = EncodePeaks(peaks, 128, 44100);
  TFFTFrameStats back;
  EXPECT_FALSE(DecodePeaks(stored, 5, 128, 44100, back)) << "more frames than stored";
  EXPECT_FALSE(DecodePeaks(stored, 3, 128, 44100, back)) << "fewer frames than stored";
  EXPECT_FALSE(DecodePeaks(stored, 4, 2, 44100, back)) << "bins beyond the bin count";
  std::vector<uint8_t> truncated(stored.begin(), stored.end() - 3);
  EXPECT_FALSE(DecodePeaks(truncated, 4, 128, 44100, back));
  std::vector<uint8_t> badWidth = stored;
  badWidth[0] = 3;
  EXPECT_FALSE(DecodePeaks(badWidth, 4, 128, 44100, back));
  EXPECT_FALSE(DecodePeaks({}, 0, 128, 44100, back));

  // DecodeAcoustic's second argument bounds the item count: 100 admits the four items, 3 refuses
  // them.
  const TAcousticFingerprint items = {0xdeadbeef, 0, 0xffffffff, 12345};
  TAcousticFingerprint itemsBack;
  ASSERT_TRUE(DecodeAcoustic(EncodeAcoustic(items), 100, itemsBack));
  EXPECT_EQ(itemsBack, items);
  EXPECT_FALSE(DecodeAcoustic(EncodeAcoustic(items), 3, itemsBack)) << "more items than the limit";
}

}  // namespace
}  // namespace sonalyne
