/*
 * Checks ReadAACInfo, which turns TAACfile's results into a flat TAACInfo record, read from a
 * stream or a path. The record reshapes the values. MPEGVersion carries version, profile and rate
 * type in one string, and Profile is left empty. BitRate is whole kbit/s, truncated, while
 * BitRateType is text with the rate rounded. Every failure, from a missing path to a read error in
 * mid-walk, must give the all-zero record rather than partial fields.
 */
#include "audioinfo/aac/aac_info.h"

#include <gtest/gtest.h>

#include "audioinfo/aac/aac_test_streams.h"
#include "audioinfo/encoded_tone.h"
#include "audioinfo/failing_stream.h"
#include "platform/io/memory_stream.h"
#include "support/audio_fixtures.h"

namespace sonalyne {
namespace {

using namespace test;

// The zero record holds empty strings where TAACfile itself reports "Unknown", and BitRateTypeID 0
// as for CBR.
void ExpectZeroRecord(const TAACInfo& info) {
  EXPECT_FALSE(info.Valid);
  EXPECT_EQ(info.HeaderType, "");
  EXPECT_EQ(info.MPEGVersion, "");
  EXPECT_EQ(info.Profile, "");
  EXPECT_EQ(info.Channels, 0);
  EXPECT_EQ(info.SampleRate, 0);
  EXPECT_EQ(info.BitRate, 0);
  EXPECT_EQ(info.BitRateTypeID, 0);
  EXPECT_EQ(info.BitRateType, "");
  EXPECT_FALSE(info.VBR);
  EXPECT_EQ(info.Duration, 0);
  EXPECT_EQ(info.Ratio, 0);
  EXPECT_EQ(info.TotalFrames, 0);
}

TEST(AACInfoTest, ConstantBitRateRecord) {
  // 128166 bit/s: truncated to 128 kbit/s in BitRate, rounded in the text.
  TMemoryStream stream(ADTSFrames({.Fullness = 0x123}, {372, 372}));
  const TAACInfo info = ReadAACInfo(stream);
  EXPECT_TRUE(info.Valid);
  EXPECT_EQ(info.HeaderType, "ADTS");
  EXPECT_EQ(info.MPEGVersion, "MPEG-4 AAC LC CBR");
  EXPECT_EQ(info.Profile, "");
  EXPECT_EQ(info.Channels, 2);
  EXPECT_EQ(info.SampleRate, 44100);
  EXPECT_EQ(info.BitRate, 128);
  EXPECT_EQ(info.BitRateTypeID, 0);
  EXPECT_EQ(info.BitRateType, "128 kbit/s CBR");
  EXPECT_FALSE(info.VBR);
  // Duration covers both frames, 744 bytes of audio, although TotalFrames is 1 for a CBR stream.
  EXPECT_DOUBLE_EQ(info.Duration, 744.0 * 8 / 128166);
  EXPECT_GT(info.Ratio, 0);
  EXPECT_EQ(info.TotalFrames, 1);
}

TEST(AACInfoTest, VariableBitRateRecord) {
  // 1200 * 8 / 1024 / 2 * 44100 = 206718.75: 206 truncated, 207 rounded.
  TMemoryStream adts(ADTSFrames({.MPEG2 = true, .ObjectType = 2}, {600, 600}));
  const TAACInfo info = ReadAACInfo(adts);
  EXPECT_TRUE(info.Valid);
  EXPECT_EQ(info.MPEGVersion, "MPEG-2 AAC SSR VBR");
  EXPECT_EQ(info.BitRate, 206);
  EXPECT_EQ(info.BitRateType, "207 kbit/s VBR");
  EXPECT_TRUE(info.VBR);
  EXPECT_EQ(info.TotalFrames, 2);
}

TEST(AACInfoTest, FailuresGiveTheZeroRecord) {
  ExpectZeroRecord(ReadAACInfo("/nonexistent/folder/file.aac"));
  // A directory path must fail like a missing one.
  ExpectZeroRecord(ReadAACInfo(std::filesystem::path("/")));

  const auto m4a = EncodeFixture("audioinfo_aac.m4a", ToneArgs(44100, 2, {"-c:a", "aac", "-b:a", "96k"}));
  ASSERT_FALSE(m4a.empty());
  ExpectZeroRecord(ReadAACInfo(m4a));

  // A read error in the middle of the frame walk.
  TFailingStream failing(ADTSFrames({}, {400, 400, 400, 400}), 900);
  // The 900 readable bytes hold the first two 400-byte frames, and the third breaks off after 100
  // of its 400 bytes. Nothing of the first two frames survives into the record.
  ExpectZeroRecord(ReadAACInfo(failing));
}

TEST(AACInfoTest, EncodedFile) {
  const auto path = EncodeFixture("audioinfo_adts_128k.aac",
                                  ToneArgs(44100, 2, {"-c:a", "aac", "-b:a", "128k", "-f", "adts"}));
  ASSERT_FALSE(path.empty());
  const TAACInfo info = ReadAACInfo(path);
  EXPECT_TRUE(info.Valid);
  EXPECT_EQ(info.MPEGVersion, "MPEG-4 AAC LC VBR");
  EXPECT_TRUE(info.VBR);
  EXPECT_NEAR(info.BitRate, 128, 13);
  EXPECT_NEAR(info.Duration, 2.0, 2 * 1024.0 / 44100);
}

}  // namespace
}  // namespace sonalyne
