/*
 * Builds Ogg files in memory, with the identification packet on the first page, the comment packet
 * split over chosen pages and one audio page. It checks what TOpusTag reads for Opus, Vorbis and
 * Theora streams: vendor, stream parameters, comments and header page count. It also checks play
 * time and bit rate when asked, base64 cover pictures, and the load codes for damaged, truncated
 * and non-Ogg input. Load wraps the bytes in a TMemoryStream.
 */
#include "tags/formats/ogg/opus_tag.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base64_encode.h"
#include "byte_builder.h"
#include "flac/flac_test_data.h"
#include "platform/io/memory_stream.h"
#include "tags/formats/size_text.h"

namespace sonalyne {
namespace {

using test::OggPage;
using test::TBytes;

// Version 1, 2 channels, pre-skip 312, input rate 48000, output gain 0 and mapping family 0, read
// back through Info.OpusParameters.
TBytes OpusHead() {
  return TBytes().Text("OpusHead").Byte(1).Byte(2).LE16(312).LE32(48000).LE16(0).Byte(0);
}

// Vorbis comment layout with 32-bit little-endian lengths: signature, vendor length and vendor,
// comment count, then each comment after its length.
TBytes CommentPacket(std::string_view signature, std::string_view vendor,
                     const std::vector<std::string>& comments) {
  TBytes packet;
  packet.Text(signature).LE32(static_cast<uint32_t>(vendor.size())).Text(vendor);
  packet.LE32(static_cast<uint32_t>(comments.size()));
  for (const auto& comment : comments)
    packet.LE32(static_cast<uint32_t>(comment.size())).Text(comment);
  return packet;
}

// First page with the identification header, the comment packet cut into
// pieces of the given sizes (one page each, the rest on the last), then audio.
TBytes OggFile(const TBytes& identification, const TBytes& comments, std::vector<size_t> pieces = {},
               uint64_t lastGranule = 96000) {
  TBytes file = OggPage(identification, 0, 0, 2);
  std::span<const uint8_t> rest = comments;
  uint32_t sequence = 1;
  // Each piece comes off the front of the packet onto its own page with the next sequence number.
  // The pieces must not add up to more than the packet, and the rest fills one more page.
  for (size_t piece : pieces) {
    file.Raw(OggPage(rest.first(piece), 0, sequence++));
    rest = rest.subspan(piece);
  }
  file.Raw(OggPage(rest, 0, sequence++));
  // SampleCount comes from this granule; the default 96000 at 48000 Hz is 2 s.
  file.Raw(OggPage(TBytes().Zeros(500), lastGranule, sequence, 4));
  return file;
}

int Load(TOpusTag& tag, const TBytes& bytes) {
  TMemoryStream stream(bytes.Get());
  return tag.LoadFromStream(stream);
}

TEST(OpusTagTest, CommentHeaderAcrossThreePages) {
  const TBytes packet =
      CommentPacket("OpusTags", "libopus", {"title=Tïtle", "ARTIST=Ärtist", "album=Albüm ☃"});
  TOpusTag tag;
  // Page one ends inside the first comment length, page two inside a comment.
  ASSERT_EQ(Load(tag, OggFile(OpusHead(), packet, {25, 15})), TOpusTag::kLoadOk);
  EXPECT_TRUE(tag.Loaded);
  EXPECT_EQ(tag.Format, ofOpus);
  EXPECT_EQ(tag.VendorString, "libopus");
  EXPECT_EQ(tag.Info.OpusParameters.ChannelCount, 2);
  EXPECT_EQ(tag.Info.OpusParameters.PreSkip, 312);
  EXPECT_EQ(tag.Info.Tag.Fields, 3);
  // The identification page plus three comment pages.
  EXPECT_EQ(tag.Info.HeaderOggPageCount, 4);
  ASSERT_EQ(tag.Count(), 3);
  // Names are stored upper-cased, and lookups ignore case.
  EXPECT_EQ(tag.Frames[0]->Name, "TITLE");
  EXPECT_EQ(tag.ReadFrameByNameAsText("TITLE"), "Tïtle");
  EXPECT_EQ(tag.ReadFrameByNameAsText("artist"), "Ärtist");
  EXPECT_EQ(tag.ReadFrameByNameAsText("Album"), "Albüm ☃");
  // FrameExists returns the frame index, 2 for the third comment.
  EXPECT_EQ(tag.FrameExists("album"), 2);
  // Play time is only measured on request.
  EXPECT_EQ(tag.Info.PlayTime, 0);
  EXPECT_EQ(tag.Info.BitRate, 0);
  // 16 + len(V) + sum(4 + len(Ci)), the name counted in characters.
  EXPECT_EQ(tag.CalculateTagSize(true), 16 + 7 + (4 + 12) + (4 + 14) + (4 + 16));
}

TEST(OpusTagTest, PlayTimeWhenAsked) {
  const TBytes file = OggFile(OpusHead(), CommentPacket("OpusTags", "v", {"A=1"}), {}, 96000);
  TOpusTag tag;
  tag.ParsePlayTime = true;
  ASSERT_EQ(Load(tag, file), 0);
  EXPECT_EQ(tag.Info.SampleCount, 96000);
  EXPECT_DOUBLE_EQ(tag.Info.PlayTime, 2.0);
  // Without the deep scan, every byte after the tag end counts: bytes x 8 / 1000 over 2 s, written
  // as / 2 / 125.
  EXPECT_EQ(
      tag.Info.BitRate,
      static_cast<int32_t>(std::nearbyint(static_cast<double>(file.Size() - tag.Info.TagEndPos) / 2 / 125)));
  tag.DeepOpusBitRateScan = true;
  ASSERT_EQ(Load(tag, file), 0);
  EXPECT_EQ(tag.Info.BitRate, 2);  // 500 data bytes over 2 s
}

TEST(OpusTagTest, PicturesFromBase64WithLineBreaks) {
  const TBytes jpeg = TBytes{0xFF, 0xD8, 0xFF, 0xE0}.Zeros(60);
  const TBytes block = test::PictureBody("image/jpeg", "Cövers", jpeg);
  const std::string base64 = test::EncodeBase64(block);
  std::string wrapped;
  // Breaks the second copy into 76-character CRLF lines, which the decoder must pass over.
  for (size_t i = 0; i < base64.size(); i += 76)
    wrapped += base64.substr(i, 76) + "\r\n";
  // The two picture names differ only in case. COVERART holds base64 of the bare JPEG, not a
  // picture block.
  const TBytes packet =
      CommentPacket("OpusTags", "v",
                    {"METADATA_BLOCK_PICTURE=" + base64, "metadata_block_picture=" + wrapped,
                     "COVERART=" + test::EncodeBase64(jpeg)});
  TOpusTag tag;
  ASSERT_EQ(Load(tag, OggFile(OpusHead(), packet)), 0);
  EXPECT_EQ(tag.CoverArtCount(), 3);
  for (int index : {0, 1}) {
    TMemoryStream picture;
    TOpusVorbisCoverArtInfo info;
    ASSERT_TRUE(tag.GetCoverArtFromFrame(index, picture, info)) << index;
    EXPECT_EQ(picture.Bytes(), jpeg.Get());
    EXPECT_EQ(info.MIMEType, "image/jpeg");
    EXPECT_EQ(info.Description, "Cövers");
    EXPECT_EQ(info.PictureType, 3u);
    EXPECT_EQ(info.SizeOfPictureData, jpeg.Size());
  }
  // A bare image is not a picture block: no usable picture.
  TMemoryStream picture;
  TOpusVorbisCoverArtInfo info;
  EXPECT_TRUE(!tag.GetCoverArtFromFrame(2, picture, info) || picture.Bytes().empty());
  EXPECT_FALSE(tag.GetCoverArtFromFrame(3, picture, info));
  // The frame keeps the base64 text, not decoded bytes: 64 image bytes encode to 88 characters.
  EXPECT_EQ(tag.Frames[2]->GetAsText(), "COVER ART BINARY " + SizeText(tag.Frames[2]->Stream.Bytes().size()));
  EXPECT_EQ(tag.Frames[2]->GetAsText(), "COVER ART BINARY 88 Byte");
}

TEST(OpusTagTest, VorbisIdentificationAndSetupData) {
  TBytes identification;
  // Packet type 1, "vorbis", version 0, 2 channels, 44100 Hz, maximum, nominal and minimum bit
  // rates of 0, 128000 and 0, the block-size byte and the framing byte.
  identification.Byte(1)
      .Text("vorbis")
      .LE32(0)
      .Byte(2)
      .LE32(44100)
      .LE32(0)
      .LE32(128000)
      .LE32(0)
      .Byte(0xB8)
      .Byte(1);
  TBytes packets = CommentPacket("\x03vorbis", "Xiph", {"TITLE=t", "PADDING=xxxx"});
  // The setup packet follows in the same page data; VorbisData keeps it from its type byte 5 on.
  packets.Byte(1).Zeros(3).Byte(5).Text("vorbis-setup");
  TOpusTag tag;
  ASSERT_EQ(Load(tag, OggFile(identification, packets)), 0);
  EXPECT_EQ(tag.Format, ofVorbis);
  EXPECT_EQ(tag.Info.VorbisParameters.ChannelMode, 2);
  EXPECT_EQ(tag.Info.VorbisParameters.SampleRate, 44100);
  EXPECT_EQ(tag.Info.VorbisParameters.BitRateNominal, 128000);
  EXPECT_EQ(tag.ReadFrameByNameAsText("title"), "t");
  const std::string setup = "\x05vorbis-setup";
  EXPECT_EQ(tag.VorbisData.Bytes(), std::vector<uint8_t>(setup.begin(), setup.end()));
  EXPECT_EQ(tag.CalculateTagSize(true) - tag.CalculateTagSize(false), 7 + 4 + 1);
}

TEST(OpusTagTest, TheoraCommentsAreFoundOnLaterPages) {
  const TBytes identification = TBytes().Byte(0x80).Text("theora").Zeros(35);
  // The second page carries unrelated bytes, so the comment packet with type byte 0x81 is found
  // only on the third page.
  TBytes file = OggPage(identification, 0, 0, 2);
  file.Raw(OggPage(TBytes().Text("other stream"), 0, 1));
  file.Raw(OggPage(CommentPacket("\x81theora", "v", {"TITLE=Film"}), 0, 2));
  TOpusTag tag;
  ASSERT_EQ(Load(tag, file), 0);
  EXPECT_EQ(tag.Format, ofTheora);
  EXPECT_EQ(tag.ReadFrameByNameAsText("TITLE"), "Film");
}

struct TOggLoadCase {
  const char* Name;
  TBytes File;
  int Result;
  int Frames;
};

class OpusLoadResultTest : public testing::TestWithParam<TOggLoadCase> {};

TEST_P(OpusLoadResultTest, GivesResult) {
  const auto& c = GetParam();
  TOpusTag tag;
  EXPECT_EQ(Load(tag, c.File), c.Result);
  // Loaded is set only for result 0, yet Count shows that frames read before a failure are kept.
  EXPECT_EQ(tag.Loaded, c.Result == 0);
  EXPECT_EQ(tag.Count(), c.Frames);
}

// The comment page is the last of the file: the last comment's bytes are all
// in the collected page data, none are left in the file.
TBytes CommentsEndingWithFile() {
  return OggPage(OpusHead(), 0, 0, 2).Raw(OggPage(CommentPacket("OpusTags", "v", {"A=1", "B=2"}), 0, 1));
}

TBytes PagesRunOut() {
  // The comment declares 5 bytes but only "A=" follows, and the trailing bytes are not an Ogg
  // page, so the other 3 cannot be found.
  const TBytes packet = TBytes().Text("OpusTags").LE32(1).Text("v").LE32(1).LE32(5).Text("A=");
  return OggPage(OpusHead(), 0, 0, 2).Raw(OggPage(packet, 0, 1)).Text("not a page");
}

TBytes WithCommentLength(uint32_t length) {
  TBytes packet = CommentPacket("OpusTags", "v", {"A=1"});
  packet.LE32(length).Text("B=2");
  std::vector<uint8_t> bytes = packet.Get();
  // Offset 13 is the low byte of the comment count: 8 signature bytes, 4 vendor-length bytes, then
  // the 1-byte vendor.
  bytes[8 + 4 + 1] = 2;  // two comments
  return OggFile(OpusHead(), TBytes().Raw(bytes));
}

TBytes OggFlac() {
  TBytes first;
  // Ogg FLAC first packet: 0x7F, "FLAC", mapping version 1.0, header count 1, then "fLaC" and a
  // STREAMINFO block. It loads as 0xFFFF, like non-Ogg and empty input.
  first.Byte(0x7F).Text("FLAC").Byte(1).Byte(0).BE16(1).Text("fLaC").Raw(
      test::FlacBlock(0, test::FlacStreamInfo(100)));
  return OggFile(first, test::FlacBlock(4, test::VorbisCommentBody("v", {"A=1"}), true));
}

// A comment length with the top bit set, or one beyond the file, gives 7 and keeps the comment
// before it.
INSTANTIATE_TEST_SUITE_P(Cases, OpusLoadResultTest,
                         testing::Values(TOggLoadCase{"LastCommentEndsWithFile", CommentsEndingWithFile(), 0,
                                                      2},
                                         TOggLoadCase{"NegativeLength", WithCommentLength(0x80000000), 7, 1},
                                         TOggLoadCase{"LengthBeyondFile", WithCommentLength(100000), 7, 1},
                                         TOggLoadCase{"PagesRunOut", PagesRunOut(), 7, 0},
                                         TOggLoadCase{"OggFlac", OggFlac(), 0xFFFF, 0},
                                         TOggLoadCase{"NotOgg", TBytes().Text("fLaC").Zeros(100), 0xFFFF, 0},
                                         TOggLoadCase{"Empty", TBytes{}, 0xFFFF, 0}),
                         [](const auto& p) { return std::string(p.param.Name); });

}  // namespace
}  // namespace sonalyne
