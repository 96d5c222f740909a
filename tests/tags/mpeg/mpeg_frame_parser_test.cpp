/*
 * Checks the MPEG audio reading code against hand-built byte streams: where FindMPEGAudio settles,
 * what ReadMPEGFrameInfo takes from Xing, Info, VBRI and LAME headers, how ReadAPEv2TagSize finds
 * a footer at the stream's end, and how durations and average bit rates follow from frame counts
 * and byte totals. Each stream is a TMemoryStream over bytes joined from the frame builders, and
 * the reading tests also check that the stream position is left where it was.
 */
#include <gtest/gtest.h>

#include "platform/io/memory_stream.h"
#include "tags/mpeg/apev2_footer.h"
#include "tags/mpeg/mpeg_detection.h"
#include "tags/mpeg/mpeg_duration.h"
#include "tags/mpeg/mpeg_frame_info.h"
#include "tags/mpeg/mpeg_test_frames.h"

namespace sonalyne {
namespace {

using namespace test;
using TBytes = std::vector<uint8_t>;

TBytes Join(std::initializer_list<TBytes> parts) {
  TBytes out;
  for (const auto& part : parts)
    out.insert(out.end(), part.begin(), part.end());
  return out;
}

TBytes Text(std::string_view text) {
  return TBytes(text.begin(), text.end());
}

TBytes BE32(uint32_t v) {
  return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

// Where detection stops: the first frame's offset, or -1.
int64_t Detect(const TBytes& bytes, int32_t searchLength = 4096) {
  TMemoryStream stream(bytes);
  return FindMPEGAudio(stream, searchLength) ? stream.Position() : -1;
}

TEST(MPEGDetectionTest, TwoConsecutiveHeadersConfirmAStream) {
  const TBytes frames = MPEGFrames(kMPEG1Stereo, 3);
  // A header whose next frame does not follow, then real frames.
  TBytes lonely = MPEGFrame(kMPEG1Stereo);
  // Each kMPEG1Stereo frame is 417 bytes, and the four bytes after this one lack the 0xFF sync
  // byte, so this frame is rejected and the match is the real frames after all 921 bytes of this
  // part.
  const TBytes unsynced = Join({MPEGFrame(kMPEG1Stereo), {0x7F, 0xFB, 0x90, 0x64}, TBytes(500, 0)});
  // A free-format header has no bit rate and so no frame length; with its 413 zero bytes it fills
  // 417 bytes before the real frames, where detection settles.
  const TBytes freeFormat = Join({{0xFF, 0xFB, 0x00, 0x64}, TBytes(413, 0), frames});
  const TBytes mpeg2Layer2 = Join({MPEGFrames(0xFFF59064, 3), TBytes(10, 0)});
  const TBytes mpeg25 = MPEGFrames(0xFFE33864, 3);
  struct TCase {
    std::string Name;
    TBytes Bytes;
    int32_t SearchLength;
    int64_t Expected;
  };
  // SearchLength bounds how far detection looks: 5000 bytes of junk defeat 4096 but not 6000, and
  // -1 allows no attempt at all.
  const std::vector<TCase> cases = {
      {"at the start", frames, 4096, 0},
      {"after junk", Join({TBytes(100, 0x11), frames}), 4096, 100},
      {"junk with a lone 0xFF", Join({{0x12, 0xFF, 0x00, 0x13}, frames}), 4096, 4},
      {"no second header", Join({lonely, TBytes(2000, 0x22), frames}), 4096, 417 + 2000},
      {"second header without sync", Join({unsynced, frames}), 4096, static_cast<int64_t>(unsynced.size())},
      {"free format does not pass", freeFormat, 4096, 417},
      {"MPEG-2 Layer II never starts a match", mpeg2Layer2, 4096, -1},
      {"MPEG-2.5", mpeg25, 4096, 0},
      {"beyond the attempts", Join({TBytes(5000, 0), frames}), 4096, -1},
      {"within more attempts", Join({TBytes(5000, 0), frames}), 6000, 5000},
      {"no attempts", frames, -1, -1},
      {"empty", {}, 4096, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Detect(c.Bytes, c.SearchLength), c.Expected) << c.Name;
}

// A Xing or Info header with every field and the LAME extension.
TBytes XingBody(std::string_view marker) {
  // Laid out in reading order: the marker, flags 0x0F for frames, bytes, TOC and quality, the
  // 100-byte TOC, quality 57, then the LAME fields up to the CRC of the info tag at the end.
  return Join({Text(marker),
               BE32(0x0F),
               BE32(1000),
               BE32(418000),
               TBytes(100, 7),
               BE32(57),
               Text("LAME3.100"),
               {0x25},
               {195},
               {0x00, 0x00, 0x80, 0x3F},
               {0xAA, 0xBB},
               {0xCC, 0xDD},
               {0x31},
               {128},
               {0x24, 0x01, 0x23},
               {0x44},
               {0x05},
               {0x01, 0x02},
               BE32(0x01020304),
               {0x12, 0x34},
               {0x56, 0x78}});
}

TEST(MPEGFrameInfoTest, XingHeaderWithLameExtension) {
  TBytes frame = MPEGFrame(kMPEG1Stereo);
  // After the 4-byte header and the 32 bytes of MPEG-1 stereo side information, the offset the
  // stereo case below also uses.
  Put(frame, 4 + 32, XingBody("Xing"));
  TMemoryStream stream(Join({TBytes(7, 0), frame, frame}));
  // Seven bytes in front show that offsets count from the current position and that the read puts
  // it back.
  stream.SetPosition(7);
  const TMPEGHeader info = ReadMPEGFrameInfo(stream);
  EXPECT_EQ(stream.Position(), 7);
  EXPECT_EQ(info.Position, 7);
  EXPECT_EQ(info.Header, kMPEG1Stereo);
  EXPECT_EQ(info.FrameSize, 417);
  EXPECT_TRUE(info.HasXing);
  EXPECT_FALSE(info.HasInfo);
  EXPECT_TRUE(info.VBR);
  EXPECT_EQ(info.FrameCount, 1000);
  EXPECT_EQ(info.Bytes, 418000);
  EXPECT_EQ(info.Quality, 57u);
  EXPECT_EQ(info.EncoderShortVersionString, "LAME3.100");
  // 0x25 splits into revision 2 (high nibble) and VBR method 5 (low nibble); 0x31 likewise gives
  // encoding flags 3 and ATH type 1, and the lowpass byte 195 is scaled by 100 to 19500.
  EXPECT_EQ(info.InfoTagRevision, 2);
  EXPECT_EQ(info.VBRMethod, 5);
  EXPECT_EQ(info.LowpassFilterValue, 19500);
  // The peak is a little-endian float: the bytes 00 00 80 3F read as 1.0.
  EXPECT_EQ(info.PeakSignalSmplitude, 1.0f);
  const uint8_t radio[2] = {0xAA, 0xBB};
  EXPECT_EQ(std::memcmp(&info.RadioReplayGain, radio, 2), 0);
  EXPECT_EQ(info.EncodingFlags, 3);
  EXPECT_EQ(info.ATHType, 1);
  EXPECT_EQ(info.ABROrMinimalBitrate, 128);
  // Delay and padding share three bytes, 12 bits each: 0x24, 0x01, 0x23 give delay 0x240 and
  // padding 0x123.
  EXPECT_EQ(info.EncoderDelay, 0x240);
  EXPECT_EQ(info.EncoderPadding, 0x123);
  EXPECT_EQ(info.Misc, 0x44);
  EXPECT_EQ(info.MP3Gain, 5);
  const uint8_t length[4] = {1, 2, 3, 4};
  EXPECT_EQ(std::memcmp(&info.MusicLength, length, 4), 0);
  const uint8_t crc[2] = {0x56, 0x78};
  EXPECT_EQ(std::memcmp(&info.CRC16OfInfoTag, crc, 2), 0);
}

TEST(MPEGFrameInfoTest, MarkersSitAfterTheSideInformation) {
  struct TCase {
    std::string Name;
    uint32_t Header;
    size_t Offset;
    std::string Marker;
    bool Xing, Info, VBRI;
  };
  // The marker's offset depends on version and channel mode (36, 21 or 13 bytes), so a Xing marker
  // at 36 in a mono frame is not found, while VBRI is found at 36 in mono and stereo frames alike.
  const std::vector<TCase> cases = {
      {"MPEG-1 stereo Info", kMPEG1Stereo, 36, "Info", false, true, false},
      {"MPEG-1 mono Xing", kMPEG1Mono, 21, "Xing", true, false, false},
      {"MPEG-2 stereo", 0xFFF39464, 21, "Xing", true, false, false},
      {"MPEG-2 mono", 0xFFF394C4, 13, "Info", false, true, false},
      {"MPEG-2.5 mono", 0xFFE338C4, 13, "Info", false, true, false},
      {"Xing in the wrong place", kMPEG1Mono, 36, "Xing", false, false, false},
      {"VBRI in a mono frame", kMPEG1Mono, 36, "VBRI", false, false, true},
      {"VBRI in a stereo frame", kMPEG1Stereo, 36, "VBRI", false, false, true},
  };
  for (const auto& c : cases) {
    TBytes frame = MPEGFrame(c.Header, 0);
    if (c.Marker == "VBRI")
      Put(frame, c.Offset, Join({Text("VBRI"), {0, 1, 0, 0}, {0, 75}, BE32(123456), BE32(789)}));
    else
      Put(frame, c.Offset, XingBody(c.Marker));
    TMemoryStream stream(frame);
    const TMPEGHeader info = ReadMPEGFrameInfo(stream);
    EXPECT_EQ(info.HasXing, c.Xing) << c.Name;
    EXPECT_EQ(info.HasInfo, c.Info) << c.Name;
    EXPECT_EQ(info.HasVBRI, c.VBRI) << c.Name;
    EXPECT_EQ(info.VBR, c.Xing || c.VBRI) << c.Name;
    if (c.VBRI) {
      EXPECT_EQ(info.Quality, 75u) << c.Name;
      EXPECT_EQ(info.Bytes, 123456) << c.Name;
      EXPECT_EQ(info.FrameCount, 789) << c.Name;
    } else if (c.Xing || c.Info) {
      EXPECT_EQ(info.FrameCount, 1000) << c.Name;
    }
  }
}

TEST(MPEGFrameInfoTest, ATruncatedHeaderKeepsWhatWasRead) {
  TBytes frame = MPEGFrame(kMPEG1Stereo);
  // Cut to the 36 bytes before the marker; flags 0x03 then announce frames and bytes, but only two
  // of the four byte-count bytes follow.
  frame.resize(36);
  const TBytes stream = Join({frame, Text("Xing"), BE32(0x03), BE32(1000), {0x01, 0x02}});
  TMemoryStream input(stream);
  const TMPEGHeader info = ReadMPEGFrameInfo(input);
  EXPECT_TRUE(info.HasXing);
  EXPECT_EQ(info.FrameCount, 1000);
  // The short byte count is not taken, yet the frame count read before it is kept and the LAME
  // string stays empty.
  EXPECT_EQ(info.Bytes, 0);
  EXPECT_EQ(info.EncoderShortVersionString, "");
  EXPECT_EQ(input.Position(), 0);
}

TEST(APEv2FooterTest, TagSizeFromTheFooter) {
  // A 32-byte footer: preamble, version 2000 and tag size, both little-endian, then 16 bytes; only
  // the low two size bytes are set here.
  const auto footer = [](uint32_t size) {
    return Join(
        {Text("APETAGEX"), {0xD0, 0x07, 0, 0}, {uint8_t(size), uint8_t(size >> 8), 0, 0}, TBytes(16, 0)});
  };
  const TBytes id3v1 = Join({Text("TAG"), TBytes(125, ' ')});
  struct TCase {
    std::string Name;
    TBytes Bytes;
    int32_t Expected;
  };
  // A size larger than the whole stream (5000 against 42 bytes) gives 0, as do a missing footer
  // and a stream too short to hold one.
  const std::vector<TCase> cases = {
      {"at the end", Join({TBytes(500, 1), TBytes(68, 2), footer(100)}), 100},
      {"before an ID3v1 tag", Join({TBytes(500, 1), TBytes(68, 2), footer(100), id3v1}), 100},
      {"none", TBytes(1000, 1), 0},
      {"stream shorter than a footer", Text("APETAGEX"), 0},
      {"exactly a footer", footer(32), 32},
      {"larger than the stream", Join({TBytes(10, 1), footer(5000)}), 0},
  };
  for (const auto& c : cases) {
    TMemoryStream stream(c.Bytes);
    // Starting at 3 shows the footer is sought from the end and the position comes back.
    stream.SetPosition(3);
    EXPECT_EQ(ReadAPEv2TagSize(stream), c.Expected) << c.Name;
    EXPECT_EQ(stream.Position(), 3) << c.Name;
  }
}

TEST(MPEGDurationTest, FrameCountAndBitRate) {
  TMPEGHeader info = DecodeMPEGHeader(kMPEG1Stereo);
  info.FrameCount = 100;
  info.EncoderDelay = 576;
  info.EncoderPadding = 1000;
  // MPEG-1 Layer III frames hold 1152 samples: 115200 less delay and padding (1576) leaves 113624
  // samples at 44100 Hz.
  EXPECT_EQ(MPEGSampleCount(info), 100 * 1152 - 1576);
  EXPECT_DOUBLE_EQ(MPEGPlayTimeFromFrameCount(info), (100.0 * 1152 - 1576) / 44100);

  TMPEGHeader lsf = DecodeMPEGHeader(0xFFE33864);
  lsf.FrameCount = 10;
  // This MPEG-2.5 header gives 576 samples per frame, so ten frames are 5760 samples and last 0.72
  // s at 8000 Hz.
  EXPECT_EQ(MPEGSampleCount(lsf), 5760);
  EXPECT_DOUBLE_EQ(MPEGPlayTimeFromFrameCount(lsf), 0.72);

  // More delay than samples, no frames, no rate: nothing known.
  info.EncoderDelay = 200000;
  // Delay 200000 plus padding 1000 exceeds the 115200 samples, so the count is 0 rather than
  // negative.
  EXPECT_EQ(MPEGSampleCount(info), 0);
  EXPECT_EQ(MPEGPlayTimeFromFrameCount(info), 0);
  EXPECT_EQ(MPEGSampleCount(DecodeMPEGHeader(kMPEG1Stereo)), 0);

  // 16000 bytes are 128000 bits, one second at 128 kbit/s; a zero rate or a negative size gives 0.
  EXPECT_DOUBLE_EQ(MPEGPlayTimeFromBitRate(16000, 128), 1.0);
  EXPECT_EQ(MPEGPlayTimeFromBitRate(16000, 0), 0);
  EXPECT_EQ(MPEGPlayTimeFromBitRate(-5, 128), 0);
  EXPECT_EQ(MPEGAverageBitRate(16000, 1.0), 128);
  EXPECT_EQ(MPEGAverageBitRate(16000, 0), 0);
  // An average beyond the int32 range is clamped to INT32_MAX.
  EXPECT_EQ(MPEGAverageBitRate(INT64_MAX, 1e-9), INT32_MAX);
}

}  // namespace
}  // namespace sonalyne
