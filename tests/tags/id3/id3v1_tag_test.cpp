/*
 * Tests TID3v1Tag, which reads the 128-byte ID3v1 trailer at the end of a stream and an optional
 * Lyrics3 version 2 block just before it. The builders lay out the tag as "TAG", slots of 30, 30,
 * 30, 4 and 30 bytes, and a genre byte, and they build Lyrics3 blocks with their decimal length
 * fields. Load wraps the bytes in a TMemoryStream, passes the settings to the tag's constructor,
 * and returns both the result code and the tag. The cases cover how stream length decides
 * detection, text trimming and code pages, the version 1.1 track byte, genre names, Lyrics3
 * merging and damage, and the file and memory entry points.
 */
#include "tags/id3/id3v1_tag.h"

#include <gtest/gtest.h>

#include "id3_test_bytes.h"
#include "platform/io/memory_stream.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

using test::Bytes;
using test::Concat;
using test::TBytes;
using test::Zeros;

// The text is cut to the slot size and zero-filled: "Song" in 30 bytes gives 4 letters and 26
// zeros.
TBytes Slot(std::string_view text, size_t size) {
  TBytes slot = Bytes(text.substr(0, size));
  slot.resize(size, 0);
  return slot;
}

// A 128-byte tag; comment is the raw 30-byte slot.
TBytes ID3v1(std::string_view title, std::string_view artist, std::string_view album, std::string_view year,
             const TBytes& comment, uint8_t genre) {
  // The result is 3 + 30 + 30 + 30 + 4 + 30 + 1 = 128 bytes only when the comment is exactly 30
  // bytes long.
  TBytes tag =
      Concat({Bytes("TAG"), Slot(title, 30), Slot(artist, 30), Slot(album, 30), Slot(year, 4), comment});
  tag.push_back(genre);
  return tag;
}

TBytes SimpleTag(std::string_view title = "Song", uint8_t genre = 17) {
  return ID3v1(title, "Artist", "Album", "1999", Slot("Comment", 30), genre);
}

// "LYRICSBEGIN", the fields, the six size digits and "LYRICS200".
TBytes Lyrics3(const std::vector<std::pair<std::string, std::string>>& fields) {
  TBytes block = Bytes("LYRICSBEGIN");
  for (const auto& [id, data] : fields) {
    char length[6];
    // Each field length is five decimal digits, so "first" becomes "00005"; the buffer holds the
    // five digits plus the terminating zero.
    std::snprintf(length, sizeof(length), "%05zu", data.size());
    block = Concat({block, Bytes(id), Bytes(length), Bytes(data)});
  }
  char size[7];
  // The six-digit size counts from "LYRICSBEGIN" through the last field, not the size digits or
  // "LYRICS200": one field "LYR" with "text" gives 11 + 3 + 5 + 4 = 23, written as "000023".
  std::snprintf(size, sizeof(size), "%06zu", block.size());
  return Concat({block, Bytes(size), Bytes("LYRICS200")});
}

struct TLoaded {
  int32_t Result;
  TID3v1Tag Tag;
};

TLoaded Load(const TBytes& bytes, const TID3v1Settings& settings = {}) {
  TLoaded loaded{0, TID3v1Tag(settings)};
  TMemoryStream stream(bytes);
  loaded.Result = loaded.Tag.LoadFromStream(stream);
  return loaded;
}

TEST(ID3v1TagTest, StreamLengthDecidesWhetherATagCanBeThere) {
  auto exact = Load(SimpleTag());
  EXPECT_EQ(exact.Result, kID3v1Ok);
  EXPECT_TRUE(exact.Tag.Loaded);
  // When the stream is exactly the tag, FileSize reports 128.
  EXPECT_EQ(exact.Tag.FileSize(), 128);

  // A short stream that starts with "TAG" is not a tag at its end.
  TBytes shortTag = SimpleTag();
  // At 100 bytes the stream is shorter than a tag, so it is rejected even though it begins with
  // "TAG".
  shortTag.resize(100);
  auto tooShort = Load(shortTag);
  EXPECT_EQ(tooShort.Result, kID3v1NoTag);
  EXPECT_FALSE(tooShort.Tag.Loaded);

  // The tag is found in the last 128 bytes whatever comes before it.
  auto audioFirst = Load(Concat({Zeros(1000, 0x55), SimpleTag()}));
  EXPECT_EQ(audioFirst.Result, kID3v1Ok);
  EXPECT_EQ(audioFirst.Tag.Title, "Song");

  TBytes noMarker = SimpleTag();
  noMarker[0] = 'X';
  EXPECT_EQ(Load(noMarker).Result, kID3v1NoTag);
}

