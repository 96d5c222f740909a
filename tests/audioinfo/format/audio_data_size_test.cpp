/*
 * Checks that AudioDataSize gives a file's size without its tags. The test writes mixes of tag and
 * audio bytes to a temporary folder and expects only the audio frames to be counted, with any
 * Lyrics3 block counted as audio. It also checks that WMA-style tags are subtracted only when the
 * file name marks it as WMA. A missing file, or a tag that claims more bytes than the file holds,
 * gives 0.
 */
#include "audioinfo/format/audio_data_size.h"

#include <gtest/gtest.h>

#include "audioinfo/encoded_tone.h"
#include "support/audio_fixtures.h"
#include "support/temp_dir.h"
#include "tags/id3/id3_test_bytes.h"
#include "tags/mpeg/mpeg_test_frames.h"

namespace sonalyne {
namespace {

using namespace test;

// Views the bytes as text without copying, for WriteFile; the view lives only as long as the
// TBytes it points into.
std::string_view AsText(const TBytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TBytes ID3v1() {
  TBytes tag = Concat({Bytes("TAG"), Bytes("Title")});
  // An ID3v1 tag is always 128 bytes; resize fills everything after the title with zeros.
  tag.resize(128);
  return tag;
}

TBytes Lyrics3() {
  // A Lyrics3 v2 block: the field "LYR" with a five-digit length of 4 and the text, then a
  // six-digit size of 23 (11 begin bytes plus 12 field bytes) and the end marker.
  return Concat({Bytes("LYRICSBEGIN"), Bytes("LYR00004text"), Bytes("000023"), Bytes("LYRICS200")});
}

// One item ("Title" = "X") and the footer: 15 + 32 bytes.
TBytes APEv2() {
  const TBytes item = Concat({LittleEndian32(1), LittleEndian32(0), Bytes("Title"), {0}, Bytes("X")});
  // Footer after the 15-byte item (4 + 4 + 5 + 1 + 1): marker, version 2000, tag size 47 (items
  // plus the 32-byte footer), item count 1, flags 0 and 8 reserved bytes.
  return Concat({item, Bytes("APETAGEX"), LittleEndian32(2000),
                 LittleEndian32(static_cast<uint32_t>(item.size() + 32)), LittleEndian32(1),
                 LittleEndian32(0), Zeros(8)});
}

TEST(AudioDataSizeTest, SubtractsTheTags) {
  TTempDir dir;
  const TBytes audio = MPEGFrames(kMPEG1Stereo, 30);
  const TBytes id3v2 = ID3v2Tag(3, ID3v2Frame(3, "TIT2", Concat({{0}, Bytes("Title")})), 0, 1000);
  struct TCase {
    const char* Name;
    TBytes File;
    int64_t Audio;
  };
  const TCase cases[] = {
      {"untagged.mp3", audio, static_cast<int64_t>(audio.size())},
      // The Lyrics3 block before the ID3v1 tag counts as audio.
      {"lyrics.mp3", Concat({audio, Lyrics3(), ID3v1()}),
       static_cast<int64_t>(audio.size() + Lyrics3().size())},
      {"all.mp3", Concat({id3v2, audio, APEv2(), ID3v1()}), static_cast<int64_t>(audio.size())},
      // A tag that claims more than the file holds.
      {"claims.mp3", Concat({Bytes("ID3"), {3, 0, 0}, Synchsafe(0x0FFFFFFF), Zeros(50)}), 0},
  };
  for (const TCase& c : cases) {
    WriteFile(dir / c.Name, AsText(c.File));
    EXPECT_EQ(AudioDataSize(dir / c.Name), c.Audio) << c.Name;
  }
  // A path that was never written also gives 0.
  EXPECT_EQ(AudioDataSize(dir / "vanished.mp3"), 0);
}

TEST(AudioDataSizeTest, WMATagsCountForWMANamesOnly) {
  const auto wma = EncodeFixture(
      "audioinfo_fmt_tagged.wma",
      ToneArgs(44100, 2,
               {"-c:a", "wmav2", "-b:a", "128k", "-metadata", "title=Song", "-metadata", "artist=Band"}));
  ASSERT_FALSE(wma.empty());
  TTempDir dir;
  std::filesystem::copy_file(wma, dir / "same.asf");
  const int64_t fileSize = static_cast<int64_t>(std::filesystem::file_size(wma));
  EXPECT_EQ(AudioDataSize(dir / "same.asf"), fileSize);
  EXPECT_LT(AudioDataSize(wma), fileSize);
  EXPECT_GT(AudioDataSize(wma), 0);
}

}  // namespace
}  // namespace sonalyne
