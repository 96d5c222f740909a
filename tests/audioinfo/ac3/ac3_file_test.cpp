/*
 * Checks TAC3 against single synthesized sync-frame headers and against encoder output. The case
 * names show how AC3Header's rate byte is read: its top two bits choose the sample rate (0x40 |
 * 0x15 is 44100 Hz, 0xC0 | 0x14 a reserved rate) and its low six bits are the frame-size code. The
 * coding mode sets the channel count. A single header padded to any length is accepted, so the
 * padding sets FileSize and, with the bit rate, the duration.
 */
#include "audioinfo/ac3/ac3_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audioinfo/encoded_tone.h"
#include "platform/io/memory_stream.h"
#include "support/audio_fixtures.h"

namespace sonalyne {
namespace {

using namespace test;
using TByteVector = std::vector<uint8_t>;

// A sync frame header: sync word, CRC, rate codes, stream id and mode, coding
// mode in the top three bits of byte 6; then payload up to size bytes.
TByteVector AC3Header(uint8_t rateByte, uint8_t codingMode, size_t size = 768) {
  // Byte 6 keeps the coding mode in its top three bits, with the low bits fixed at 0x03. A size
  // below 7 leaves the header unpadded.
  TByteVector bytes = {0x0B, 0x77, 0x12, 0x34, rateByte, 0x40, static_cast<uint8_t>(codingMode << 5 | 0x03)};
  bytes.resize(std::max(size, bytes.size()), 0x5A);
  return bytes;
}

TEST(AC3FileTest, Headers) {
  struct TCase {
    std::string Name;
    TByteVector Bytes;
    bool Read;
    uint32_t SampleRate;
    uint16_t Bitrate;
    uint32_t Channels;
  };
  // A 10-byte ID3v2 header with size 0, followed by a good frame. That case expects no read, so
  // the sync word must sit at byte 0.
  TByteVector withID3v2 = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0};
  const TByteVector frame = AC3Header(0x1E, 2);
  withID3v2.insert(withID3v2.end(), frame.begin(), frame.end());
  const std::vector<TCase> cases = {
      {"48000 Hz, 448 kbit/s", AC3Header(0x1E, 2), true, 48000, 448, 2},
      {"44100 Hz, odd frame-size code", AC3Header(0x40 | 0x15, 1), true, 44100, 192, 1},
      {"32000 Hz, lowest rate", AC3Header(0x80, 7), true, 32000, 32, 5},
      {"highest rate", AC3Header(0x25, 0), true, 48000, 640, 2},
      {"reserved sample-rate code", AC3Header(0xC0 | 0x14, 3), true, 0, 192, 3},
      {"frame-size code 38 has no bit rate", AC3Header(0x26, 2), false, 0, 0, 0},
      {"frame-size code 63 has no bit rate", AC3Header(0x3F, 2), false, 0, 0, 0},
      {"header cut off by the end of the file", TByteVector{0x0B, 0x77, 0x12, 0x34, 0x1E}, false, 0, 0, 0},
      {"no sync word", TByteVector(100, 0), false, 0, 0, 0},
      {"ID3v2 tag in front", withID3v2, false, 0, 0, 0},
      {"empty", {}, false, 0, 0, 0},
  };
  // After a failed read, FileSize, Bits and all rates must stay 0. Every successful read reports
  // 16 bits.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TMemoryStream stream(c.Bytes);
    TAC3 ac3;
    EXPECT_EQ(ac3.ReadFromStream(stream), c.Read);
    EXPECT_EQ(ac3.Valid(), c.Read);
    EXPECT_EQ(ac3.SampleRate(), c.SampleRate);
    EXPECT_EQ(ac3.Bitrate(), c.Bitrate);
    EXPECT_EQ(ac3.Channels(), c.Channels);
    EXPECT_EQ(ac3.Bits(), c.Read ? 16u : 0u);
    EXPECT_EQ(ac3.FileSize(), c.Read ? static_cast<int64_t>(c.Bytes.size()) : 0);
    if (!c.Read) {
      EXPECT_EQ(ac3.Duration(), 0);
      EXPECT_EQ(ac3.Ratio(), 0);
    }
  }
}

TEST(AC3FileTest, ChannelsByCodingMode) {
  // Indexed by coding mode 0 to 7. Rate byte 0x14 is the 48000 Hz, 192 kbit/s code also used in
  // the duration test.
  const uint32_t expected[8] = {2, 1, 2, 3, 3, 4, 4, 5};
  for (uint8_t mode = 0; mode < 8; ++mode) {
    TMemoryStream stream(AC3Header(0x14, mode));
    TAC3 ac3;
    ASSERT_TRUE(ac3.ReadFromStream(stream));
    EXPECT_EQ(ac3.Channels(), expected[mode]) << "coding mode " << int(mode);
  }
}

TEST(AC3FileTest, DurationAndRatio) {
  // 100 frames of 768 bytes at 192 kbit/s, 48000 Hz stereo: 3.2 s.
  TMemoryStream stream(AC3Header(0x14, 2, 76800));
  TAC3 ac3;
  ASSERT_TRUE(ac3.ReadFromStream(stream));
  EXPECT_DOUBLE_EQ(ac3.Duration(), 3.2);
  EXPECT_DOUBLE_EQ(ac3.Ratio(), 76800.0 / (3.2 * 48000 * 2 * 2 + 44) * 100);
}

TEST(AC3FileTest, FilesWrittenByAnEncoder) {
  struct TCase {
    std::string Name;
    std::vector<std::string> Args;
    uint32_t SampleRate;
    uint16_t Bitrate;
    uint32_t Channels;
  };
  const std::vector<TCase> cases = {
      {"audioinfo_192k_48k.ac3", ToneArgs(48000, 2, {"-c:a", "ac3", "-b:a", "192k"}), 48000, 192, 2},
      {"audioinfo_96k_44k_mono.ac3", ToneArgs(44100, 1, {"-c:a", "ac3", "-b:a", "96k"}), 44100, 96, 1},
      // 5.1: the LFE channel is not counted.
      {"audioinfo_384k_51.ac3", ToneArgs(48000, 6, {"-c:a", "ac3", "-b:a", "384k"}), 48000, 384, 5},
  };
  // The duration may miss by one 1536-sample frame, 0.032 s at 48000 Hz.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto path = EncodeFixture(c.Name, c.Args);
    ASSERT_FALSE(path.empty());
    TAC3 ac3;
    ASSERT_TRUE(ac3.ReadFromFile(path));
    EXPECT_TRUE(ac3.Valid());
    EXPECT_EQ(ac3.SampleRate(), c.SampleRate);
    EXPECT_EQ(ac3.Bitrate(), c.Bitrate);
    EXPECT_EQ(ac3.Channels(), c.Channels);
    // One frame of 1536 samples covers the encoder's delay and the padded end.
    EXPECT_NEAR(ac3.Duration(), 2.0, 1536.0 / c.SampleRate);
  }
}

// A path that cannot be opened makes ReadFromFile return false and leaves the object invalid.
TEST(AC3FileTest, MissingFileIsAFailure) {
  TAC3 ac3;
  EXPECT_FALSE(ac3.ReadFromFile("/nonexistent/folder/file.ac3"));
  EXPECT_FALSE(ac3.Valid());
}

}  // namespace
}  // namespace sonalyne
