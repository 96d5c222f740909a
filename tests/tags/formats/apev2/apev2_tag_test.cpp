/*
 * Tests APEv2 tag reading on tags built byte by byte: items, a 32-byte footer, audio in front, and
 * sometimes an ID3v1 or lyrics block behind. The tests check text and binary items, cover art
 * taken from after a NUL-ended description, and the result code and items kept for malformed tags.
 * They also check loading from a file. Each load starts the stream at 3 and checks that it ends
 * there.
 */
#include "tags/formats/apev2/apev2_tag.h"

#include <gtest/gtest.h>

#include "byte_builder.h"
#include "platform/io/memory_stream.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

using test::TBytes;

struct TItem {
  std::string Key;
  TBytes Value;
  uint32_t Flags = 0;  // bits 1-2: 0 text, 1 binary, 2 external
};

TBytes Items(const std::vector<TItem>& items) {
  TBytes bytes;
  for (const auto& item : items)
    bytes.LE32(static_cast<uint32_t>(item.Value.Size()))
        .LE32(item.Flags)
        .Text(item.Key)
        .Byte(0)
        .Raw(item.Value);
  return bytes;
}

// "APETAGEX", version, a tag size that counts the items and this footer, item count, zero flags
// and 8 reserved zeros: 32 bytes.
TBytes Footer(uint32_t tagSize, uint32_t count, uint32_t version = 2000) {
  return TBytes().Text("APETAGEX").LE32(version).LE32(tagSize).LE32(count).LE32(0).Zeros(8);
}

// Audio, the items with their footer (the count may differ from the items).
TBytes ApeFile(const std::vector<TItem>& items, uint32_t version = 2000, int64_t count = -1) {
  const TBytes body = Items(items);
  TBytes file = TBytes().Text("audio data").Raw(body);
  file.Raw(Footer(static_cast<uint32_t>(body.Size() + 32),
                  count < 0 ? static_cast<uint32_t>(items.size()) : static_cast<uint32_t>(count), version));
  return file;
}

TBytes Id3v1() {
  return TBytes().Text("TAG").Zeros(125);
}

// Starting at 3 rather than 0 shows that LoadFromStream puts the position back to where it was
// given.
int Load(TAPEv2Tag& tag, const TBytes& bytes) {
  TMemoryStream stream(bytes.Get());
  stream.SetPosition(3);
  const int result = tag.LoadFromStream(stream);
  EXPECT_EQ(stream.Position(), 3);
  return result;
}

const TBytes kJpeg = TBytes{0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3};

TEST(APEv2TagTest, ReadsTextAndBinaryItems) {
  const TBytes file = ApeFile({{"Artist", TBytes().Text("First")},
                               {"ARTIST", TBytes().Text("Second")},
                               {"Title", TBytes().Text("Song   \n")},
                               {"Link", TBytes().Text("file://x"), 4},
                               {"Album", TBytes().Text("Albüm")},
                               {"Cover Art (Front)", TBytes().Text("cover.jpg").Byte(0).Raw(kJpeg), 2}});
  TAPEv2Tag tag;
  ASSERT_EQ(Load(tag, file), TAPEv2Tag::kLoadOk);
  EXPECT_TRUE(tag.Loaded);
  EXPECT_EQ(tag.Version, 2000u);
  // The external item is not listed; the ones after it are.
  ASSERT_EQ(tag.Count(), 5);
  // After Link is skipped the order is Artist, ARTIST, Title, Album, Cover Art (Front), and keys
  // keep their case.
  EXPECT_EQ(tag.Frames[1]->Name, "ARTIST");
  // Two keys differ only in case; the expected lookup is case-insensitive and returns the first.
  EXPECT_EQ(tag.ReadFrameByNameAsText("artist"), "First");
  EXPECT_EQ(tag.ReadFrameByNameAsText("TITLE"), "Song");
  EXPECT_EQ(tag.ReadFrameByNameAsText("album"), "Albüm");
  EXPECT_EQ(tag.ReadFrameByNameAsText("Cover Art (Front)"), "");
  EXPECT_EQ(tag.FrameExists("link"), -1);
  // 17 is "cover.jpg" (9 bytes), the NUL (1) and kJpeg (7).
  EXPECT_EQ(tag.Frames[4]->GetAsText(), "BINARY 17 Byte");
  EXPECT_EQ(tag.CoverArtCount(), 1);
}

