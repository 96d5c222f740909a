/*
 * Checks TAACfile against hand-built ADTS and ADIF byte streams and against files made by an
 * encoder. Each table case goes through ExpectParsed, which reads the bytes from a memory stream
 * and compares every reported property. A case that stops parsing early therefore still pins the
 * "Unknown" strings and zero numbers it leaves behind. The streams come from the builders in
 * aac_test_streams.h. Their defaults are an MPEG-4 AAC LC stereo frame at index 4, which the cases
 * expect as 44100 Hz, with fullness 0x7FF, which the cases expect as VBR. The encoded-file tests
 * need EncodeFixture to return a path and stop at the empty-path assertion when it does not.
 */
#include "audioinfo/aac/aac_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audioinfo/aac/aac_test_streams.h"
#include "audioinfo/encoded_tone.h"
#include "platform/io/memory_stream.h"
#include "support/audio_fixtures.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

using namespace test;

// One row of expected results. "Unknown" marks fields the reader could not fill. TotalFrames
// counts frame attempts, so an ADIF stream, which is not walked, reports 0.
struct TExpected {
  std::string HeaderType;
  std::string MPEGVersion;
  std::string Profile;
  std::string BitRateType;
  int Channels;
  int32_t SampleRate;
  int32_t BitRate;
  int32_t TotalFrames;
  int32_t ID3v2Size;
  bool Valid;
};

struct TCase {
  std::string Name;
  TByteVector Bytes;
  TExpected Expected;
};

// ReadFromStream is asserted true even for streams holding no AAC at all, so only Valid and the
// fields tell a failed parse from a good one.
void ExpectParsed(const TCase& c) {
  SCOPED_TRACE(c.Name);
  TMemoryStream stream(c.Bytes);
  TAACfile aac;
  ASSERT_TRUE(aac.ReadFromStream(stream));
  const TExpected& e = c.Expected;
  // FileSize is the whole stream, ID3 tags included.
  EXPECT_EQ(aac.FileSize(), static_cast<int64_t>(c.Bytes.size()));
  EXPECT_EQ(aac.HeaderType(), e.HeaderType);
  EXPECT_EQ(aac.MPEGVersion(), e.MPEGVersion);
  EXPECT_EQ(aac.Profile(), e.Profile);
  EXPECT_EQ(aac.BitRateType(), e.BitRateType);
  EXPECT_EQ(aac.Channels(), e.Channels);
  EXPECT_EQ(aac.SampleRate(), e.SampleRate);
  EXPECT_EQ(aac.BitRate(), e.BitRate);
  EXPECT_EQ(aac.TotalFrames(), e.TotalFrames);
  EXPECT_EQ(aac.ID3v2Size(), e.ID3v2Size);
  EXPECT_EQ(aac.Valid(), e.Valid);
}

// A fullness other than the builder's default 0x7FF. The cases built with it expect CBR, and those
// left at 0x7FF expect VBR.
constexpr uint32_t kCBR = 0x123;

