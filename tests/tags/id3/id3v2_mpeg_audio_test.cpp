/*
 * Checks the MPEG audio attributes a loaded ID3v2 tag derives from the stream around it. These
 * cover where the first audio frame is found, Xing and LAME data of variable-rate streams, and the
 * bit rate and play time of constant-rate ones. Trailing APEv2, Lyrics3 and ID3v1 tags are left
 * out of the audio size, and play time can come from a TLEN frame. Streams are built from the MPEG
 * frame helpers and fed to LoadID3v2, with settings varied per case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "id3v2_test_load.h"
#include "tags/mpeg/mpeg_test_frames.h"

namespace sonalyne {
namespace {

using namespace test;

// A Latin-1 text frame body: encoding byte 0 followed by the text.
TBytes Latin1Text(std::string_view text) {
  return Concat({{0}, Bytes(text)});
}

// The first frame of a stream carrying a Xing header with a frame count and
// the LAME encoder delay 576 and padding 1000.
TBytes XingFrame(uint32_t frameCount) {
  TBytes frame = MPEGFrame(kMPEG1Stereo);
  // Flags word 1 announces only the frame count field; the last three bytes pack the two 12-bit
  // LAME values side by side, 0x240 = 576 and 0x3E8 = 1000.
  const TBytes xing = Concat({Bytes("Xing"),
                              BigEndian32(1),
                              BigEndian32(frameCount),
                              Bytes("LAME3.100"),
                              Zeros(12),
                              {0x24, 0x03, 0xE8}});
  // Byte 36 is where the Xing block sits in an MPEG-1 stereo frame: after the four-byte header and
  // 32 bytes of side information.
  Put(frame, 36, xing);
  return frame;
}

// An APEv2 footer after 68 bytes of items: version 2000, then size 100, which covers the items and
// the 32-byte footer.
TBytes ApeFooterTag() {
  return Concat({Zeros(68, 'i'), Bytes("APETAGEX"), LittleEndian32(2000), LittleEndian32(100), Zeros(16)});
}

// A Lyrics3 v2 block before an ID3v1 tag. Its size field 000023 counts LYRICSBEGIN and the LYR
// field, 11 + 12 bytes. With the 6-byte size and the 9-byte end marker the block totals 38 bytes.
TBytes ID3v1WithLyrics() {
  const TBytes lyrics =
      Concat({Bytes("LYRICSBEGIN"), Bytes("LYR00004text"), Bytes("000023"), Bytes("LYRICS200")});
  return Concat({lyrics, Bytes("TAG"), Zeros(125)});
}

TEST(ID3v2MPEGAudioTest, VariableRateStreamAfterTheTag) {
  // The tag carries 4000 bytes of padding, so the audio begins at tag.size().
  const TBytes tag = ID3v2Tag(3, ID3v2Frame(3, "TIT2", Latin1Text("Title")), 0, 4000);
  const TBytes audio = Concat({XingFrame(100), MPEGFrames(kMPEG1Stereo, 99)});
  auto loaded = LoadID3v2(Concat({tag, audio}));
  TID3v2Tag& id3 = *loaded.Tag;
  ASSERT_EQ(loaded.Result, kID3v2Ok);
  EXPECT_EQ(id3.SourceFileType(), TSourceFileType::sftMPEG);
  EXPECT_EQ(id3.MPEGInfo.Position, static_cast<int64_t>(tag.size()));
  EXPECT_TRUE(id3.MPEGInfo.HasXing);
  EXPECT_EQ(id3.MPEGInfo.FrameCount, 100);
  EXPECT_EQ(id3.MPEGInfo.EncoderDelay, 576);
  EXPECT_EQ(id3.MPEGInfo.EncoderPadding, 1000);
  // Frame count times 1152 samples, less delay and padding: 100 * 1152 - (576 + 1000) = 113624.
  const int64_t samples = 100 * 1152 - 1576;
  EXPECT_EQ(id3.SampleCount(), samples);
  const double playTime = static_cast<double>(samples) / 44100;
  EXPECT_DOUBLE_EQ(id3.PlayTime(), playTime);
  // Bit rate in kbit/s is audio bytes over seconds over 125 bytes per kbit, rounded half up.
  EXPECT_EQ(id3.BitRate(), static_cast<int32_t>(std::trunc(audio.size() / (playTime * 125) + 0.5)));
}

TEST(ID3v2MPEGAudioTest, ConstantRateStreamBeforeOtherTags) {
  const TBytes tag = ID3v2Tag(4, ID3v2Frame(4, "TIT2", Latin1Text("Title")));
  const TBytes audio = MPEGFrames(kMPEG1Stereo, 50);
  const TBytes id3v1 = Concat({Bytes("TAG"), Zeros(125)});
  struct TCase {
    std::string Name;
    TBytes Trailer;
    int32_t APEv2TagSize;
    // Trailer bytes the play time leaves out.
    int64_t NotAudio;
  };
  // NotAudio lists the trailer bytes kept out of the audio size: 100 for APEv2, 128 for ID3v1, 38
  // for the Lyrics3 block. Without a Xing header SampleCount stays 0 and play time is bytes * 8 /
  // 128 kbit/s.
  const std::vector<TCase> cases = {
      {"APEv2", ApeFooterTag(), 100, 100},
      {"APEv2 and ID3v1", Concat({ApeFooterTag(), id3v1}), 100, 100 + 128},
      {"Lyrics3 and ID3v1", ID3v1WithLyrics(), 0, 38 + 128},
      {"none", {}, 0, 0},
  };
  for (const auto& c : cases) {
    auto loaded = LoadID3v2(Concat({tag, audio, c.Trailer}));
    TID3v2Tag& id3 = *loaded.Tag;
    EXPECT_EQ(id3.SourceFileType(), TSourceFileType::sftMPEG) << c.Name;
    EXPECT_FALSE(id3.MPEGInfo.VBR) << c.Name;
    EXPECT_EQ(id3.APEv2TagSize, c.APEv2TagSize) << c.Name;
    EXPECT_EQ(id3.BitRate(), 128) << c.Name;
    EXPECT_EQ(id3.SampleCount(), 0) << c.Name;
    const int64_t audioBytes = static_cast<int64_t>(audio.size() + c.Trailer.size()) - c.NotAudio;
    EXPECT_DOUBLE_EQ(id3.PlayTime(), static_cast<double>(audioBytes) / 128 * 8 / 1000) << c.Name;
  }
}

TEST(ID3v2MPEGAudioTest, WhereTheSearchStarts) {
  const TBytes audio = MPEGFrames(kMPEG1Stereo, 3);
  // Frames hidden inside a frame body are never searched: the search starts after the tag.
  const TBytes privateFrames = ID3v2Frame(3, "PRIV", Concat({Bytes("x"), {0}, audio}));
  const TBytes tag = ID3v2Tag(3, privateFrames, 0, 100);
  struct TCase {
    std::string Name;
    TBytes File;
    TID3v2Settings Settings;
    TSourceFileType Type;
    int64_t Position;
  };
  const TBytes junkTag = Concat({Zeros(30, 'j'), tag, audio});
  // 30 junk bytes are reached with a BeginningSearchLength of 64. With MPEGSearchLength 50, audio
  // 100 bytes past the tag is not found, so the type stays unknown at position 0.
  const std::vector<TCase> cases = {
      {"after the tag",
       Concat({tag, Zeros(7), audio}),
       {},
       TSourceFileType::sftMPEG,
       static_cast<int64_t>(tag.size() + 7)},
      {"no tag", audio, {}, TSourceFileType::sftMPEG, 0},
      {"tag found after junk",
       junkTag,
       {.BeginningSearchLength = 64},
       TSourceFileType::sftMPEG,
       static_cast<int64_t>(30 + tag.size())},
      {"tag only", tag, {}, TSourceFileType::sftUnknown, 0},
      {"audio past the search length",
       Concat({tag, Zeros(100), audio}),
       {.MPEGSearchLength = 50},
       TSourceFileType::sftUnknown,
       0},
  };
  for (const auto& c : cases) {
    auto loaded = LoadID3v2(c.File, c.Settings);
    EXPECT_EQ(loaded.Tag->SourceFileType(), c.Type) << c.Name;
    EXPECT_EQ(loaded.Tag->MPEGInfo.Position, c.Position) << c.Name;
  }
}

TEST(ID3v2MPEGAudioTest, AttributesCanBeLeftOut) {
  // With ParseAudioAttributes off the file is still recognised as MPEG, but no header is kept and
  // bit rate and play time stay zero.
  auto loaded = LoadID3v2(MPEGFrames(kMPEG1Stereo, 3), {.ParseAudioAttributes = false});
  EXPECT_EQ(loaded.Tag->SourceFileType(), TSourceFileType::sftMPEG);
  EXPECT_EQ(loaded.Tag->MPEGInfo.Header, 0u);
  EXPECT_EQ(loaded.Tag->BitRate(), 0);
  EXPECT_EQ(loaded.Tag->PlayTime(), 0);
}

TEST(ID3v2MPEGAudioTest, PlayTimeFromTheLengthFrame) {
  const TBytes audio = MPEGFrames(kMPEG1Stereo, 10);
  struct TCase {
    std::string Length;
    bool UseLength;
    double Expected;
  };
  const double fromAudio = static_cast<double>(audio.size()) / 128 * 8 / 1000;
  // TLEN holds milliseconds, so 12345 gives 12.345 s. Text that is not a number, a negative value,
  // or UseTLENForPlaytime off all fall back to the time from the audio size at 128 kbit/s.
  const std::vector<TCase> cases = {
      {"12345", true, 12.345},
      {"12345", false, fromAudio},
      {"abc", true, fromAudio},
      {"-5", true, fromAudio},
  };
  for (const auto& c : cases) {
    const TBytes tag = ID3v2Tag(3, ID3v2Frame(3, "TLEN", Latin1Text(c.Length)));
    auto loaded = LoadID3v2(Concat({tag, audio}), {.UseTLENForPlaytime = c.UseLength});
    EXPECT_DOUBLE_EQ(loaded.Tag->PlayTime(), c.Expected) << c.Length << " " << c.UseLength;
  }
}

}  // namespace
}  // namespace sonalyne
