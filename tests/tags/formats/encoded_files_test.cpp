// Files written by the ffmpeg command, read back with the values written.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "base64_encode.h"
#include "flac/flac_test_data.h"
#include "support/audio_fixtures.h"
#include "support/temp_dir.h"
#include "tags/formats/apev2/apev2_tag.h"
#include "tags/formats/flac/flac_tag.h"
#include "tags/formats/mp4/mp4_tag.h"
#include "tags/formats/ogg/opus_tag.h"
#include "tags/formats/wma/wma_tag.h"

namespace sonalyne {
namespace {

// The names carry non-ASCII UTF-8, and the album has a symbol outside Latin-1, so each reader must
// return the text byte for byte as the encoder wrote it.
const std::string kArtist = "Ärtist";
const std::string kTitle = "Tïtle";
const std::string kAlbum = "Albüm ☃";

// ReadFile returns the whole file as a string. Copying it into bytes lets the PNG be compared
// directly with the cover a reader returns.
std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
  const std::string text = test::ReadFile(path);
  return {text.begin(), text.end()};
}

// One 16x16 red frame from the lavfi color source is written as a PNG fixture. The test treats an
// empty path as failure.
std::filesystem::path CoverFixture() {
  return test::EncodeFixture("formats-cover.png",
                             {"-f", "lavfi", "-i", "color=c=red:s=16x16", "-frames:v", "1"});
}

// What a reader gave back, with its format-specific checks already done.
struct TReadBack {
  // Result stays -1 until a reader stores its load result, and Cover stays empty when no picture
  // was found, so a value that was never read fails the test's comparisons.
  int Result = -1;
  std::string Artist, Title, Album;
  std::vector<uint8_t> Cover;
};

// Checks the stream information for both stream types. Only native FLAC is held to a play time,
// bitrate and audio offset. The cover comes from picture index 0 and must be tagged image/png.
TReadBack ReadFlac(const std::filesystem::path& path, TFlacStreamType type) {
  TFlacTag tag;
  TReadBack r;
  r.Result = tag.LoadFromFile(path);
  EXPECT_EQ(tag.StreamType, type);
  EXPECT_TRUE(tag.Loaded);
  EXPECT_EQ(tag.SampleRate(), 44100);
  EXPECT_EQ(tag.Channels(), 1);
  if (type == fstNativeFlac) {
    EXPECT_TRUE(tag.Valid());
    EXPECT_NEAR(tag.Playtime(), 1.0, 0.01);
    EXPECT_GT(tag.Bitrate(), 0);
    EXPECT_GT(tag.AudioOffset(), 0);
  } else {
    // The Ogg muxer writes STREAMINFO before encoding, without a sample
    // count, so such a stream is not Valid.
    EXPECT_EQ(tag.SampleCount(), 0);
    EXPECT_FALSE(tag.Valid());
  }
  r.Artist = tag.ReadFrameByNameAsText("ARTIST");
  r.Title = tag.ReadFrameByNameAsText("TITLE");
  r.Album = tag.ReadFrameByNameAsText("ALBUM");
  TMemoryStream picture;
  TFlacTagCoverArtInfo info;
  if (tag.GetCoverArt(0, picture, info)) {
    EXPECT_EQ(info.MIMEType, "image/png");
    r.Cover = picture.Bytes();
  }
  return r;
}

// Play time may differ by 0.05 s from the one-second sine. The cover is the data of the first
// entry under the "covr" atom.
TReadBack ReadMp4(const std::filesystem::path& path, TMP4AudioFormat format) {
  TMP4Tag tag;
  TReadBack r;
  r.Result = tag.LoadFromFile(path);
  EXPECT_EQ(tag.AudioFormat(), format);
  EXPECT_EQ(tag.AudioSampleRate(), 44100u);
  EXPECT_GT(tag.AudioChannelCount(), 0);
  EXPECT_NEAR(tag.Playtime(), 1.0, 0.05);
  EXPECT_GT(tag.BitRate(), 0);
  EXPECT_GT(tag.CalculateSize(), 0);
  r.Artist = tag.GetText("©ART");
  r.Title = tag.GetText("©nam");
  r.Album = tag.GetText("©alb");
  if (const TMP4Atom* cover = tag.FindAtom("covr"); cover != nullptr && cover->Count() > 0)
    r.Cover = cover->Datas[0]->Data.Bytes();
  return r;
}

// Reads the comments on a first load, then sets ParsePlayTime and loads the same file again to
// check Info.PlayTime. When several frames hold cover art, the last one read replaces the earlier
// ones in Cover.
TReadBack ReadOgg(const std::filesystem::path& path, TOggFormat format) {
  TOpusTag tag;
  TReadBack r;
  r.Result = tag.LoadFromFile(path);
  EXPECT_EQ(tag.Format, format);
  EXPECT_FALSE(tag.VendorString.empty());
  r.Artist = tag.ReadFrameByNameAsText("ARTIST");
  r.Title = tag.ReadFrameByNameAsText("TITLE");
  r.Album = tag.ReadFrameByNameAsText("ALBUM");
  for (int i = 0; i < tag.Count(); ++i) {
    TMemoryStream picture;
    TOpusVorbisCoverArtInfo info;
    if (tag.Frames[static_cast<size_t>(i)]->IsCoverArt() && tag.GetCoverArtFromFrame(i, picture, info))
      r.Cover = picture.Bytes();
  }
  tag.ParsePlayTime = true;
  EXPECT_EQ(tag.LoadFromFile(path), 0);
  EXPECT_NEAR(tag.Info.PlayTime, 1.0, 0.05);
  return r;
}

// The ASF muxer sends an attached picture as a stream, not as "WM/Picture";
// pictures are covered by the byte-built tests.
TReadBack ReadWma(const std::filesystem::path& path) {
  TWMATag tag;
  TReadBack r;
  r.Result = tag.LoadFromFile(path);
  // Duration is compared with 1000, allowing 100 either way, for the one-second sine. BitRate must
  // be 128, matching the "-b:a 128k" option in the Wma case.
  EXPECT_NEAR(static_cast<double>(tag.Duration()), 1000, 100);
  EXPECT_EQ(tag.BitRate(), 128);
  EXPECT_TRUE(tag.HasAudio());
  EXPECT_FALSE(tag.CodecInfo().empty());
  r.Artist = tag.ReadFrameByNameAsText("Author");
  r.Title = tag.ReadFrameByNameAsText("Title");
  r.Album = tag.ReadFrameByNameAsText("WM/AlbumTitle");
  for (int i = 0; i < tag.Count(); ++i) {
    TMemoryStream picture;
    std::string mime, description;
    uint8_t type = 0;
    if (tag.Frames[static_cast<size_t>(i)]->IsCoverArt() &&
        tag.GetCoverArtFromFrame(i, picture, mime, type, description)) {
      EXPECT_EQ(mime, "image/png");
      r.Cover = picture.Bytes();
    }
  }
  return r;
}

// WavPack carries its tags as APEv2, so only Loaded and the three text values are checked; no
// cover is read.
TReadBack ReadApe(const std::filesystem::path& path) {
  TAPEv2Tag tag;
  TReadBack r;
  r.Result = tag.LoadFromFile(path);
  EXPECT_TRUE(tag.Loaded);
  r.Artist = tag.ReadFrameByNameAsText("Artist");
  r.Title = tag.ReadFrameByNameAsText("Title");
  r.Album = tag.ReadFrameByNameAsText("Album");
  return r;
}

// None asks for no cover. AttachedPicture adds the PNG as a second input marked attached_pic.
// CommentPicture embeds the PNG as a Base64 FLAC picture block in a METADATA_BLOCK_PICTURE
// comment.
enum class TCover { None, AttachedPicture, CommentPicture };

struct TEncodedCase {
  const char* Name;
  const char* FileName;
  // Encoder options placed after the inputs and before the metadata options.
  std::vector<std::string> Codec;
  TCover Cover;
  // Loads the encoded file, runs its format-specific checks and returns the values it read.
  std::function<TReadBack(const std::filesystem::path&)> Read;
};

class EncodedFileTest : public testing::TestWithParam<TEncodedCase> {};

TEST_P(EncodedFileTest, ReadsBackWhatWasWritten) {
  const auto& c = GetParam();
  const std::filesystem::path cover = CoverFixture();
  ASSERT_FALSE(cover.empty());
  const std::vector<uint8_t> png = FileBytes(cover);
  // The inputs come first because the encoder applies options to the next input or output that
  // follows them. One second of 440 Hz sine at 44100 Hz gives the play time and sample rate that
  // the readers check.
  std::vector<std::string> args = {"-f", "lavfi", "-i", "sine=frequency=440:duration=1:sample_rate=44100"};
  // Both inputs are mapped, and "-c:v copy" keeps the PNG bytes unchanged, so the cover read back
  // can be compared exactly with the fixture.
  if (c.Cover == TCover::AttachedPicture)
    args.insert(args.end(), {"-i", cover.string(), "-map", "0", "-map", "1", "-c:v", "copy", "-disposition:v",
                             "attached_pic"});
  args.insert(args.end(), c.Codec.begin(), c.Codec.end());
  args.insert(args.end(), {"-metadata", "artist=" + kArtist, "-metadata", "title=" + kTitle, "-metadata",
                           "album=" + kAlbum});
  // PictureBody lays out a FLAC picture block body; Base64 text of that body is the form in which
  // Vorbis and Opus comments carry a picture.
  if (c.Cover == TCover::CommentPicture)
    args.insert(args.end(), {"-metadata", "METADATA_BLOCK_PICTURE=" + test::EncodeBase64(test::PictureBody(
                                                                          "image/png", "Front", png))});
  const std::filesystem::path file = test::EncodeFixture(c.FileName, args);
  ASSERT_FALSE(file.empty());

  const TReadBack r = c.Read(file);
  EXPECT_EQ(r.Result, 0);
  EXPECT_EQ(r.Artist, kArtist);
  EXPECT_EQ(r.Title, kTitle);
  EXPECT_EQ(r.Album, kAlbum);
  // A cover is compared only when the case asked for one. For None, whatever a reader found is not
  // checked.
  if (c.Cover != TCover::None) {
    EXPECT_EQ(r.Cover, png);
  }
}

// Each case's Name becomes its test name. The lambdas bind the stream type or format that the
// shared FLAC, MP4 and Ogg readers expect.
INSTANTIATE_TEST_SUITE_P(
    Files, EncodedFileTest,
    testing::Values(
        TEncodedCase{"Flac",
                     "formats-tags.flac",
                     {"-c:a", "flac"},
                     TCover::AttachedPicture,
                     [](const auto& path) { return ReadFlac(path, fstNativeFlac); }},
        TEncodedCase{"OggFlac",
                     "formats-tags.oga",
                     {"-c:a", "flac"},
                     TCover::None,
                     [](const auto& path) { return ReadFlac(path, fstOggFlac); }},
        TEncodedCase{"Mp4Aac",
                     "formats-tags-aac.m4a",
                     {"-c:a", "aac"},
                     TCover::AttachedPicture,
                     [](const auto& path) { return ReadMp4(path, mp4afAAC); }},
        TEncodedCase{"Mp4Alac",
                     "formats-tags-alac.m4a",
                     {"-c:a", "alac"},
                     TCover::AttachedPicture,
                     [](const auto& path) { return ReadMp4(path, mp4afALAC); }},
        TEncodedCase{"Vorbis",
                     "formats-tags.ogg",
                     {"-c:a", "libvorbis"},
                     TCover::CommentPicture,
                     [](const auto& path) { return ReadOgg(path, ofVorbis); }},
        TEncodedCase{"Opus",
                     "formats-tags.opus",
                     {"-c:a", "libopus"},
                     TCover::CommentPicture,
                     [](const auto& path) { return ReadOgg(path, ofOpus); }},
        TEncodedCase{"Wma", "formats-tags.wma", {"-c:a", "wmav2", "-b:a", "128k"}, TCover::None, ReadWma},
        TEncodedCase{"WavPackApe", "formats-tags.wv", {"-c:a", "wavpack"}, TCover::None, ReadApe}),
    [](const auto& p) { return std::string(p.param.Name); });

}  // namespace
}  // namespace sonalyne
