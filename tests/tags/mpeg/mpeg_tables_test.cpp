/*
 * Checks the MPEG lookup tables and header decoding: bit rates by version, layer and index, sample
 * rates by version and index, and the fields and frame lengths DecodeMPEGHeader takes from a
 * 32-bit header word, including the cases where a missing rate or layer leaves the length at 0.
 */
#include "tags/mpeg/mpeg_tables.h"

#include <gtest/gtest.h>

#include "tags/mpeg/mpeg_header.h"

namespace sonalyne {
namespace {

using enum TMPEGVersion;
using enum TMPEGLayer;

TEST(MPEGTablesTest, BitRatesByVersionLayerAndIndex) {
  struct TCase {
    TMPEGVersion Version;
    TMPEGLayer Layer;
    uint32_t Index;
    uint32_t Expected;
  };
  // MPEG-1 Layers II and III agree at index 1 but part at the top: index 14 gives 384 for Layer II
  // and 320 for Layer III.
  const std::vector<TCase> cases = {
      {tmpegv1, tmpegl1, 1, 32},
      {tmpegv1, tmpegl1, 14, 448},
      {tmpegv1, tmpegl2, 1, 32},
      {tmpegv1, tmpegl2, 14, 384},
      {tmpegv1, tmpegl3, 1, 32},
      {tmpegv1, tmpegl3, 9, 128},
      {tmpegv1, tmpegl3, 14, 320},
      {tmpegv2, tmpegl1, 14, 256},
      {tmpegv2, tmpegl2, 1, 8},
      {tmpegv2, tmpegl3, 14, 160},
      {tmpegv25, tmpegl3, 2, 16},
      {tmpegv25, tmpegl1, 9, 144},
      // Free format and the invalid index carry no rate; nor do unknown versions or layers.
      {tmpegv1, tmpegl3, 0, 0},
      {tmpegv1, tmpegl3, 15, 0},
      {tmpegvUnknown, tmpegl3, 9, 0},
      {tmpegv1, tmpeglUnknown, 9, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MPEGBitRate(c.Version, c.Layer, c.Index), c.Expected)
        << int(c.Version) << " " << int(c.Layer) << " " << c.Index;
}

TEST(MPEGTablesTest, SampleRatesIncludeTheRealMPEG25Rates) {
  // Rows follow the numeric TMPEGVersion value, so value 0 yields no rates; index 3 gives 0 in
  // every row.
  const uint32_t expected[4][4] = {
      {0, 0, 0, 0}, {44100, 48000, 32000, 0}, {22050, 24000, 16000, 0}, {11025, 12000, 8000, 0}};
  for (uint32_t version = 0; version < 4; ++version)
    for (uint32_t index = 0; index < 4; ++index)
      EXPECT_EQ(MPEGSampleRate(static_cast<TMPEGVersion>(version), index), expected[version][index]);
}

TEST(MPEGTablesTest, HeaderFieldsAndFrameLengths) {
  struct TCase {
    uint32_t Header;
    TMPEGVersion Version;
    TMPEGLayer Layer;
    uint32_t BitRate, SampleRate;
    uint32_t FrameLength;
  };
  const std::vector<TCase> cases = {
      {0xFFFB9000, tmpegv1, tmpegl3, 128, 44100, 417},  // 144000 * 128 / 44100 = 417.96
      {0xFFFB9200, tmpegv1, tmpegl3, 128, 44100, 418},  // padded
      {0xFFFB9800, tmpegv1, tmpegl3, 128, 32000, 576},  // exactly 576, no rounding loss
      {0xFFFD9400, tmpegv1, tmpegl2, 160, 48000, 480},   {0xFFF39400, tmpegv2, tmpegl3, 80, 24000, 240},
      {0xFFE33800, tmpegv25, tmpegl3, 24, 8000, 216},    {0xFFE31000, tmpegv25, tmpegl3, 8, 11025, 52},
      {0xFFFF9000, tmpegv1, tmpegl1, 288, 44100, 312},  // Layer I counts 4-byte slots
      {0xFFFB0000, tmpegv1, tmpegl3, 0, 44100, 0},      // free format
      {0xFFFB9C00, tmpegv1, tmpegl3, 128, 0, 0},        // reserved rate
      {0xFFF99000, tmpegv1, tmpeglUnknown, 0, 44100, 0},
  };
  for (const auto& c : cases) {
    const TMPEGHeader header = DecodeMPEGHeader(c.Header);
    EXPECT_EQ(header.Version, c.Version) << std::hex << c.Header;
    EXPECT_EQ(header.Layer, c.Layer) << std::hex << c.Header;
    EXPECT_EQ(header.BitRate, c.BitRate) << std::hex << c.Header;
    EXPECT_EQ(header.SampleRate, c.SampleRate) << std::hex << c.Header;
    EXPECT_EQ(header.FrameSize, static_cast<int32_t>(c.FrameLength)) << std::hex << c.Header;
  }

  // Channel mode, mode extension, flags and emphasis.
  const TMPEGHeader joint = DecodeMPEGHeader(0xFFFA9361 | 0x0C);
  EXPECT_TRUE(joint.CRC);
  EXPECT_TRUE(joint.Padding);
  EXPECT_TRUE(joint._Private);
  EXPECT_EQ(joint.ChannelMode, TMPEGChannelMode::tmpegcmJointStereo);
  EXPECT_EQ(joint.ModeExtension, TMPEGModeExtension::tmpegmeMS);
  EXPECT_TRUE(joint.Copyrighted);
  EXPECT_TRUE(joint.Original);
  EXPECT_EQ(joint.Emphasis, TMPEGEmphasis::tmpege5015);
  // Mono carries no mode extension, so it decodes as unknown whatever those two bits hold.
  const TMPEGHeader mono = DecodeMPEGHeader(0xFFFB90F3);
  EXPECT_FALSE(mono.CRC);
  EXPECT_EQ(mono.ChannelMode, TMPEGChannelMode::tmpegcmMono);
  EXPECT_EQ(mono.ModeExtension, TMPEGModeExtension::tmpegmeUnknown);
  EXPECT_EQ(mono.Emphasis, TMPEGEmphasis::tmpegeCCITJ17);
  // Emphasis value 2 is reserved and decodes as unknown.
  EXPECT_EQ(DecodeMPEGHeader(0xFFFB9002).Emphasis, TMPEGEmphasis::tmpegeUnknown);
  EXPECT_EQ(DecodeMPEGHeader(0xFFFB9080).ChannelMode, TMPEGChannelMode::tmpegcmDualChannel);
  EXPECT_EQ(DecodeMPEGHeader(0xFFFB9000).ChannelMode, TMPEGChannelMode::tmpegcmStereo);
}

}  // namespace
}  // namespace sonalyne
