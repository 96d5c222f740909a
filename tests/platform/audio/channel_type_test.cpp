#include "platform/audio/channel_type.h"

#include <gtest/gtest.h>

#include "platform/audio/library_versions.h"

namespace sonalyne {
namespace {

// The rules the encoded fixtures cannot reach: WAV and AIFF contents other
// than plain samples have no code of their own, an ASF file names WMA
// whatever it holds, and a codec keeps its code in other containers.
TEST(ChannelTypeTest, ContainerAndCodecDecideTheCode) {
  const struct {
    const char* Codec;
    const char* Container;
    uint32_t CType;
  } cases[] = {
      {"pcm_s24le", "wav", kCTypeStreamWavPcm},
      {"pcm_f64le", "wav", kCTypeStreamWavFloat},
      {"adpcm_ms", "wav", kCTypeUnknown},
      {"mp3", "wav", kCTypeUnknown},
      {"pcm_s16le", "w64", kCTypeStreamWavPcm},
      {"pcm_f32be", "aiff", kCTypeStreamAiff},
      {"adpcm_ima_qt", "aiff", kCTypeUnknown},
      {"wmapro", "asf", kCTypeStreamWma},
      {"mp3", "asf", kCTypeStreamWmaMp3},
      {"flac", "matroska,webm", kCTypeStreamFlac},
      {"aac", "mov,mp4,m4a,3gp,3g2,mj2", kCTypeStreamMp4},
      {"aac", "matroska,webm", kCTypeStreamAac},
      {"adpcm_adx", "aix", kCTypeStreamAix},
      {"musepack7", "mpc", kCTypeStreamMpc},
      {"mp2", "mpeg", kCTypeStreamMp2},
      {"dts", "dts", kCTypeUnknown},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ChannelTypeFor(c.Codec, c.Container), c.CType) << c.Codec << " in " << c.Container;
}

TEST(ChannelTypeTest, CodesOfFormatsNeverDecodedHaveNoDecoder) {
  EXPECT_FALSE(DecoderAvailable(kCTypeUnknown));
  EXPECT_FALSE(DecoderAvailable(kCTypeStreamOptimFrog));
  EXPECT_FALSE(DecoderAvailable(kCTypeMusicMo3));
}

TEST(LibraryVersionsTest, TheLinkedLibrariesAreTheOnesBuiltAgainst) {
  EXPECT_TRUE(AudioLibraryVersionsMatch());
  for (const TLibraryVersion& version : AudioLibraryVersions()) {
    EXPECT_GT(version.Built, 0) << version.Name;
    EXPECT_EQ(version.Built, version.Running) << version.Name;
  }
}

}  // namespace
}  // namespace sonalyne