TEST(APEv2TagTest, FooterBeforeId3v1AndVersion1Text) {
  TBytes file = ApeFile({{"Title", TBytes{0xE9}}}, 1000);
  file.Raw(Id3v1());
  TAPEv2Tag tag;
  ASSERT_EQ(Load(tag, file), 0);
  EXPECT_EQ(tag.Version, 1000u);
  // The single byte 0xE9 in a version 1000 tag is expected to come out as the UTF-8 "é".
  EXPECT_EQ(tag.ReadFrameByNameAsText("Title"), "é");
}

struct TCoverCase {
  const char* Name;
  TBytes Value;
  bool Found;
  TAPEv2PictureFormat Format;
  std::string Description;
  size_t PictureAt;
};

class APEv2CoverTest : public testing::TestWithParam<TCoverCase> {};

TEST_P(APEv2CoverTest, TakesPictureAfterDescription) {
  const auto& c = GetParam();
  TAPEv2Tag tag;
  ASSERT_EQ(Load(tag, ApeFile({{"Cover Art (Front)", c.Value, 2}})), 0);
  TMemoryStream picture;
  // Seeded with values that no case expects, so each check shows that the call overwrote them.
  TAPEv2PictureFormat format = pfGIF;
  std::string description = "stale";
  EXPECT_EQ(tag.GetCoverArtFromFrame(0, picture, format, description), c.Found);
  EXPECT_EQ(format, c.Format);
  EXPECT_EQ(description, c.Description);
  const auto& value = c.Value.Get();
  EXPECT_EQ(picture.Bytes(),
            c.Found ? std::vector<uint8_t>(value.begin() + static_cast<long>(c.PictureAt), value.end())
                    : std::vector<uint8_t>{});
}