TEST(AACFileTest, ADTSWalks) {
  // cbr44k is the defaults plus a CBR fullness. vbr48k is index 3, which the cases expect as 48000
  // Hz. vbr44k is all defaults.
  const TADTSFrame cbr44k{.Fullness = kCBR};
  const TADTSFrame vbr48k{.SampleRateIndex = 3};
  const TADTSFrame vbr44k{};
  // The ID3v2 size includes the tag's 10-byte header, so size field 4086 gives ID3v2Size 4096.
  // When the declared tag size runs past the end of the file, nothing is found and ID3v2Size stays
  // 0. A frame length below 7 still writes a full header, so ADTSFrames(vbr44k, {0, 0, 0}) is 21
  // bytes. A zero length counts one frame with bit rate 0 and Valid false.
  const std::vector<TCase> cases = {
      // 372 * 8 / 1024 * 44100 = 128165.6; only the first frame is looked at.
      {"MPEG-4 CBR, frame length at bit 30",
       ADTSFrames(cbr44k, {372, 500, 600}),
       {"ADTS", "MPEG-4", "AAC LC", "CBR", 2, 44100, 128166, 1, 0, true}},
      {"MPEG-2 CBR",
       ADTSFrames({.MPEG2 = true, .ObjectType = 0, .ChannelConfig = 1, .Fullness = kCBR}, {372}),
       {"ADTS", "MPEG-2", "AAC Main", "CBR", 1, 44100, 128166, 1, 0, true}},
      // 1200 * 8 / 1024 / 3 * 48000 = 150000.
      {"VBR walk to the end",
       ADTSFrames(vbr48k, {300, 400, 500}),
       {"ADTS", "MPEG-4", "AAC LC", "VBR", 2, 48000, 150000, 3, 0, true}},
      // The ID3v1 tag is one failed attempt: 1200 * 8 / 1024 / 4 * 48000.
      {"VBR with ID3v1 at the end",
       Join({ADTSFrames(vbr48k, {300, 400, 500}), ID3v1Tag()}),
       {"ADTS", "MPEG-4", "AAC LC", "VBR", 2, 48000, 112500, 4, 0, true}},
      {"ID3v2 size field 4086",
       Join({ID3v2Tag(4086), ADTSFrames(cbr44k, {372})}),
       {"ADTS", "MPEG-4", "AAC LC", "CBR", 2, 44100, 128166, 1, 4096, true}},
      {"ID3v2 size past the end of the file",
       Join({ID3v2Tag(100000, false), ADTSFrames(cbr44k, {372})}),
       {"Unknown", "Unknown", "Unknown", "Unknown", 0, 0, 0, 0, 0, false}},
      {"frame length 0 ends the walk",
       ADTSFrames(vbr44k, {0, 0, 0}),
       {"ADTS", "MPEG-4", "AAC LC", "VBR", 2, 44100, 0, 1, 0, false}},
      // 400 * 8 / 1024 / 2 * 44100 = 68906.25.
      {"frame length below 7 after a good frame",
       Join({ADTSFrames(vbr44k, {400, 3}), TByteVector(100, 0)}),
       {"ADTS", "MPEG-4", "AAC LC", "VBR", 2, 44100, 68906, 2, 0, true}},
      // 2000 * 8 / 1024 * 44100 = 689062.5, rounded to even.
      {"VBR frame running past the end",
       Head(ADTSFrame({.Length = 2000}), 1000),
       {"ADTS", "MPEG-4", "AAC LC", "VBR", 2, 44100, 689062, 1, 0, true}},
      {"header cut off by the end of the file",
       Head(ADTSFrame(cbr44k), 5),
       {"ADTS", "Unknown", "Unknown", "Unknown", 0, 0, 0, 1, 0, false}},
      {"reserved sample-rate index",
       ADTSFrames({.SampleRateIndex = 13, .Fullness = kCBR}, {372}),
       {"ADTS", "MPEG-4", "AAC LC", "CBR", 2, 0, 0, 1, 0, false}},
      {"channels in a program element",
       ADTSFrames({.ObjectType = 3, .ChannelConfig = 0, .Fullness = kCBR}, {372}),
       {"ADTS", "MPEG-4", "AAC LTP", "CBR", 0, 44100, 128166, 1, 0, false}},
      {"MP4 container",
       Join({{0, 0, 0, 0x1C}, Text("ftypM4A "), TByteVector(100, 0)}),
       {"Unknown", "Unknown", "Unknown", "Unknown", 0, 0, 0, 0, 0, false}},
      {"empty", {}, {"Unknown", "Unknown", "Unknown", "Unknown", 0, 0, 0, 0, 0, false}},
  };
  for (const auto& c : cases)
    ExpectParsed(c);
}

