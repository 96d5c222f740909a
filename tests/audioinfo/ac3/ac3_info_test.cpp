/*
 * Checks ReadAC3Info, which packs TAC3's results into a TAC3Info record. Each failure must give
 * the all-zero record: no file, a directory, a frame-size code with no bit rate, or a read error
 * inside the header.
 */
#include "audioinfo/ac3/ac3_info.h"

#include <gtest/gtest.h>

#include <vector>

#include "audioinfo/encoded_tone.h"
#include "audioinfo/failing_stream.h"
#include "platform/io/memory_stream.h"
#include "support/audio_fixtures.h"

namespace sonalyne {
namespace {

using namespace test;

void ExpectZeroRecord(const TAC3Info& info) {
  EXPECT_FALSE(info.Valid);
  EXPECT_EQ(info.Channels, 0u);
  EXPECT_EQ(info.SampleRate, 0u);
  EXPECT_EQ(info.Bits, 0u);
  EXPECT_EQ(info.Duration, 0);
  EXPECT_EQ(info.Bitrate, 0);
  EXPECT_EQ(info.Ratio, 0);
}

TEST(AC3InfoTest, EncodedFile) {
  const auto path =
      EncodeFixture("audioinfo_192k_48k.ac3", ToneArgs(48000, 2, {"-c:a", "ac3", "-b:a", "192k"}));
  ASSERT_FALSE(path.empty());
  const TAC3Info info = ReadAC3Info(path);
  EXPECT_TRUE(info.Valid);
  EXPECT_EQ(info.Channels, 2u);
  EXPECT_EQ(info.SampleRate, 48000u);
  EXPECT_EQ(info.Bits, 16u);
  EXPECT_EQ(info.Bitrate, 192);
  EXPECT_NEAR(info.Duration, 2.0, 1536.0 / 48000);
  EXPECT_GT(info.Ratio, 0);
}

TEST(AC3InfoTest, FailuresGiveTheZeroRecord) {
  ExpectZeroRecord(ReadAC3Info("/nonexistent/folder/file.ac3"));
  ExpectZeroRecord(ReadAC3Info(std::filesystem::path("/")));
  // Rate byte 0x30 is frame-size code 48, beyond the highest code, 0x25 (37), that the file test
  // accepts.
  TMemoryStream undefinedRate(std::vector<uint8_t>{0x0B, 0x77, 0, 0, 0x30, 0x40, 0x43});
  ExpectZeroRecord(ReadAC3Info(undefinedRate));
  // The header is inside the file but cannot be read.
  TFailingStream failing({0x0B, 0x77, 0, 0, 0x14, 0x40, 0x43, 0, 0, 0}, 4);
  ExpectZeroRecord(ReadAC3Info(failing));
}

}  // namespace
}  // namespace sonalyne