TEST(ID3v1TagTest, TextFieldsEndAtTheirFirstZeroAndAreTrimmed) {
  struct TCase {
    std::string Name;
    TBytes TitleSlot;
    TID3v1Settings Settings;
    std::string Expected;
  };
  // With default settings, byte 0x80 decodes through the ANSI code page to U+20AC; with
  // ReturnANSIText off, each byte maps straight to the same code point, so 0x80 becomes U+0080.
  const std::vector<TCase> cases = {
      {"zero padded", Slot("Song", 30), {}, "Song"},
      {"full slot", Bytes("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"), {}, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234"},
      {"blanks and controls trimmed", Slot(" \tSong \x01", 30), {}, "Song"},
      {"untrimmed", Slot(" Song ", 30), {.TrimText = false}, " Song "},
      {"text after the first zero ignored",
       Concat({Bytes("Ab"), Zeros(1), Bytes("cd"), Zeros(25)}),
       {},
       "Ab"},
      {"ANSI code page", Slot("\x80 Caf\xE9", 30), {}, "\u20AC Caf\u00E9"},
      {"ISO-8859-1", Slot("\x80 Caf\xE9", 30), {.ReturnANSIText = false}, "\u0080 Caf\u00E9"},
  };
  for (const auto& c : cases) {
    TBytes tag = SimpleTag();
    // The title slot begins at offset 3, right after "TAG".
    std::copy(c.TitleSlot.begin(), c.TitleSlot.end(), tag.begin() + 3);
    auto loaded = Load(tag, c.Settings);
    EXPECT_EQ(loaded.Tag.Title, c.Expected) << c.Name;
  }
  auto loaded = Load(SimpleTag());
  EXPECT_EQ(loaded.Tag.Artist, "Artist");
  EXPECT_EQ(loaded.Tag.Album, "Album");
  EXPECT_EQ(loaded.Tag.Year, "1999");
}

// The comment slot's bytes 28 and 29 sit at offsets 125 and 126 of the tag, since 3 + 30 + 30 + 30
// + 4 + 28 = 125.
TEST(ID3v1TagTest, TrackNumberOfVersion1Point1) {
  const std::string text28 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ12";
  struct TCase {
    uint8_t Byte125, Byte126;
    uint8_t Track;
    std::string TrackString;
    bool Revision1;
    std::string Comment;
  };
  // A zero at byte 125 alone makes the tag revision 1.1, even when the track byte is also zero;
  // otherwise all 30 bytes are comment text and TrackString stays empty.
  const std::vector<TCase> cases = {
      {0, 7, 7, "7", true, text28},
      {0, 0, 0, "0", true, text28},
      {'x', 'y', 0, "", false, text28 + "xy"},
  };
  for (const auto& c : cases) {
    const TBytes comment = Concat({Bytes(text28), {c.Byte125, c.Byte126}});
    auto loaded = Load(ID3v1("T", "A", "B", "2000", comment, 0));
    EXPECT_EQ(loaded.Tag.Track, c.Track) << int(c.Byte125);
    EXPECT_EQ(loaded.Tag.TrackString, c.TrackString) << int(c.Byte125);
    EXPECT_EQ(loaded.Tag.Revision1, c.Revision1) << int(c.Byte125);
    EXPECT_EQ(loaded.Tag.Comment, c.Comment) << int(c.Byte125);
  }
}

TEST(ID3v1TagTest, GenreNumbers) {
  struct TCase {
    uint8_t Number;
    bool UnknownAsOther;
    std::string Expected;
  };
  // Numbers 0 to 191 have names; above that the number is returned as text, except 255, which
  // gives an empty genre. TreatUnknownGenresAsOther turns both of those into "Other".
  const std::vector<TCase> cases = {
      {0, false, "Blues"},  {17, false, "Rock"},     {79, false, "Hard Rock"}, {191, false, "Psybient"},
      {192, false, "192"},  {200, false, "200"},     {255, false, ""},         {200, true, "Other"},
      {255, true, "Other"}, {191, true, "Psybient"},
  };
  for (const auto& c : cases) {
    auto loaded = Load(SimpleTag("Song", c.Number), {.TreatUnknownGenresAsOther = c.UnknownAsOther});
    EXPECT_EQ(loaded.Tag.Genre, c.Expected) << int(c.Number) << " " << c.UnknownAsOther;
  }
}

TEST(ID3v1TagTest, Lyrics3FieldsAreReadAndExtendTheShortFields) {
  // The IND value "011" sets both the time-stamp and the inhibit flags checked below.
  const TBytes block = Lyrics3({{"IND", "011"},
                                {"EAR", "The Artist Formerly Known"},
                                {"ETT", "Unrelated title"},
                                {"LYR", "first"},
                                {"LYR", "[00:01]second"}});
  // The 300 filler bytes put the block in the middle of the stream, so it is located from the tag
  // backwards.
  auto loaded = Load(Concat({Zeros(300, 0xAA), block, SimpleTag("Song")}));
  ASSERT_EQ(loaded.Result, kID3v1Ok);
  const TID3v1Tag& tag = loaded.Tag;
  // LyricsTagSize covers the whole block, including the size digits and "LYRICS200".
  EXPECT_EQ(tag.LyricsTagSize(), block.size());
  ASSERT_EQ(tag.LyricsFrames.size(), 5u);
  EXPECT_TRUE(tag.LyricsHasTimeStamp);
  EXPECT_TRUE(tag.InhibitTracksForRandomSelection);
  // "Artist" occurs inside the extended artist; "Song" does not occur in the extended title.
  EXPECT_EQ(tag.Artist, "The Artist Formerly Known");
  EXPECT_EQ(tag.Title, "Song");
  // Lyrics returns the last LYR field, while FindLyricsFrame returns the first, and identifiers
  // are matched case-sensitively.
  EXPECT_EQ(tag.Lyrics(), "[00:01]second");
  ASSERT_NE(tag.FindLyricsFrame("LYR"), nullptr);
  EXPECT_EQ(tag.FindLyricsFrame("LYR")->Data, "first");
  EXPECT_EQ(tag.FindLyricsFrame("lyr"), nullptr);
}

TEST(ID3v1TagTest, DamagedLyrics3Blocks) {
  struct TCase {
    std::string Name;
    TBytes Before;
    int32_t Result;
    uint32_t LyricsTagSize;
    size_t Fields;
    bool TimeStamp;
  };
  TBytes badSize = Lyrics3({{"LYR", "text"}});
  // The last 9 bytes are "LYRICS200", so offset size - 12 is the fourth of the six size digits; a
  // non-digit there fails the whole load.
  badSize[badSize.size() - 12] = 'x';
  TBytes badLength = Lyrics3({{"LYR", "text"}});
  // Offset 11 + 3 + 2 skips "LYRICSBEGIN" and the field identifier and lands on the third digit of
  // the first field's length.
  badLength[11 + 3 + 2] = '?';
  TBytes noBegin = Lyrics3({{"LYR", "text"}});
  // Without a valid "LYRICSBEGIN" marker the block is ignored, and the ID3v1 tag still loads.
  noBegin[0] = 'X';
  const TBytes block = Lyrics3({{"LYR", "text"}});
  // The stated size reaches before the start of the stream.
  TBytes tooLarge = TBytes(block.begin() + 5, block.end());
  // An IND field shorter than three characters is still counted as a field but sets no flag.
  const TBytes shortInd = Lyrics3({{"IND", "1"}});
  const std::vector<TCase> cases = {
      {"size not decimal", badSize, kID3v1ReadError, 0, 0, false},
      {"field length not decimal", badLength, kID3v1ReadError, 0, 0, false},
      {"no LYRICSBEGIN", noBegin, kID3v1Ok, 0, 0, false},
      {"size before the start", tooLarge, kID3v1Ok, 0, 0, false},
      {"IND shorter than three", shortInd, kID3v1Ok, static_cast<uint32_t>(shortInd.size()), 1, false},
  };
  for (const auto& c : cases) {
    auto loaded = Load(Concat({c.Before, SimpleTag()}));
    EXPECT_EQ(loaded.Result, c.Result) << c.Name;
    EXPECT_EQ(loaded.Tag.Loaded, c.Result == kID3v1Ok) << c.Name;
    EXPECT_EQ(loaded.Tag.LyricsTagSize(), c.LyricsTagSize) << c.Name;
    EXPECT_EQ(loaded.Tag.LyricsFrames.size(), c.Fields) << c.Name;
    EXPECT_EQ(loaded.Tag.LyricsHasTimeStamp, c.TimeStamp) << c.Name;
    // A read error leaves no text behind from the partial load.
    if (c.Result != kID3v1Ok) {
      EXPECT_EQ(loaded.Tag.Title, "") << c.Name;
    }
  }
}

TEST(ID3v1TagTest, FileAndMemoryEntryPoints) {
  test::TTempDir dir;
  TID3v1Tag tag;
  // A path that does not exist gives its own result code rather than NoTag.
  EXPECT_EQ(tag.LoadFromFile(dir / "missing.mp3"), kID3v1FileNotFound);

  const TBytes bytes = Concat({Zeros(10), SimpleTag("From file")});
  test::WriteFile(dir / "a.mp3", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  EXPECT_EQ(tag.LoadFromFile(dir / "a.mp3"), kID3v1Ok);
  EXPECT_EQ(tag.Title, "From file");
  EXPECT_EQ(tag.SourceFileName, dir / "a.mp3");

  // The same tag object is reused, so an empty buffer must clear Loaded from the previous file
  // load.
  EXPECT_EQ(tag.LoadFromMemory({}), kID3v1NoTag);
  EXPECT_FALSE(tag.Loaded);
  const TBytes memory = SimpleTag("In memory");
  EXPECT_EQ(tag.LoadFromMemory(memory), kID3v1Ok);
  EXPECT_EQ(tag.Title, "In memory");
  // Loading from memory clears the file name left by the earlier file load.
  EXPECT_TRUE(tag.SourceFileName.empty());
}

}  // namespace
}  // namespace sonalyne
