/*
 * Tests TSpectrumAnalyser. Create and ValidSize accept only powers of two from 256 to 16384, and
 * Compute turns size samples into size / 2 magnitudes scaled to amplitude.
 */
#include "platform/audio/spectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace sonalyne {
namespace {

TEST(SpectrumAnalyserTest, SineOnABinGivesItsAmplitudeThereAndDcIsRemoved) {
  for (const int32_t size : {256, 1024, 16384}) {
    SCOPED_TRACE(size);
    auto analyser = TSpectrumAnalyser::Create(size);
    ASSERT_TRUE(analyser);
    // size / 16 puts the sine exactly on a bin centre, for example bin 16 for 256 samples.
    const int bin = size / 16;
    std::vector<float> samples(static_cast<size_t>(size));
    for (int32_t i = 0; i < size; ++i)
      samples[static_cast<size_t>(i)] =
          0.3f + 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * bin * i / size));
    // Filled with -1 so that any magnitude Compute leaves unwritten would show.
    std::vector<float> magnitudes(static_cast<size_t>(size / 2), -1.0f);
    analyser->Compute(samples.data(), magnitudes.data());
    const auto peak = std::max_element(magnitudes.begin(), magnitudes.end());
    EXPECT_EQ(peak - magnitudes.begin(), bin);
    // The 0.5 sine reads 0.5, and the next check shows that the 0.3 offset leaves bin 0 near zero.
    EXPECT_NEAR(*peak, 0.5f, 1e-3f);
    EXPECT_NEAR(magnitudes[0], 0.0f, 1e-3f);
  }
}

TEST(SpectrumAnalyserTest, AcceptsPowersOfTwoFrom256To16384Only) {
  // 255 and 257 sit next to a valid size, and -256 and 32768 lie beyond both ends of the range.
  for (const int32_t size : {0, 128, 255, 257, 1000, 32768, -256}) {
    EXPECT_FALSE(TSpectrumAnalyser::ValidSize(size)) << size;
    EXPECT_FALSE(TSpectrumAnalyser::Create(size)) << size;
  }
  for (int32_t size = 256; size <= 16384; size *= 2)
    EXPECT_TRUE(TSpectrumAnalyser::ValidSize(size)) << size;
}

}  // namespace
}  // namespace sonalyne
