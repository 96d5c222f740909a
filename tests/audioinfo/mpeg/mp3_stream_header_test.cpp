#include "audioinfo/mpeg/mp3_stream_header.h"

#include <gtest/gtest.h>

namespace sonalyne {
namespace {

struct THeaderCase {
  uint32_t Header;
  const char* Version;
  const char* Layer;
  bool CRC;
  uint32_t Rate;
  uint32_t SampleRate;
  const char* Channels;
  const char* Emphasis;
  int32_t FrameLen;
};

TEST(MP3StreamHeaderTest, FieldsAndFrameLength) {
  const THeaderCase cases[] = {
      // MPEG-1 Layer III 128 kbit/s 44100 Hz, joint stereo (MS), original.
      {0xFFFB9064, "1", "3", false, 128, 44100, "J.Stereo (MS)", "No", 417},
      {0xFFFB9264, "1", "3", false, 128, 44100, "J.Stereo (MS)", "No", 418},
      {0xFFFA90C4, "1", "3", true, 128, 44100, "Mono", "No", 417},
      {0xFFFB9000, "1", "3", false, 128, 44100, "Stereo", "No", 417},
      // MPEG-1 Layer II 256 kbit/s 48000 Hz.
      {0xFFFDC400, "1", "2", false, 256, 48000, "Stereo", "No", 768},
      // MPEG-2 Layer III 64 kbit/s 22050 Hz, dual channel: 72000 x 64 / 22050.
      {0xFFF38080, "2", "3", false, 64, 22050, "DualChannel", "No", 208},
      // MPEG-2.5 Layer III 8 kbit/s at sample-rate index 0, which is 11025 Hz.
      {0xFFE31051, "2.5", "3", false, 8, 11025, "J.Stereo (Intens.)", "50/15", 52},
      {0xFFE31073, "2.5", "3", false, 8, 11025, "J.Stereo (Int.MS)", "CCITJ.17", 52},
      {0xFFE31042, "2.5", "3", false, 8, 11025, "J.Stereo", "unknown", 52},
      // Free format has no rate, hence no length beyond the padding byte.
      {0xFFFB0264, "1", "3", false, 0, 44100, "J.Stereo (MS)", "No", 1},
      // The reserved sample-rate index: length 1, no division by zero.
      {0xFFFB9C64, "1", "3", false, 128, 0, "J.Stereo (MS)", "No", 1},
      // Layer I and the reserved version and layer bits get no length.
      {0xFFFF9000, "1", "1", false, 288, 44100, "Stereo", "No", 0},
      {0xFFEB9000, "unknown", "3", false, 0, 0, "Stereo", "No", 1},
      {0xFFF99000, "1", "unknown", false, 0, 44100, "Stereo", "No", 0},
  };
  for (const THeaderCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.Header);
    const TMP3StreamHeader header = DecodeMP3StreamHeader(c.Header, 321);
    EXPECT_EQ(header.Position, 321);
    EXPECT_EQ(header.Header, c.Header);
    EXPECT_EQ(header.MPGver, c.Version);
    EXPECT_EQ(header.MPGlayer, c.Layer);
    EXPECT_EQ(header.MPGCRC, c.CRC);
    EXPECT_EQ(header.MPGrate, c.Rate);
    EXPECT_EQ(header.MPGsmpl, c.SampleRate);
    EXPECT_EQ(header.MPGchan, c.Channels);
    EXPECT_EQ(header.MPGemp, c.Emphasis);
    EXPECT_EQ(header.FrameLen, c.FrameLen);
  }
}

TEST(MP3StreamHeaderTest, FlagBits) {
  // Padding, private, copyright and original bits, one at a time.
  EXPECT_TRUE(DecodeMP3StreamHeader(0xFFFB9200, 0).MPGpad);
  EXPECT_TRUE(DecodeMP3StreamHeader(0xFFFB9100, 0).MPGpriv);
  EXPECT_TRUE(DecodeMP3StreamHeader(0xFFFB9008, 0).MPGcopy);
  EXPECT_TRUE(DecodeMP3StreamHeader(0xFFFB9004, 0).MPGorig);
  const TMP3StreamHeader none = DecodeMP3StreamHeader(0xFFFB9000, 0);
  EXPECT_FALSE(none.MPGpad || none.MPGpriv || none.MPGcopy || none.MPGorig);
}

TEST(MP3StreamHeaderTest, UnreadHeaderLeavesTheRecordZero) {
  const TMP3StreamHeader header = DecodeMP3StreamHeader(0, 500);
  EXPECT_EQ(header.Position, 0);
  EXPECT_EQ(header.MPGver, "");
  EXPECT_EQ(header.MPGchan, "");
  EXPECT_EQ(header.MPGemp, "");
  EXPECT_EQ(header.MPGsmpl, 0u);
  EXPECT_EQ(header.FrameLen, 0);
}

}  // namespace
}  // namespace sonalyne