// ADIF streams are not walked: the bit rate comes from the header field, channels come from the
// program configuration element, and TotalFrames stays 0.
TEST(AACFileTest, ADIFHeaders) {
  TADIFHeader surround;
  surround.CopyrightId = true;
  surround.VBR = true;
  surround.BitRate = 192000;
  surround.ObjectType = 0;
  surround.SampleRateIndex = 4;
  surround.FrontIsPair = {false, true};
  surround.BackIsPair = {true};
  surround.LfeElements = 1;
  surround.MonoMixdown = surround.StereoMixdown = surround.MatrixMixdown = true;
  // No front elements and two side pairs, expected as 4 channels. Object type 2 is shown as AAC
  // SSR, and the other fields keep the defaults: CBR, 256000 and index 3 (48000 Hz).
  TADIFHeader sides;
  sides.ObjectType = 2;
  sides.FrontIsPair = {};
  sides.SideIsPair = {true, true};
  const TByteVector stereo = ADIFHeader({});
  // ID3v2Tag(20) is 10 header bytes plus 20, hence ID3v2Size 30. Head(stereo, 12) ends at bit 96,
  // inside the 4-bit front-element count that starts at bit 93. That case expects every field but
  // the header type to stay Unknown.
  const std::vector<TCase> cases = {
      {"CBR stereo", stereo, {"ADIF", "MPEG-4", "AAC LC", "CBR", 2, 48000, 256000, 0, 0, true}},
      // Front mono + front pair + back pair + LFE, behind every optional field.
      {"VBR 5.1 with copyright id",
       ADIFHeader(surround),
       {"ADIF", "MPEG-4", "AAC Main", "VBR", 6, 44100, 192000, 0, 0, true}},
      {"side elements",
       ADIFHeader(sides),
       {"ADIF", "MPEG-4", "AAC SSR", "CBR", 4, 48000, 256000, 0, 0, true}},
      {"after an ID3v2 tag",
       Join({ID3v2Tag(20), stereo}),
       {"ADIF", "MPEG-4", "AAC LC", "CBR", 2, 48000, 256000, 0, 30, true}},
      {"header cut off by the end of the file",
       Head(stereo, 12),
       {"ADIF", "Unknown", "Unknown", "Unknown", 0, 0, 0, 0, 0, false}},
  };
  for (const auto& c : cases)
    ExpectParsed(c);
}

TEST(AACFileTest, DurationAndRatio) {
  // The tag is 10 + 90 = 100 bytes, in front of 3 × 372 = 1116 bytes of frames, so the file is
  // 1216 bytes.
  TMemoryStream stream(Join({ID3v2Tag(90), ADTSFrames({.Fullness = kCBR}, {372, 372, 372})}));
  TAACfile aac;
  ASSERT_TRUE(aac.ReadFromStream(stream));
  ASSERT_EQ(aac.BitRate(), 128166);
  // The tag's 100 bytes are not audio.
  EXPECT_DOUBLE_EQ(aac.Duration(), 1116.0 * 8 / 128166);
  // The denominator is 1024 samples × 2 channels × 2 bytes + 44 = 4140. That is one frame's worth,
  // matching the single frame a CBR read counts.
  EXPECT_DOUBLE_EQ(aac.Ratio(), 1216.0 / (1024 * 2 * 2 + 44) * 100);

  // Index 15 gives sample rate 0. The same object is read again, and both Duration and Ratio are
  // expected to be 0.
  TMemoryStream noRate(ADTSFrames({.SampleRateIndex = 15}, {372}));
  ASSERT_TRUE(aac.ReadFromStream(noRate));
  EXPECT_EQ(aac.Duration(), 0);
  EXPECT_EQ(aac.Ratio(), 0);
}

// A second read on one object must drop the first file's header type, frame count and bit rate.
// Reading plain text still returns true, with Valid false.
TEST(AACFileTest, ReadingAgainForgetsTheLastFile) {
  TAACfile aac;
  TMemoryStream adts(ADTSFrames({}, {372, 372}));
  ASSERT_TRUE(aac.ReadFromStream(adts));
  ASSERT_TRUE(aac.Valid());
  TMemoryStream other(Text("not audio at all"));
  ASSERT_TRUE(aac.ReadFromStream(other));
  EXPECT_EQ(aac.HeaderTypeID(), kAACHeaderUnknown);
  EXPECT_EQ(aac.TotalFrames(), 0);
  EXPECT_EQ(aac.BitRate(), 0);
  EXPECT_FALSE(aac.Valid());
}

struct TEncodedCase {
  std::string Name;
  std::vector<std::string> Args;
  std::string MPEGVersion;
  int Channels;
  int32_t SampleRate;
  int32_t NominalBitRate;  // 0 for a quality setting
  bool WithID3v2;
};

