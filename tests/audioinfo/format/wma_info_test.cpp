/*
 * Checks ReadWMAInfo. An ffmpeg-encoded 128k WMA gives a valid record with bit rate 128 and a
 * duration in whole seconds. A missing file, a folder or a stream of bytes that are not ASF gives
 * the invalid zero record.
 */
#include "audioinfo/format/wma_info.h"

#include <gtest/gtest.h>

#include "audioinfo/encoded_tone.h"
#include "platform/io/memory_stream.h"
#include "support/audio_fixtures.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

using namespace test;

void ExpectZero(const TWMAInfo& info) {
  EXPECT_FALSE(info.Valid);
  EXPECT_EQ(info.Duration, 0);
  EXPECT_EQ(info.BitRate, 0);
}

TEST(WMAInfoTest, EncodedFile) {
  const auto wma = EncodeFixture("audioinfo_128k.wma", ToneArgs(44100, 2, {"-c:a", "wmav2", "-b:a", "128k"}));
  ASSERT_FALSE(wma.empty());
  const TWMAInfo info = ReadWMAInfo(wma);
  EXPECT_TRUE(info.Valid);
  EXPECT_EQ(info.BitRate, 128);
  // Whole seconds of a two-second tone.
  EXPECT_EQ(info.Duration, 2);
}

TEST(WMAInfoTest, FailuresGiveTheZeroRecord) {
  TTempDir dir;
  ExpectZero(ReadWMAInfo(dir / "vanished.wma"));
  ExpectZero(ReadWMAInfo(dir.Path()));
  // 200 bytes of 0x30 hold no ASF header.
  TMemoryStream notAsf(std::vector<uint8_t>(200, 0x30));
  ExpectZero(ReadWMAInfo(notAsf));
}

}  // namespace
}  // namespace sonalyne
