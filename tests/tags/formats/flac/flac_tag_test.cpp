/*
 * Tests how TFlacTag loads FLAC layouts that are built in memory with the flac_test_data helpers.
 * Most cases go through TMemoryStream; a few write files to a temporary directory. The checks
 * cover stream information, the rules for parsing Vorbis comments, picture blocks and size sums,
 * result codes and flags on damaged input, a leading ID3v2 tag, Ogg FLAC metadata split across
 * pages, and oversized blocks read over past kMaxKeptTagBytes. Each parameterised case states the
 * expected result, Loaded, Valid and comment count together.
 */
#include "tags/formats/flac/flac_tag.h"

#include <gtest/gtest.h>

#include <fstream>

#include "flac/flac_test_data.h"
#include "platform/io/memory_stream.h"
#include "support/temp_dir.h"
#include "tags/tag_limits.h"

namespace sonalyne {
namespace {

using test::FlacBlock;
using test::NativeFlac;
using test::PictureBody;
using test::TBytes;
using test::VorbisCommentBody;

// 1000 bytes that begin with the FLAC frame sync 0xFFF8 and continue with zeros. Tests place them
// after the metadata to check AudioOffset, AudioSize and the bitrate.
const TBytes kAudio = TBytes().Byte(0xFF).Byte(0xF8).Zeros(998);

// Wraps the built bytes in a memory stream and returns the load result code.
int Load(TFlacTag& tag, const TBytes& bytes) {
  TMemoryStream stream(bytes.Get());
  return tag.LoadFromStream(stream);
}

TEST(FlacTagTest, ReadsStreamInfoCommentsAndAudioOffset) {
  // Two artist entries differing only in case both end up named ARTIST, so name lookups find "A"
  // first and multi-value reads return both.
  const TBytes file =
      NativeFlac({FlacBlock(4, VorbisCommentBody("vendor", {"artist=A", "ARTIST=B", "TITLE=Tïtle"})),
                  FlacBlock(1, TBytes().Zeros(100), true)})
          .Raw(kAudio);
  TFlacTag tag;
  ASSERT_EQ(Load(tag, file), 0);
  EXPECT_TRUE(tag.Loaded);
  EXPECT_TRUE(tag.Valid());
  EXPECT_EQ(tag.StreamType, fstNativeFlac);
  EXPECT_EQ(tag.Channels(), 2);
  EXPECT_EQ(tag.SampleRate(), 44100);
  EXPECT_EQ(tag.BitsPerSample(), 16);
  EXPECT_EQ(tag.SampleCount(), 441000);
  EXPECT_DOUBLE_EQ(tag.Playtime(), 10.0);
  EXPECT_EQ(tag.ChannelMode(), "Stereo");
  EXPECT_EQ(tag.VendorString, "vendor");
  EXPECT_TRUE(tag.Exists());
  // The audio offset is everything before kAudio: "fLaC", the stream information block and the two
  // blocks given here.
  EXPECT_EQ(tag.AudioOffset(), static_cast<int64_t>(file.Size() - kAudio.Size()));
  EXPECT_EQ(tag.AudioSize(), static_cast<int64_t>(kAudio.Size()));
  // 1000 bytes over 10 s: 0.8 kbit/s, rounded.
  EXPECT_EQ(tag.Bitrate(), 1);

  // Names are stored upper-cased; lookups ignore case, FrameExists does not.
  ASSERT_EQ(tag.Count(), 3);
  EXPECT_EQ(tag.Tags[0]->Name, "ARTIST");
  EXPECT_EQ(tag.ReadFrameByNameAsText("Artist"), "A");
  std::vector<std::string> values;
  EXPECT_TRUE(tag.GetMultipleValues("artist", values));
  EXPECT_EQ(values, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(tag.FrameExists("artist"), -1);
  EXPECT_EQ(tag.FrameExists("ARTIST"), 0);
  EXPECT_EQ(tag.ReadFrameByNameAsText("title"), "Tïtle");
  EXPECT_FALSE(tag.GetMultipleValues("album", values));
}

// Blocks that claim more than a reader keeps (a sparse file can hold any
// number of 16 MB blocks) are read over past kMaxKeptTagBytes; their sizes
// still count and the metadata still loads.
TEST(FlacTagTest, BlocksPastTheKeptBytesAreReadOverAndCounted) {
  // The stream information and a first padding block (never kept), then five
  // padding blocks of 16 MB each, holes in a sparse file.
  const TBytes head = NativeFlac({FlacBlock(1, TBytes{0})});
  // The blocks are too large to build in memory, so the file is written with seeks over their
  // bodies.
  const test::TTempDir dir;
  const auto file = dir / "sparse.flac";
  {
    std::ofstream out(file, std::ios::binary);
    const auto& bytes = head.Get();
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    for (int i = 0; i < 5; ++i) {
      // Each header is a padding block (type 1) with the largest 24-bit size, 0xFFFFFF. The fifth
      // header sets the 0x80 last flag so that the audio follows it.
      const char header[4] = {static_cast<char>(i == 4 ? 0x81 : 0x01), '\xFF', '\xFF', '\xFF'};
      out.write(header, 4);
      // Seeking leaves the body as a hole. The write after it extends the file, so every block is
      // present at its full claimed size.
      out.seekp(0xFFFFFF, std::ios::cur);
    }
    out.write(reinterpret_cast<const char*>(kAudio.Get().data()),
              static_cast<std::streamsize>(kAudio.Size()));
  }
  TFlacTag tag;
  ASSERT_EQ(tag.LoadFromFile(file), 0);
  EXPECT_TRUE(tag.Valid());
  int64_t kept = 0;
  // Adds up the bytes the tag actually holds for blocks it kept.
  for (const auto& block : tag.aMetaBlockOther)
    kept += static_cast<int64_t>(block->Data.Bytes().size());
  EXPECT_LE(kept, kMaxKeptTagBytes);
  // Each of the five large blocks must be either kept or counted in ItemsLeftOut; none may vanish.
  EXPECT_EQ(static_cast<int64_t>(tag.aMetaBlockOther.size()) + tag.ItemsLeftOut, 5);
  EXPECT_GE(tag.ItemsLeftOut, 1);
}

TEST(FlacTagTest, ControlCharactersBecomeBlanksButLineBreaksStay) {
  // The explicit length of 16 keeps the embedded NUL; a view built from the literal alone would
  // end after "a\tb". The tab and the NUL are expected as spaces, while CR LF stays.
  const std::string_view comment("COMMENT=a\tb\0c\r\nd", 16);
  TFlacTag tag;
  ASSERT_EQ(Load(tag, NativeFlac({FlacBlock(4, VorbisCommentBody("", {comment}), true)})), 0);
  EXPECT_EQ(tag.ReadFrameByNameAsText("COMMENT"), "a b c\r\nd");
}

TEST(FlacTagTest, EntriesWithoutEqualsOrWithEmptyLengthAreSkipped) {
  TBytes body;
  // The body has vendor length 0 and four entries: length 0, length 0xFFFFFFFF, "noval" with no
  // "=", and "=v!". Only the last entry survives, with an empty name, so the 0xFFFFFFFF entry must
  // be skipped without consuming the bytes after it.
  body.LE32(0).LE32(4).LE32(0).LE32(0xFFFFFFFF).LE32(5).Text("noval").LE32(3).Text("=v!");
  TFlacTag tag;
  ASSERT_EQ(Load(tag, NativeFlac({FlacBlock(4, body, true)})), 0);
  ASSERT_EQ(tag.Count(), 1);
  EXPECT_EQ(tag.Tags[0]->Name, "");
  EXPECT_EQ(tag.Tags[0]->GetAsText(), "v!");
}

TEST(FlacTagTest, LeadingId3v2TagIsSkipped) {
  const TBytes flac = NativeFlac({FlacBlock(4, VorbisCommentBody("", {"TITLE=x"}), true)});
  TBytes withId3;
  // An ID3v2.3 header with flags 0 and the syncsafe size 0, 0, 0, 20, followed by 20 bytes of
  // body, so FLAC starts 30 bytes in.
  withId3.Text("ID3").Byte(3).Byte(0).Byte(0).Byte(0).Byte(0).Byte(0).Byte(20).Zeros(20).Raw(flac);
  TFlacTag tag;
  ASSERT_EQ(Load(tag, withId3), 0);
  EXPECT_EQ(tag.ReadFrameByNameAsText("TITLE"), "x");

  // A size beyond the end makes the reader look at offset 0, where "ID3" is neither FLAC nor Ogg.
  TBytes oversized;
  // Four syncsafe bytes of 0x7F claim 2^28 - 1 bytes, far past the end of this input.
  oversized.Text("ID3").Byte(3).Byte(0).Byte(0).Byte(0x7F).Byte(0x7F).Byte(0x7F).Byte(0x7F).Raw(flac);
  EXPECT_EQ(Load(tag, oversized), TFlacTag::kLoadNotFlac);
}

// The expected load result, Loaded, Valid and comment count for one built input.
struct TFlacLoadCase {
  const char* Name;
  TBytes File;
  int Result;
  bool Loaded;
  bool Valid;
  int Comments;
};

class FlacLoadResultTest : public testing::TestWithParam<TFlacLoadCase> {};

// Checks all four expectations on a fresh tag, so one input pins down the result code and both
// flags together.
TEST_P(FlacLoadResultTest, GivesResultAndFlags) {
  const auto& c = GetParam();
  TFlacTag tag;
  EXPECT_EQ(Load(tag, c.File), c.Result);
  EXPECT_EQ(tag.Loaded, c.Loaded);
  EXPECT_EQ(tag.Valid(), c.Valid);
  EXPECT_EQ(tag.Count(), c.Comments);
}

// Vendor length 0 and a comment count of 0x7FFFFFFF, but only one entry, "A=bcd", before the block
// ends.
TBytes HugeCommentCount() {
  TBytes body;
  body.LE32(0).LE32(0x7FFFFFFF).LE32(5).Text("A=bcd");
  return NativeFlac({FlacBlock(4, body, true)});
}

// A Vorbis identification packet: packet type 1, "vorbis", version 0, 2 channels, 44100 Hz, then
// 14 zero bytes that fill it out to 30 bytes. It sits on a page with flag 2, beginning of stream.
TBytes OggVorbisStart() {
  TBytes packet;
  packet.Byte(1).Text("vorbis").LE32(0).Byte(2).LE32(44100).Zeros(14);
  return test::OggPage(packet, 0, 0, 2);
}

// In UnknownBlockType the last block is type 7. In BodyPastEnd, the bytes 2, 0, 1, 0 are a type-2
// header that claims 256 bytes and has no body. In CommentPastEnd the second comment claims 1000
// bytes, but none follow. In VendorPastEnd the vendor length alone runs past the block.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlacLoadResultTest,
    testing::Values(
        TFlacLoadCase{"StreamInfoFlaggedLast", NativeFlac({}), 1, false, true, 0},
        TFlacLoadCase{
            "UnknownBlockType",
            NativeFlac({FlacBlock(4, VorbisCommentBody("", {"A=1"})), FlacBlock(7, TBytes{1, 2}, true)}), 0,
            false, false, 1},
        // An empty block of an unknown type only counts its header.
        TFlacLoadCase{"EmptyUnknownBlock",
                      NativeFlac({FlacBlock(9, TBytes{}), FlacBlock(1, TBytes{0}, true)}), 0, true, true, 0},
        // The metadata ends without a block flagged last: damage, comments kept.
        TFlacLoadCase{"NoLastBlock", NativeFlac({FlacBlock(4, VorbisCommentBody("", {"A=1"}))}), 0xFFFF,
                      false, false, 1},
        TFlacLoadCase{"BodyPastEnd",
                      NativeFlac({FlacBlock(4, VorbisCommentBody("", {"A=1"})), TBytes{2, 0, 1, 0}}), 0xFFFF,
                      false, false, 1},
        TFlacLoadCase{
            "CommentPastEnd",
            NativeFlac({FlacBlock(4, TBytes().LE32(0).LE32(2).LE32(3).Text("A=1").LE32(1000), true)}), 0xFFFF,
            false, false, 1},
        TFlacLoadCase{"VendorPastEnd", NativeFlac({FlacBlock(4, TBytes().LE32(0x7FFFFFF0), true)}), 0xFFFF,
                      false, false, 0},
        // The comment loop stops when no length is left, and the walk goes on.
        TFlacLoadCase{"CommentCountNear2To31", HugeCommentCount(), 0, true, true, 1},
        TFlacLoadCase{"OggVorbis", OggVorbisStart(), 7, false, false, 0},
        TFlacLoadCase{"NeitherFlacNorOgg", TBytes().Text("RIFF").Zeros(60), 8, false, false, 0},
        TFlacLoadCase{"Empty", TBytes{}, 4, false, false, 0}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST(FlacTagTest, SampleCountKeepsItsLow32Bits) {
  TFlacTag tag;
  // 2^32 + 5 fits the 36-bit sample field, but the reader keeps only the low 32 bits and reports
  // 5.
  ASSERT_EQ(Load(tag, NativeFlac({FlacBlock(1, TBytes{0}, true)}, (uint64_t{1} << 32) + 5)), 0);
  EXPECT_EQ(tag.SampleCount(), 5);
}

TEST(FlacTagTest, PicturesAndSizes) {
  // A 16-byte picture payload: 0x89, "PNG" and 12 zeros.
  const TBytes png = TBytes().Byte(0x89).Text("PNG").Zeros(12);
  const TBytes picture = PictureBody("image/png", "Front ☃", png);
  // Lengths past the end of its block: kept as a block, not a picture.
  TBytes brokenBody;
  // Picture type 3 and a MIME length of 1000, followed by only 9 bytes of text.
  brokenBody.BE32(3).BE32(1000).Text("image/png");
  const std::string_view vendor = "v";
  const TBytes file = NativeFlac({FlacBlock(4, VorbisCommentBody(vendor, {"A=1", "BB=22"})),
                                  FlacBlock(6, picture), FlacBlock(6, brokenBody),
                                  FlacBlock(1, TBytes().Zeros(10)), FlacBlock(1, TBytes().Zeros(7), true)});
  TFlacTag tag;
  ASSERT_EQ(Load(tag, file), 0);
  ASSERT_EQ(tag.CoverArtCount(), 1);
  TMemoryStream pictureStream;
  TFlacTagCoverArtInfo info;
  ASSERT_TRUE(tag.GetCoverArt(0, pictureStream, info));
  EXPECT_EQ(info.PictureType, 3u);
  EXPECT_EQ(info.MIMEType, "image/png");
  EXPECT_EQ(info.Description, "Front ☃");
  EXPECT_EQ(info.Width, 16u);
  EXPECT_EQ(info.ColorDepth, 24u);
  EXPECT_EQ(pictureStream.Bytes(), png.Get());
  EXPECT_EQ(pictureStream.Position(), 0);
  EXPECT_EQ(tag.MetaBlocksCoverArts[0]->MetaDataBlockHeader, (TMetaDataBlockHeader{6, 0, 0, 0}));

  // Index -1 and index 1 both fall outside the single picture. The info filled by the index 0 call
  // must come back reset, with a size of zero and an empty MIME type.
  for (int index : {-1, 1}) {
    EXPECT_FALSE(tag.GetCoverArt(index, pictureStream, info));
    EXPECT_EQ(info.SizeOfPictureData, 0u);
    EXPECT_TRUE(info.MIMEType.empty());
  }

  // 8 + len(V) + sum(4 + len(Ci)) + sum(len(P) + 4) + L, plus the kept broken
  // picture and the second padding block.
  const int64_t comments = 8 + 1 + (4 + 3) + (4 + 5);
  const int64_t blocks = int64_t(picture.Size()) + 4 + int64_t(brokenBody.Size()) + 4;
  EXPECT_EQ(tag.CalculateMetaBlocksSize(false), blocks);
  EXPECT_EQ(tag.CalculateTagSize(false), comments + blocks);
  EXPECT_EQ(tag.CalculateTagSize(true), comments + blocks + 7 + 4 + 10);
}

TEST(FlacTagTest, EmptyVendorIsReplacedWhenSizing) {
  TFlacTag tag;
  ASSERT_EQ(Load(tag, NativeFlac({FlacBlock(4, VorbisCommentBody("", {"A=1", "B="}), true)})), 0);
  // 4 + 32 + 4 counts the vendor length, a 32-byte replacement vendor and the entry count; only
  // "A=1" then adds 4 + 3, so the empty-valued "B=" is not counted. The vendor is replaced as a
  // side effect of sizing, which is why it is checked afterwards.
  EXPECT_EQ(tag.CalculateVorbisCommentsSize(), 4 + 32 + 4 + 4 + 3);
  EXPECT_EQ(tag.VendorString, "reference libFLAC 1.1.0 20030126");
}

// Ogg FLAC whose metadata runs over several pages.
TEST(FlacTagTest, OggFlacMetadataAcrossPages) {
  // Ogg FLAC first packet: 0x7F, "FLAC", mapping version 1.0, one header packet following, then
  // "fLaC" and the stream information. 88200 samples at 44100 Hz make 2.0 s.
  TBytes first;
  first.Byte(0x7F).Text("FLAC").Byte(1).Byte(0).BE16(1).Text("fLaC").Raw(
      FlacBlock(0, test::FlacStreamInfo(88200)));
  const TBytes comments = FlacBlock(4, VorbisCommentBody("vendor", {"ARTIST=Ärtist", "TITLE=Title"}));
  const TBytes padding = FlacBlock(1, TBytes().Zeros(20), true);
  TBytes metadata;
  metadata.Raw(comments).Raw(padding);
  const auto& m = metadata.Get();
  TBytes file;
  file.Raw(test::OggPage(first, 0, 0, 2));
  // The metadata is split after 10 and 12 bytes. The first cut lands inside the vendor string, so
  // the reader has to join page bodies to read the comment block.
  file.Raw(test::OggPage(std::span(m).first(10), 0, 1));
  file.Raw(test::OggPage(std::span(m).subspan(10, 2), 0, 2));
  file.Raw(test::OggPage(std::span(m).subspan(12), 0, 3));
  const size_t audioOffset = file.Size();
  // The audio page carries flag 4, end of stream, and granule position 88200.
  file.Raw(test::OggPage(kAudio, 88200, 4, 4));
  TFlacTag tag;
  ASSERT_EQ(Load(tag, file), 0);
  EXPECT_EQ(tag.StreamType, fstOggFlac);
  EXPECT_TRUE(tag.Loaded);
  EXPECT_TRUE(tag.Valid());
  EXPECT_DOUBLE_EQ(tag.Playtime(), 2.0);
  EXPECT_EQ(tag.ReadFrameByNameAsText("artist"), "Ärtist");
  EXPECT_EQ(tag.ReadFrameByNameAsText("title"), "Title");
  EXPECT_EQ(tag.AudioOffset(), static_cast<int64_t>(audioOffset));
}

TEST(FlacTagTest, LoadFromFileReportsMissingFilesAndReadErrors) {
  test::TTempDir dir;
  TFlacTag tag;
  EXPECT_EQ(tag.LoadFromFile(dir / "missing.flac"), TFlacTag::kLoadNoFile);
  // Uses the same cut layout as BodyPastEnd. Loaded from a file, the result is kLoadReadError
  // rather than the code given for a stream.
  const TBytes cut = NativeFlac({FlacBlock(4, VorbisCommentBody("", {"A=1"})), TBytes{2, 0, 1, 0}});
  test::WriteFile(dir / "cut.flac",
                  std::string_view(reinterpret_cast<const char*>(cut.Get().data()), cut.Size()));
  EXPECT_EQ(tag.LoadFromFile(dir / "cut.flac"), TFlacTag::kLoadReadError);
  EXPECT_FALSE(tag.Loaded);
  EXPECT_FALSE(tag.Valid());
  // Comments parsed before the damage stay readable even though the load failed.
  EXPECT_EQ(tag.ReadFrameByNameAsText("A"), "1");
}

}  // namespace
}  // namespace sonalyne