// The tone lasts 2 s. In bit-rate mode the rate may miss by 15%, for example ±19200 around 128000.
TEST(AACFileTest, FilesWrittenByAnEncoder) {
  const std::vector<TEncodedCase> cases = {
      {"audioinfo_adts_128k.aac", ToneArgs(44100, 2, {"-c:a", "aac", "-b:a", "128k", "-f", "adts"}), "MPEG-4",
       2, 44100, 128000, false},
      {"audioinfo_adts_q2.aac", ToneArgs(48000, 1, {"-c:a", "aac", "-q:a", "2", "-f", "adts"}), "MPEG-4", 1,
       48000, 0, false},
      {"audioinfo_adts_mpeg2_64k.aac",
       ToneArgs(22050, 1, {"-c:a", "aac", "-b:a", "64k", "-write_mpeg2", "1", "-f", "adts"}), "MPEG-2", 1,
       22050, 64000, false},
      {"audioinfo_adts_id3v2_96k.aac",
       ToneArgs(32000, 2,
                {"-c:a", "aac", "-b:a", "96k", "-write_id3v2", "1", "-metadata", "title=Tone", "-f", "adts"}),
       "MPEG-4", 2, 32000, 96000, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto path = EncodeFixture(c.Name, c.Args);
    ASSERT_FALSE(path.empty());
    TAACfile aac;
    ASSERT_TRUE(aac.ReadFromFile(path));
    EXPECT_TRUE(aac.Valid());
    EXPECT_EQ(aac.HeaderType(), "ADTS");
    EXPECT_EQ(aac.MPEGVersion(), c.MPEGVersion);
    EXPECT_EQ(aac.Profile(), "AAC LC");
    // The encoder marks every frame's buffer fullness as variable.
    EXPECT_EQ(aac.BitRateType(), "VBR");
    EXPECT_EQ(aac.Channels(), c.Channels);
    EXPECT_EQ(aac.SampleRate(), c.SampleRate);
    // ID3v2Size is positive exactly in the case where the encoder was told to write an ID3v2 tag.
    EXPECT_EQ(aac.ID3v2Size() > 0, c.WithID3v2);
    if (c.NominalBitRate > 0) {
      // The encoder's rate control hits a pure tone only roughly.
      EXPECT_NEAR(aac.BitRate(), c.NominalBitRate, c.NominalBitRate * 15 / 100);
    }
    // Quality-mode cases have no nominal rate, so only this lower bound checks them.
    EXPECT_GT(aac.BitRate(), 8000);
    // Within the encoder's priming frame and its padded last frame.
    EXPECT_NEAR(aac.Duration(), 2.0, 2 * 1024.0 / c.SampleRate);
  }
}

// The same encoded file is read bare and then with a 128-byte ID3v1 tag appended. The tag must add
// exactly one counted frame and leave the file valid.
TEST(AACFileTest, ID3v1AfterEncodedFramesIsOneMoreAttempt) {
  const auto path = EncodeFixture("audioinfo_adts_128k.aac",
                                  ToneArgs(44100, 2, {"-c:a", "aac", "-b:a", "128k", "-f", "adts"}));
  ASSERT_FALSE(path.empty());
  TAACfile plain;
  ASSERT_TRUE(plain.ReadFromFile(path));
  const std::string bytes = ReadFile(path);
  TMemoryStream tagged(Join({TByteVector(bytes.begin(), bytes.end()), ID3v1Tag()}));
  TAACfile aac;
  ASSERT_TRUE(aac.ReadFromStream(tagged));
  EXPECT_EQ(aac.TotalFrames(), plain.TotalFrames() + 1);
  EXPECT_TRUE(aac.Valid());
}

// An .m4a holding the same audio is not raw AAC: ReadFromFile still returns true, but HeaderType
// stays Unknown and Valid is false.
TEST(AACFileTest, MP4ContainerIsNotRawAAC) {
  const auto path = EncodeFixture("audioinfo_aac.m4a", ToneArgs(44100, 2, {"-c:a", "aac", "-b:a", "96k"}));
  ASSERT_FALSE(path.empty());
  TAACfile aac;
  ASSERT_TRUE(aac.ReadFromFile(path));
  EXPECT_EQ(aac.HeaderType(), "Unknown");
  EXPECT_FALSE(aac.Valid());
}

// Unlike unrecognised content, a path that cannot be opened makes ReadFromFile return false.
TEST(AACFileTest, MissingFileIsAFailure) {
  TAACfile aac;
  EXPECT_FALSE(aac.ReadFromFile("/nonexistent/folder/file.aac"));
  EXPECT_FALSE(aac.Valid());
}

}  // namespace
}  // namespace sonalyne
