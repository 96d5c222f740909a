/*
 * Checks FormatNameFor. A known channel type maps to a fixed name whatever the path. Any other
 * type, such as kCTypeUnknown or 0x12345, falls back to the path's extension, upper-cased.
 */
#include "audioinfo/format/format_name.h"

#include <gtest/gtest.h>

#include "platform/audio/channel_type.h"

namespace sonalyne {
namespace {

TEST(FormatNameTest, KnownChannelTypes) {
  const std::pair<uint32_t, const char*> cases[] = {
      {kCTypeStreamMp3, "MPEG I Layer 3"},
      {kCTypeStreamMp2, "MPEG I Layer 2"},
      {kCTypeStreamWavPcm, "WAV PCM"},
      {kCTypeStreamWavFloat, "WAV Float"},
      {kCTypeStreamFlacOgg, "Free Lossless Audio Codec in OGG Container"},
      {kCTypeStreamApe, "Monkey's Audio"},
      {kCTypeMusicIt, "Impule Tracker Music Module"},
      {kCTypeMusicMo3, "MO3 Music Module"},
  };
  // The name wins over any extension.
  for (const auto& [type, name] : cases)
    EXPECT_EQ(FormatNameFor(type, "/music/song.xyz"), name);
}

// An extension needs a dot in the last path component with at least one character after it; a
// leading dot, as in ".wav", still counts.
TEST(FormatNameTest, ExtensionForOtherTypes) {
  const std::pair<const char*, const char*> cases[] = {
      {"/music/song.m4a", "M4A"},
      {"/music/song.tar.Gz", "GZ"},
      {"/music/no extension", ""},
      {"/music/dotted.folder/song", ""},
      {"/music/trailing.", ""},
      {"/music/.wav", "WAV"},
      // Only ASCII letters are upper-cased.
      {"/music/song.\xC3\xA4o", "\xC3\xA4O"},
      // Bytes that are not UTF-8 become U+FFFD.
      {"/music/song.\xFFmp", "\xEF\xBF\xBDMP"},
  };
  for (const auto& [path, name] : cases) {
    EXPECT_EQ(FormatNameFor(kCTypeUnknown, path), name) << path;
    EXPECT_EQ(FormatNameFor(0x12345, path), name) << path;
  }
}

}  // namespace
}  // namespace sonalyne