// PictureAt is the description length plus its NUL: 9+1 for "cover.jpg", 0+1 for empty and 1+1 for
// "x". NoSignature expects no picture, pfUnknown and the description cleared.
INSTANTIATE_TEST_SUITE_P(
    Cases, APEv2CoverTest,
    testing::Values(
        TCoverCase{"Jpeg", TBytes().Text("cover.jpg").Byte(0).Raw(kJpeg), true, pfJPEG, "cover.jpg", 10},
        TCoverCase{"EmptyDescription", TBytes().Byte(0).Raw(kJpeg), true, pfJPEG, "", 1},
        TCoverCase{"Png", TBytes().Text("x").Byte(0).Byte(0x89).Text("PNG"), true, pfPNG, "x", 2},
        TCoverCase{"NoSignature", TBytes().Text("cover.jpg").Byte(0).Text("plain"), false, pfUnknown, "", 0}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST(APEv2TagTest, CoverIndexOutOfRange) {
  TAPEv2Tag tag;
  ASSERT_EQ(Load(tag, ApeFile({{"A", TBytes().Text("b")}})), 0);
  TMemoryStream picture;
  TAPEv2PictureFormat format;
  std::string description;
  EXPECT_FALSE(tag.GetCoverArtFromFrame(1, picture, format, description));
  EXPECT_FALSE(tag.GetCoverArtFromFrame(-1, picture, format, description));
}

struct TApeLoadCase {
  const char* Name;
  TBytes File;
  int Result;
  std::vector<std::string> Names;
};

class APEv2LoadResultTest : public testing::TestWithParam<TApeLoadCase> {};

TEST_P(APEv2LoadResultTest, GivesResultAndKeepsItemsRead) {
  const auto& c = GetParam();
  TAPEv2Tag tag;
  EXPECT_EQ(Load(tag, c.File), c.Result);
  std::vector<std::string> names;
  for (const auto& frame : tag.Frames)
    names.push_back(frame->Name);
  EXPECT_EQ(names, c.Names);
  // Loaded is expected exactly when at least one item was read, whatever the result code.
  EXPECT_EQ(tag.Loaded, !c.Names.empty());
}

// A header laid out like the footer sits at the start, and only audio follows; no footer is at the
// end.
TBytes HeaderOnlyAtStart() {
  TBytes file = Footer(32 + 20, 1);
  file.Raw(Items({{"A", TBytes().Text("b")}})).Text("audio data follows here, no footer at the end");
  return file;
}

TBytes LyricsBeforeId3v1() {
  TBytes file = ApeFile({{"A", TBytes().Text("b")}});
  file.Text("LYRICSBEGIN").Text("IND00003").Text("000").Text("000024LYRICS200").Raw(Id3v1());
  return file;
}

TBytes ValueLargerThanTag() {
  TBytes body = Items({{"A", TBytes().Text("b")}});
  // The second item claims 1000 bytes of value in a tag far smaller; the first item is kept.
  body.LE32(1000).LE32(0).Text("B").Byte(0).Text("c");
  return TBytes().Raw(body).Raw(Footer(static_cast<uint32_t>(body.Size() + 32), 2));
}

// A value that runs past the items into the footer.
TBytes ValuePastItems(uint32_t flags) {
  TBytes body = Items({{"A", TBytes().Text("b")}});
  // A 20-byte value runs into the footer. The expected result depends on the flags: 0xFFFF with
  // flags 0, and 7 with 0x10.
  body.LE32(20).LE32(flags).Text("B").Byte(0).Text("c");
  return TBytes().Raw(body).Raw(Footer(static_cast<uint32_t>(body.Size() + 32), 2));
}

// The numbers are TAPEv2Tag's result codes as the tests expect them; each case lists the item
// names that must survive the load.
INSTANTIATE_TEST_SUITE_P(
    Cases, APEv2LoadResultTest,
    testing::Values(TApeLoadCase{"NoFooter", TBytes().Text("just audio").Zeros(200), 1, {}},
                    TApeLoadCase{"HeaderOnlyAtStart", HeaderOnlyAtStart(), 1, {}},
                    TApeLoadCase{"LyricsBetweenApeAndId3v1", LyricsBeforeId3v1(), 1, {}},
                    TApeLoadCase{"BadVersion", ApeFile({{"A", TBytes().Text("b")}}, 3000), 8, {}},
                    TApeLoadCase{"ShorterThanFooter", TBytes().Text("APETAGEX").LE32(2000).LE32(32), 1, {}},
                    TApeLoadCase{"ValueLargerThanTag", ValueLargerThanTag(), 7, {"A"}},
                    TApeLoadCase{"ValuePastItems", ValuePastItems(0), 0xFFFF, {"A"}},
                    TApeLoadCase{"ValuePastItemsAfterUnknownFlags", ValuePastItems(0x10), 7, {"A"}},
                    // More items announced than present: stops at the footer, no empty items.
                    TApeLoadCase{"CountLargerThanItems",
                                 ApeFile({{"A", TBytes().Text("b")}, {"C", TBytes().Text("d")}}, 2000, 50),
                                 7,
                                 {"A", "C"}},
                    TApeLoadCase{"EmptyTag", ApeFile({}), 0, {}},
                    // Found by fuzzing: an empty key was compared through a null pointer.
                    TApeLoadCase{"EmptyKey", ApeFile({{"", TBytes().Text("v")}}), 0, {""}},
                    TApeLoadCase{"TagLargerThanFile", TBytes().Text("x").Raw(Footer(1000, 1)), 0xFFFF, {}}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST(APEv2TagTest, LoadFromFile) {
  test::TTempDir dir;
  TAPEv2Tag tag;
  // A missing file gives kLoadNoFile. The same tag object is then reused for a file that does
  // exist.
  EXPECT_EQ(tag.LoadFromFile(dir / "missing.wv"), TAPEv2Tag::kLoadNoFile);
  const TBytes file = ApeFile({{"Title", TBytes().Text("t")}});
  test::WriteFile(dir / "a.wv",
                  std::string_view(reinterpret_cast<const char*>(file.Get().data()), file.Size()));
  EXPECT_EQ(tag.LoadFromFile(dir / "a.wv"), 0);
  EXPECT_EQ(tag.FileName, (dir / "a.wv").string());
  EXPECT_EQ(tag.ReadFrameByNameAsText("title"), "t");
}

}  // namespace
}  // namespace sonalyne
