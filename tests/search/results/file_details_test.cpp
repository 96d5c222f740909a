/*
 * Checks the details shown for a file (tags, format name, play time, size and bit rate) across
 * MP3, FLAC, MP4, WMA and WAV fixtures encoded by ffmpeg. It also covers inflated tag text and
 * files that vanish before they are read.
 */
#include "search/results/file_details.h"

#include <gtest/gtest.h>

#include "search/metadata/read_meta_datas.h"
#include "support/audio_fixtures.h"
#include "support/hostile_files.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

// Three seconds of a 440 Hz sine, so every case expects a play time near 3 s whatever the
// container.
std::filesystem::path Tone(const std::string& name, std::vector<std::string> extra) {
  std::vector<std::string> args = {"-f", "lavfi", "-i", "sine=frequency=440:duration=3"};
  args.insert(args.end(), extra.begin(), extra.end());
  return test::EncodeFixture(name, args);
}

TEST(FileDetailsTest, TagPrecedenceAcrossFormats) {
  test::TTempDir dir;
  // A FLAC file with an ID3v2 tag in front: its Vorbis comment wins.
  const std::string id3 = std::string("ID3\x03\x00\x00\x00\x00\x00\x11", 10) + "TPE1" +
                          std::string("\x00\x00\x00\x07\x00\x00\x00", 7) + "ID3ART";
  test::WriteFile(dir / "id3-and-comment.flac",
                  id3 + test::ReadFile(Tone("details.flac", {"-metadata", "artist=Vorbis Artist"})));
  struct TCase {
    std::filesystem::path File;
    const char* Artist;
    const char* Title;
    const char* Album;
    const char* Format;
  };
  const TCase cases[] = {
      {Tone("details-v24.mp3", {"-write_id3v1", "1", "-metadata", "artist=Zo\u00EB", "-metadata", "title=T",
                                "-metadata", "album=Alb\u00FCm"}),
       "Zo\u00EB", "T", "Alb\u00FCm", "MPEG I Layer 3"},
      {dir / "id3-and-comment.flac", "Vorbis Artist", "", "", "Free Lossless Audio Codec"},
      {Tone("details.m4a", {"-c:a", "aac", "-metadata", "artist=MP4 Artist", "-metadata", "album=A"}),
       "MP4 Artist", "", "A", "MPEG 4"},
      {Tone("details.wma", {"-c:a", "wmav2", "-metadata", "artist=WMA Author", "-metadata", "title=WT"}),
       "WMA Author", "WT", "", "Windows Media Audio"},
      {Tone("details-stereo.wav", {"-ac", "2"}), "", "", "", "WAV PCM"},
  };
  for (const auto& c : cases) {
    const TFileDetails details = ReadFileDetails(c.File);
    EXPECT_EQ(details.Artist, c.Artist) << c.File;
    EXPECT_EQ(details.Title, c.Title) << c.File;
    EXPECT_EQ(details.Album, c.Album) << c.File;
    EXPECT_EQ(details.Format, c.Format) << c.File;
    EXPECT_NEAR(details.PlayTime, 3.0, 0.1) << c.File;
    EXPECT_EQ(details.FileSize, static_cast<int64_t>(std::filesystem::file_size(c.File))) << c.File;
  }
  // 44100 Hz × 16 bits × 2 channels = 1 411 200 bits per second, shown in whole kilobits.
  EXPECT_EQ(ReadFileDetails(Tone("details-stereo.wav", {"-ac", "2"})).BitRate, "1411 kbps");
}

// A title inflated to tens of kilobytes is kept as its first 4 KB, never cut
// inside a character: in the details the list shows and in the texts the
// search compares.
TEST(FileDetailsTest, AnInflatedTagTextIsKeptAsItsFirst4KB) {
  test::TTempDir dir;
  std::string title = "x";
  for (int i = 0; i < 29999; ++i)
    title += "\u00E9";
  test::WriteFile(dir / "long title.mp3",
                  test::CompressedTitleTag(title) + test::ReadFile(Tone("details-plain.mp3", {})));
  // The title is 59 999 bytes: "x" and 29 999 two-byte é. The first 4096 bytes would end in half
  // of an é, so the kept text is "x" and 2047 é, 4095 bytes in all.
  std::string kept = "x";
  for (int i = 0; i < 2047; ++i)
    kept += "\u00E9";
  EXPECT_EQ(ReadFileDetails(dir / "long title.mp3").Title, kept);
  // The same limit holds for the metadata read that the search compares, not only for the details.
  TMetaDatas metaDatas{dir / "long title.mp3", {}, {}};
  ReadMetaDatas(metaDatas);
  EXPECT_EQ(metaDatas.Title, kept);
}

TEST(FileDetailsTest, ManyFilesInOrderAndVanishedFilesGetFailureValues) {
  test::TTempDir dir;
  const auto wav = Tone("details-stereo.wav", {"-ac", "2"});
  const std::vector<std::filesystem::path> files = {wav, dir / "gone.mp3", wav};
  // The same WAV twice with a missing file between them: results keep input order, and the missing
  // file still gets its row.
  const auto details = ReadFileDetails(files, 2);
  ASSERT_EQ(details.size(), 3u);
  EXPECT_EQ(details[0].FileName, wav);
  EXPECT_EQ(details[1].FileSize, -1);
  EXPECT_EQ(details[1].PlayTime, 0);
  // The file does not exist, so this format name cannot come from its contents.
  EXPECT_EQ(details[1].Format, "MP3");
  EXPECT_EQ(details[2].Format, "WAV PCM");
}

}  // namespace
}  // namespace sonalyne
