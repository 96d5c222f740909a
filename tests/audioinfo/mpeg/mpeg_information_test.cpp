#include "audioinfo/mpeg/mpeg_information.h"

#include <gtest/gtest.h>

#include "audioinfo/encoded_tone.h"
#include "audioinfo/failing_stream.h"
#include "platform/io/memory_stream.h"
#include "support/audio_fixtures.h"
#include "support/temp_dir.h"
#include "tags/id3/id3_test_bytes.h"
#include "tags/mpeg/mpeg_test_frames.h"

namespace sonalyne {
namespace {

using namespace test;

TMPEGInformation Read(const TBytes& bytes) {
  TMemoryStream stream(bytes);
  return ReadMPEGInformation(stream);
}

// Alternates plain frames with ones that have the padding bit 0x200 set, so the lengths differ by
// one byte, as in a constant 128 kbit/s stream.
TBytes PaddedCBR(int frames) {
  TBytes out;
  for (int i = 0; i < frames; ++i) {
    const auto frame = MPEGFrame(i % 2 == 0 ? kMPEG1Stereo : kMPEG1Stereo | 0x200);
    out.insert(out.end(), frame.begin(), frame.end());
  }
  return out;
}

TEST(MPEGInformationTest, SearchStartsAfterTheID3v2Tag) {
  // A 4096-byte tag (header included) whose padding holds a frame-like pair.
  TBytes tag = ID3v2Tag(3, ID3v2Frame(3, "TIT2", Concat({{0}, Bytes("Title")})), 0, 4096 - 10 - 16);
  // The frame is 16 bytes (10-byte header, 1 encoding byte, 5 title bytes). Padding of 4096 - 10 -
  // 16 therefore brings the tag, with its 10-byte header, to exactly 4096.
  ASSERT_EQ(tag.size(), 4096u);
  // A frame-like pair inside the padding must be passed over, so the position is 4096, not 3000.
  Put(tag, 3000, {0xFF, 0xFB, 0x90, 0x64});
  const TMPEGInformation info = Read(Concat({tag, PaddedCBR(40)}));
  EXPECT_TRUE(info.Valid);
  EXPECT_EQ(info.Header.Position, 4096);
  EXPECT_EQ(info.Header.Header, kMPEG1Stereo);
  EXPECT_EQ(info.Header.MPGrate, 128u);
  EXPECT_EQ(info.Header.FrameLen, 417);
  EXPECT_FALSE(info.IsVBR);
}

TEST(MPEGInformationTest, FirstFramePosition) {
  struct TCase {
    const char* Name;
    TBytes Bytes;
    bool Valid;
    int64_t Position;
  };
  // In "pair across blocks" the frame starts at 4095, so its sync pair straddles the 4096-byte
  // mark.
  const TCase cases[] = {
      {"junk first", Concat({Zeros(100, 0x11), PaddedCBR(30)}), true, 100},
      // 0xFF before a byte that does not match is skipped, and that byte is
      // tried again as the start of a pair.
      {"false start", Concat({{0xFF, 0xFF, 0xE0}, PaddedCBR(30)}), true, 3},
      {"pair across blocks", Concat({Zeros(4095), PaddedCBR(30)}), true, 4095},
      // MPEG-2 Layer II and Layer I frames are never matched.
      {"MPEG-2 Layer II", Concat({MPEGFrames(0xFFF48000, 40), MPEGFrames(0xFFF58000, 40)}), false, 0},
      {"Layer I", MPEGFrames(0xFFFF9000, 40), false, 0},
      {"empty", {}, false, 0},
  };
  for (const TCase& c : cases) {
    const TMPEGInformation info = Read(c.Bytes);
    EXPECT_EQ(info.Valid, c.Valid) << c.Name;
    EXPECT_EQ(info.Header.Position, c.Position) << c.Name;
  }
}

TEST(MPEGInformationTest, HeaderCutByTheEnd) {
  // The pair is found, but four header bytes cannot be read: the header
  // record stays zero.
  const TMPEGInformation info = Read(Concat({Zeros(50), {0xFF, 0xFB, 0x90}}));
  EXPECT_TRUE(info.Valid);
  EXPECT_EQ(info.Header.Header, 0u);
  EXPECT_EQ(info.Header.MPGver, "");
  EXPECT_EQ(info.Header.MPGrate, 0u);
}

TEST(MPEGInformationTest, FreeFormatStatesNoRate) {
  TBytes frames;
  for (int i = 0; i < 40; ++i)
    frames = Concat({frames, BigEndian32(0xFFFB0064), Zeros(400, 0x55)});
  const TMPEGInformation info = Read(frames);
  EXPECT_TRUE(info.Valid);
  // A free-format header has no rate to decode, so both the rate and the frame length stay 0.
  EXPECT_EQ(info.Header.MPGrate, 0u);
  EXPECT_EQ(info.Header.FrameLen, 0);
}

TEST(MPEGInformationTest, ReadFailureKeepsWhatWasFound) {
  // The disk fails after the first frame: the walk meets an early end.
  const TBytes bytes = PaddedCBR(40);
  // The limit of 600 falls inside the second frame (bytes 417 to 834). The first header is still
  // decoded, and the cut walk judges the stream variable.
  TFailingStream stream(bytes, 600);
  const TMPEGInformation info = ReadMPEGInformation(stream);
  EXPECT_TRUE(info.Valid);
  EXPECT_EQ(info.Header.MPGrate, 128u);
  EXPECT_TRUE(info.IsVBR);
}

TEST(MPEGInformationTest, MissingFileIsNotValid) {
  TTempDir dir;
  // Neither a missing path nor a folder yields a frame.
  EXPECT_FALSE(ReadMPEGInformation(dir / "gone.mp3").Valid);
  EXPECT_FALSE(ReadMPEGInformation(dir.Path()).Valid);
}

TEST(MPEGInformationTest, EncodedFiles) {
  const auto cbr =
      EncodeFixture("audioinfo_cbr.mp3", ToneArgs(44100, 2, {"-c:a", "libmp3lame", "-b:a", "128k"}));
  const auto vbr =
      EncodeFixture("audioinfo_vbr.mp3", ToneArgs(44100, 2, {"-c:a", "libmp3lame", "-q:a", "4"}));
  const auto monoVbr =
      EncodeFixture("audioinfo_vbr_mono.mp3", ToneArgs(22050, 1, {"-c:a", "libmp3lame", "-q:a", "6"}));
  ASSERT_FALSE(cbr.empty() || vbr.empty() || monoVbr.empty());

  const TMPEGInformation constant = ReadMPEGInformation(cbr);
  EXPECT_TRUE(constant.Valid);
  // The encoder writes an ID3v2 tag first.
  EXPECT_GT(constant.Header.Position, 0);
  EXPECT_EQ(constant.Header.MPGver, "1");
  EXPECT_EQ(constant.Header.MPGlayer, "3");
  EXPECT_EQ(constant.Header.MPGrate, 128u);
  EXPECT_EQ(constant.Header.MPGsmpl, 44100u);
  EXPECT_FALSE(constant.IsVBR);

  for (const auto& path : {vbr, monoVbr}) {
    const TMPEGInformation variable = ReadMPEGInformation(path);
    EXPECT_TRUE(variable.Valid) << path;
    EXPECT_TRUE(variable.IsVBR) << path;
  }
  // Only the 22050 Hz mono file is MPEG-2; the 44100 Hz files are MPEG-1.
  EXPECT_EQ(ReadMPEGInformation(monoVbr).Header.MPGver, "2");
}

}  // namespace
}  // namespace sonalyne
