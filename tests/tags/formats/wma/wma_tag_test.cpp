/*
 * Builds ASF header objects in memory, each a GUID, a 64-bit little-endian size that counts its
 * 24-byte header, and a body. It checks what TWMATag reads from them: derived attributes from file
 * and stream properties, title and author, extended descriptors, metadata library records, codec
 * names and WM/Picture values. Frames come out in a fixed order that later tests index into.
 * Further tests cover bit-rate rounding, rating normalisation, streams declared only in the header
 * extension, and damaged, foreign or missing input.
 */
#include "tags/formats/wma/wma_tag.h"

#include <gtest/gtest.h>

#include "byte_builder.h"
#include "platform/io/memory_stream.h"
#include "support/temp_dir.h"
#include "tags/formats/wma/asf_guids.h"

namespace sonalyne {
namespace {

using test::TBytes;

// The first three GUID fields are written little-endian, the last eight bytes as they are.
TBytes GuidBytes(const TGuid& guid) {
  return TBytes().LE32(guid.D1).LE16(guid.D2).LE16(guid.D3).Raw(guid.D4);
}

TBytes Object(const TGuid& id, const TBytes& body) {
  return GuidBytes(id).LE64(24 + body.Size()).Raw(body);
}

// The body holds the file ID, file size 123456, creation date, packet count 10, play and send
// durations in 100-ns units, preroll in ms, flags, packet sizes and the maximum bit rate. Flags 2
// sets seekable and leaves broadcast clear.
TBytes FileProperties(uint64_t playDuration, uint64_t prerollMs, uint32_t flags = 2) {
  TBytes body;
  body.Zeros(16).LE64(123456).LE64(0).LE64(10).LE64(playDuration).LE64(playDuration).LE64(prerollMs);
  body.LE32(flags).LE32(3200).LE32(3200).LE32(128639);
  return Object(asf::kFilePropertiesObject, body);
}

// A WAVEFORMATEX with format tag 0x161, 2 channels and 44100 Hz sits in a stream properties body
// for stream 1. 16000 bytes per second give 16000 x 8 / 1000 = 128 kbps when no bitrate object
// overrides it.
TBytes AudioStream(uint32_t bytesPerSecond) {
  const TBytes wave =
      TBytes().LE16(0x161).LE16(2).LE32(44100).LE32(bytesPerSecond).LE16(3200).LE16(16).LE16(0);
  TBytes body =
      GuidBytes(asf::kAudioMedia).Zeros(16).LE64(0).LE32(static_cast<uint32_t>(wave.Size())).LE32(0);
  body.LE16(1).LE32(0).Raw(wave);
  return Object(asf::kStreamPropertiesObject, body);
}

TBytes ContentDescription(std::u16string_view title, std::u16string_view author) {
  const TBytes t = TBytes().Utf16(title), a = TBytes().Utf16(author);
  TBytes body;
  body.LE16(static_cast<uint16_t>(t.Size())).LE16(static_cast<uint16_t>(a.Size())).LE16(0).LE16(0).LE16(0);
  return Object(asf::kContentDescriptionObject, body.Raw(t).Raw(a));
}

struct TDescriptor {
  std::u16string Name;
  uint16_t Type;
  TBytes Value;
};

// Each descriptor has a name length in bytes, a UTF-16 name, a 16-bit type, a value length and the
// value. Types 0 to 4 here are string, binary, BOOL, DWORD and QWORD.
TBytes ExtendedContentDescription(const std::vector<TDescriptor>& descriptors) {
  TBytes body;
  body.LE16(static_cast<uint16_t>(descriptors.size()));
  for (const auto& d : descriptors) {
    const TBytes name = TBytes().Utf16(d.Name);
    body.LE16(static_cast<uint16_t>(name.Size())).Raw(name).LE16(d.Type);
    body.LE16(static_cast<uint16_t>(d.Value.Size())).Raw(d.Value);
  }
  return Object(asf::kExtendedContentDescriptionObject, body);
}

struct TRecord {
  uint16_t Stream;
  std::u16string Name;
  uint16_t Type;
  TBytes Value;
};

// Each record has a zero 16-bit field, stream number, name length, type, 32-bit value length, name
// and value. The wrapper is a header extension with 16 zero bytes, the 16-bit value 6 and the
// inner size.
TBytes HeaderExtension(const TGuid& metadataKind, const std::vector<TRecord>& records) {
  TBytes body;
  body.LE16(static_cast<uint16_t>(records.size()));
  for (const auto& r : records) {
    const TBytes name = TBytes().Utf16(r.Name);
    body.LE16(0).LE16(r.Stream).LE16(static_cast<uint16_t>(name.Size())).LE16(r.Type);
    body.LE32(static_cast<uint32_t>(r.Value.Size())).Raw(name).Raw(r.Value);
  }
  const TBytes inner = Object(metadataKind, body);
  return Object(asf::kHeaderExtensionObject,
                TBytes().Zeros(16).LE16(6).LE32(static_cast<uint32_t>(inner.Size())).Raw(inner));
}

// A single audio codec entry (type 2) whose name and description lengths count UTF-16 units, hence
// Size / 2, then two bytes of codec info.
TBytes CodecList() {
  const TBytes name = TBytes().Utf16(u"Windows Media Audio 9.2"), description = TBytes().Utf16(u"128 kbps");
  TBytes body;
  body.Zeros(16).LE32(1).LE16(2).LE16(static_cast<uint16_t>(name.Size() / 2)).Raw(name);
  body.LE16(static_cast<uint16_t>(description.Size() / 2)).Raw(description).LE16(2).LE16(0x161);
  return Object(asf::kCodecListObject, body);
}

TBytes AsfFile(const std::vector<TBytes>& objects) {
  TBytes all;
  for (const auto& object : objects)
    all.Raw(object);
  // The header size is its own 30 bytes plus all children; the child count and reserved bytes 1
  // and 2 follow.
  TBytes file =
      GuidBytes(asf::kHeaderObject).LE64(30 + all.Size()).LE32(static_cast<uint32_t>(objects.size()));
  file.Byte(1).Byte(2).Raw(all);
  return file.Zeros(50);  // the data object would follow
}

// ASF picture: type, 32-bit length, MIME and description as zero-terminated UTF-16LE, data.
TBytes AsfPicture(const TBytes& data, uint32_t declaredLength) {
  return TBytes().Byte(3).LE32(declaredLength).Utf16(u"image/jpeg").Utf16(u"Front").Raw(data);
}

const TBytes kJpeg = TBytes{0xFF, 0xD8, 0xFF, 0xE0, 9, 8, 7};

TBytes FullFile() {
  return AsfFile(
      {FileProperties(1'830'000'000, 3000), AudioStream(16000), ContentDescription(u"Tïtle", u"A"),
       ExtendedContentDescription({{u"WM/AlbumTitle", 0, TBytes().Utf16(u"Albüm")},
                                   {u"WM/TrackNumber", 3, TBytes().LE32(7)},
                                   {u"Größe", 4, TBytes().LE64(5'000'000'000)},
                                   {u"IsVBR", 2, TBytes().LE32(1)},
                                   {u"WM/Picture", 1, AsfPicture(kJpeg, static_cast<uint32_t>(kJpeg.Size()))},
                                   {u"Blob", 1, TBytes{1, 2, 3}},
                                   {u"Odd", 0, TBytes{'A', 0, 'B'}},
                                   {u"Empty", 0, TBytes{}}}),
       CodecList(),
       HeaderExtension(asf::kMetadataLibraryObject, {{0, u"WM/SharedUserRating", 3, TBytes().LE32(50)},
                                                     {0, u"Flag", 2, TBytes().LE16(1)},
                                                     {1, u"StreamOnly", 0, TBytes().Utf16(u"x")},
                                                     {0, u"Id", 6, TBytes().LE32(0x12345678).Zeros(12)}})});
}

int Load(TWMATag& tag, const TBytes& bytes) {
  TMemoryStream stream(bytes.Get());
  return tag.LoadFromStream(stream);
}

TEST(WMATagTest, ListsAttributesInTheInterfaceOrder) {
  TWMATag tag;
  ASSERT_EQ(Load(tag, FullFile()), TWMATag::kLoadOk);
  EXPECT_TRUE(tag.Loaded);
  std::vector<std::string> names;
  for (const auto& frame : tag.Frames)
    names.push_back(frame->Name);
  // The ten derived attributes come first, then Title and Author, the descriptors in file order
  // and the stream-0 metadata records. The empty descriptor and the stream-1 StreamOnly record
  // give no frame.
  EXPECT_EQ(names, (std::vector<std::string>{"Duration",      "Bitrate",
                                             "Seekable",      "Broadcast",
                                             "HasAudio",      "HasVideo",
                                             "HasImage",      "HasScript",
                                             "Is_Protected",  "FileSize",
                                             "Title",         "Author",
                                             "WM/AlbumTitle", "WM/TrackNumber",
                                             "Größe",         "IsVBR",
                                             "WM/Picture",    "Blob",
                                             "Odd",           "WM/SharedUserRating",
                                             "Flag",          "Id"}));
  // 1830000000 x 100 ns is 183000 ms; less the 3000 ms preroll, that gives 180000.
  EXPECT_EQ(tag.Duration(), 180000);
  EXPECT_EQ(tag.BitRate(), 128);
  EXPECT_TRUE(tag.Seekable());
  EXPECT_FALSE(tag.Broadcast());
  EXPECT_TRUE(tag.HasAudio());
  EXPECT_FALSE(tag.HasVideo());
  EXPECT_FALSE(tag.IsProtected());
  EXPECT_EQ(tag.ReadAsInteger("FileSize"), 123456);
  EXPECT_EQ(tag.CodecInfo(), "Windows Media Audio 9.2");
  EXPECT_EQ(tag.CodecDescription(), "128 kbps");

  EXPECT_EQ(tag.ReadFrameByNameAsText("author"), "A");
  EXPECT_EQ(tag.ReadFrameByNameAsText("TITLE"), "Tïtle");
  EXPECT_EQ(tag.ReadFrameByNameAsText("wm/albumtitle"), "Albüm");
  EXPECT_EQ(tag.ReadFrameByNameAsText("WM/TrackNumber"), "7");
  // Full Unicode upper-casing: "ß" matches "SS".
  EXPECT_EQ(tag.ReadFrameByNameAsText("GRÖSSE"), "5000000000");
  EXPECT_EQ(tag.ReadAsInteger("isvbr"), 1);
  // BOOL from a metadata object arrives as 4 bytes.
  EXPECT_EQ(tag.Frames[20]->Stream.Bytes().size(), 4u);
  EXPECT_EQ(tag.ReadAsInteger("Flag"), 1);
  // An odd-length string drops its half unit.
  EXPECT_EQ(tag.ReadFrameByNameAsText("Odd"), "A");
  // GUID (type 6) values show in braces, with the first field read little-endian.
  EXPECT_EQ(tag.Frames[21]->GetAsText(), "{12345678-0000-0000-0000-000000000000}");
  EXPECT_EQ(tag.ReadFrameByNameAsText("missing"), "");
  EXPECT_EQ(tag.ReadAsInteger("missing"), 0);

  // 2 x characters of the name + value bytes + 7 per frame.
  TWMATag one;
  ASSERT_EQ(Load(one, AsfFile({FileProperties(0, 0)})), 0);
  // These are the ten derived attributes: Duration and FileSize hold 8 bytes, the other eight hold
  // 4.
  EXPECT_EQ(one.CalculateTagSize(), (2 * 8 + 8 + 7) + (2 * 7 + 4 + 7) + (2 * 8 + 4 + 7) + (2 * 9 + 4 + 7) +
                                        (2 * 8 + 4 + 7) + (2 * 8 + 4 + 7) + (2 * 8 + 4 + 7) +
                                        (2 * 9 + 4 + 7) + (2 * 12 + 4 + 7) + (2 * 8 + 8 + 7));
}

TEST(WMATagTest, CoverPictures) {
  TWMATag tag;
  ASSERT_EQ(Load(tag, FullFile()), 0);
  // This is WM/Picture's index in the order checked by the first test.
  const int picture = 16;
  ASSERT_TRUE(tag.Frames[picture]->IsCoverArt());
  TMemoryStream stream;
  std::string mime, description;
  uint8_t type = 0;
  ASSERT_TRUE(tag.GetCoverArtFromFrame(picture, stream, mime, type, description));
  EXPECT_EQ(mime, "image/jpeg");
  EXPECT_EQ(description, "Front");
  EXPECT_EQ(type, 3);
  EXPECT_EQ(stream.Bytes(), kJpeg.Get());
  // Not a picture: a binary value of three bytes, a string, an index out of range.
  for (int index : {17, 10, -1, tag.Count()}) {
    EXPECT_FALSE(tag.GetCoverArtFromFrame(index, stream, mime, type, description)) << index;
    // A failed call leaves mime empty.
    EXPECT_TRUE(mime.empty());
  }
}

TEST(WMATagTest, PictureLengthBeyondValueIsRejected) {
  TWMATag tag;
  ASSERT_EQ(Load(tag, AsfFile({FileProperties(0, 0),
                               ExtendedContentDescription({{u"WM/Picture", 1, AsfPicture(kJpeg, 1000)}})})),
            0);
  TMemoryStream stream;
  std::string mime, description;
  uint8_t type = 0;
  // The declared 1000 bytes exceed the 7 image bytes present.
  EXPECT_FALSE(tag.GetCoverArtFromFrame(tag.Count() - 1, stream, mime, type, description));
}

struct TBitRateCase {
  uint32_t Bitrate;
  int32_t Kbps;
};

class WMABitRateTest : public testing::TestWithParam<TBitRateCase> {};

TEST_P(WMABitRateTest, RoundsHalvesToEven) {
  // One record, flags 1 for stream 1, and its average bit rate, which replaces the rate from the
  // audio format.
  const TBytes rates =
      Object(asf::kStreamBitratePropertiesObject, TBytes().LE16(1).LE16(1).LE32(GetParam().Bitrate));
  TWMATag tag;
  ASSERT_EQ(Load(tag, AsfFile({FileProperties(0, 0), AudioStream(16000), rates})), 0);
  EXPECT_EQ(tag.ReadAsInteger("Bitrate"), GetParam().Bitrate);
  EXPECT_EQ(tag.BitRate(), GetParam().Kbps);
}

// 128500 and 127500 fall halfway, at 128.5 and 127.5 kbps, and both round to the even 128.
INSTANTIATE_TEST_SUITE_P(Cases, WMABitRateTest,
                         testing::Values(TBitRateCase{128500, 128}, TBitRateCase{127500, 128},
                                         TBitRateCase{96000, 96}));

TEST(WMATagTest, RatingCanBeNormalizedTo255) {
  TWMATag tag;
  tag.NormalizeRatingTo255 = true;
  ASSERT_EQ(Load(tag, FullFile()), 0);
  // 12750 / 99 = 128.79, reported as 128.
  EXPECT_EQ(tag.ReadAsInteger("WM/SharedUserRating"), 128);  // 50 / 99 x 255
}

TEST(WMATagTest, NotAsfAndMissingFiles) {
  TWMATag tag;
  // Starts with ID3 bytes instead of the header GUID.
  EXPECT_EQ(Load(tag, TBytes().Text("ID3").Byte(4).Zeros(200)), TWMATag::kLoadNoHeader);
  EXPECT_FALSE(tag.Loaded);
  // A header object without file properties cannot be read.
  EXPECT_EQ(Load(tag, AsfFile({AudioStream(16000)})), TWMATag::kLoadNoHeader);
  // A header object larger than the file.
  TBytes cut = AsfFile({FileProperties(0, 0)});
  // Sixty bytes cut the file inside its header object.
  EXPECT_EQ(Load(tag, TBytes().Raw(std::span(cut.Get()).first(60))), TWMATag::kLoadNoHeader);

  test::TTempDir dir;
  // A missing file gives kLoadNoFile and FileSize -1; the next load from disk sets FileSize to the
  // file's length.
  EXPECT_EQ(tag.LoadFromFile(dir / "missing.wma"), TWMATag::kLoadNoFile);
  EXPECT_EQ(tag.FileSize(), -1);
  const TBytes file = FullFile();
  test::WriteFile(dir / "a.wma",
                  std::string_view(reinterpret_cast<const char*>(file.Get().data()), file.Size()));
  EXPECT_EQ(tag.LoadFromFile(dir / "a.wma"), 0);
  EXPECT_EQ(tag.FileSize(), static_cast<int64_t>(file.Size()));
}

// A stream declared only in the header extension, after one stream name and
// one payload extension system; `nameLength` past the object is damage.
TBytes ExtensionStream(const TGuid& mediaType, uint16_t nameLength = 4) {
  // Extended stream properties: 60 zero bytes, one stream name and one payload extension system,
  // and the name "ab" without terminator behind nameLength. Then come a payload extension of size
  // 2 with 3 info bytes, and an embedded stream properties object for stream 2 with the given
  // media type.
  const TBytes stream = Object(asf::kStreamPropertiesObject,
                               GuidBytes(mediaType).Zeros(16).LE64(0).LE32(0).LE32(0).LE16(2).LE32(0));
  TBytes body;
  body.Zeros(60).LE16(1).LE16(1);
  body.LE16(0).LE16(nameLength).Utf16(u"ab", false);
  body.Zeros(16).LE16(2).LE32(3).Zeros(3);
  const TBytes inner = Object(asf::kExtendedStreamPropertiesObject, body.Raw(stream));
  return Object(asf::kHeaderExtensionObject,
                TBytes().Zeros(16).LE16(6).LE32(static_cast<uint32_t>(inner.Size())).Raw(inner));
}

TEST(WMATagTest, StreamsDeclaredInTheHeaderExtension) {
  TWMATag tag;
  ASSERT_EQ(Load(tag, AsfFile({FileProperties(0, 0), AudioStream(16000), ExtensionStream(asf::kJfifMedia)})),
            0);
  EXPECT_TRUE(tag.HasAudio());
  // The JFIF stream from the extension sets HasImage next to the audio stream's HasAudio.
  EXPECT_TRUE(tag.HasImage());
  EXPECT_FALSE(tag.HasVideo());
  ASSERT_EQ(Load(tag, AsfFile({FileProperties(0, 0), ExtensionStream(asf::kVideoMedia)})), 0);
  EXPECT_TRUE(tag.HasVideo());
  // A stream name running past the object hides the stream behind it.
  ASSERT_EQ(Load(tag, AsfFile({FileProperties(0, 0), ExtensionStream(asf::kVideoMedia, 500)})), 0);
  // The load still succeeds; only the stream is lost.
  EXPECT_FALSE(tag.HasVideo());
}

TEST(WMATagTest, DamagedObjectsKeepWhatWasRead) {
  // Declares 5 bytes, fewer than its 24-byte header.
  TBytes broken = GuidBytes(asf::kExtendedContentDescriptionObject).LE64(5);
  TWMATag tag;
  ASSERT_EQ(Load(tag, AsfFile({FileProperties(0, 0), ContentDescription(u"T", u"A"), broken})), 0);
  // The title, read before the broken object, is kept.
  EXPECT_EQ(tag.ReadFrameByNameAsText("Title"), "T");
  // A descriptor whose value runs past its object ends the list there.
  const TBytes ecd = Object(
      asf::kExtendedContentDescriptionObject,
      TBytes().LE16(2).LE16(4).Utf16(u"A").LE16(0).LE16(4).Utf16(u"b").LE16(4).Utf16(u"C").LE16(0).LE16(200));
  // The first descriptor reads A = "b"; C's value length of 200 passes the object end, so C reads
  // as "".
  ASSERT_EQ(Load(tag, AsfFile({FileProperties(0, 0), ecd})), 0);
  EXPECT_EQ(tag.ReadFrameByNameAsText("A"), "b");
  EXPECT_EQ(tag.ReadFrameByNameAsText("C"), "");
}

}  // namespace
}  // namespace sonalyne
