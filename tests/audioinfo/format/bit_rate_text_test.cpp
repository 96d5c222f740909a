#include "audioinfo/format/bit_rate_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "audioinfo/format/bit_rate_estimate.h"
#include "audioinfo/format/bit_rate_source.h"
#include "support/temp_dir.h"
#include "tags/id3/id3_test_bytes.h"
#include "tags/mpeg/mpeg_test_frames.h"

namespace sonalyne {
namespace {

using namespace test;

std::string_view AsText(const TBytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TEST(BitRateTextTest, Text) {
  EXPECT_EQ(BitRateText(128, false), "128 kbps");
  EXPECT_EQ(BitRateText(127, true), "~127 kbps");
  EXPECT_EQ(BitRateText(100000, false), "100000 kbps");
  EXPECT_EQ(BitRateText(0, true), "");
  EXPECT_EQ(BitRateText(-5, false), "");
}

TEST(BitRateTextTest, Estimate) {
  EXPECT_EQ(EstimateBitRate(4'000'000, 250), 127);
  // 125.589... bytes per kbit/s-second; truncated, not rounded.
  EXPECT_EQ(EstimateBitRate(125'588, 1), 999);
  EXPECT_EQ(EstimateBitRate(125'589, 1), 1000);
  const double bad[] = {0, -1, std::nan(""), -std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::denorm_min()};
  for (const double playtime : bad)
    EXPECT_EQ(EstimateBitRate(4'000'000, playtime), 0) << playtime;
  EXPECT_EQ(EstimateBitRate(0, 250), 0);
  EXPECT_EQ(EstimateBitRate(std::numeric_limits<int64_t>::max(), 1e-300), 0);
}

TEST(BitRateTextTest, SourceByExtension) {
  const std::pair<const char*, TBitRateSource> cases[] = {
      {"a.mp3", TBitRateSource::MPEG},          {"a.Mp2", TBitRateSource::MPEG},
      {"a.mpg", TBitRateSource::MPEG},          {"a.MPA", TBitRateSource::MPEG},
      {"a.mp1", TBitRateSource::MPEG},          {"a.wav", TBitRateSource::Wave},
      {"a.WaVe", TBitRateSource::Wave},         {"a.aac", TBitRateSource::AAC},
      {"a.mp4", TBitRateSource::AAC},           {"a.m4a", TBitRateSource::AAC},
      {"a.m4b", TBitRateSource::AAC},           {"a.ac3", TBitRateSource::AC3},
      {"a.wma", TBitRateSource::WMA},           {"a.flac", TBitRateSource::Estimate},
      {"a.mp3.part", TBitRateSource::Estimate}, {"mp3", TBitRateSource::Estimate},
      {"dir.mp3/a", TBitRateSource::Estimate},  {".mp3", TBitRateSource::MPEG},
  };
  for (const auto& [name, source] : cases)
    EXPECT_EQ(BitRateSourceFor(name), source) << name;
}

TEST(BitRateTextTest, EstimateFallbacks) {
  TTempDir dir;
  // 4,000,000 bytes of a WAV without a "fmt " chunk over 250 seconds.
  TBytes noFmt = Concat({Bytes("RIFF"), LittleEndian32(4'000'000 - 8), Bytes("WAVE"), Bytes("data"),
                         LittleEndian32(4'000'000 - 20)});
  noFmt.resize(4'000'000);
  WriteFile(dir / "nofmt.wav", AsText(noFmt));
  EXPECT_EQ(AudioBitRateText(dir / "nofmt.wav", 250), "~127 kbps");
  // No parser result and no playtime: nothing to show.
  EXPECT_EQ(AudioBitRateText(dir / "nofmt.wav", 0), "");

  // Free format and bit-rate index 15 state no rate: 40 frames of 404 bytes
  // over one second.
  for (const uint32_t header : {0xFFFB0064u, 0xFFFBF064u}) {
    TBytes frames;
    for (int i = 0; i < 40; ++i)
      frames = Concat({frames, BigEndian32(header), Zeros(400, 0x55)});
    WriteFile(dir / "odd.mp3", AsText(frames));
    EXPECT_EQ(AudioBitRateText(dir / "odd.mp3", 1), "~128 kbps") << std::hex << header;
  }

  // A constant stream states its rate whatever the playtime.
  WriteFile(dir / "cbr.mp3", AsText(MPEGFrames(kMPEG1Stereo, 40)));
  EXPECT_EQ(AudioBitRateText(dir / "cbr.mp3", 0), "128 kbps");
  // The same bytes under a name without a parser are estimated.
  WriteFile(dir / "cbr.bin", AsText(MPEGFrames(kMPEG1Stereo, 40)));
  EXPECT_EQ(AudioBitRateText(dir / "cbr.bin", 40 * 1152 / 44100.0), "~127 kbps");

  // A file that vanished: no parser result, no audio bytes.
  EXPECT_EQ(AudioBitRateText(dir / "gone.mp3", 250), "");
}

}  // namespace
}  // namespace sonalyne
