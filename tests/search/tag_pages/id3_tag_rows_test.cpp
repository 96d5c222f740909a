// The rows of the ID3v1 and ID3v2 pages, from byte-built tags.
#include <gtest/gtest.h>

#include "platform/io/memory_stream.h"
#include "search/tag_pages/tag_list_fillers.h"
#include "tags/id3/id3v1_tag.h"
#include "tags/id3/id3v2_test_load.h"

namespace sonalyne {
namespace {

using test::Bytes;
using test::Concat;
using test::ID3v2Frame;
using test::ID3v2Tag;
using test::TBytes;

using TRows = std::vector<TTagRow>;

// Builds an expected row: the fourth field stays false for every row this file expects, and the
// star count stays 0 unless a rating row passes one.
TTagRow Row(std::string caption, std::string value, int32_t halfStars = 0) {
  return {std::move(caption), std::move(value), halfStars, false};
}

// Bodies in ISO-8859-1 (encoding byte 0).
TBytes Text(std::string_view text) {
  // The body is the encoding byte and the bare text, with no closing zero, so the frame size alone
  // ends the text.
  return Concat({{0}, Bytes(text)});
}
// TXXX and WXXX layout: the encoding byte, a zero-ended description, then the text. An empty
// description gives two zero bytes in a row.
TBytes Described(std::string_view description, std::string_view text) {
  return Concat({{0}, Bytes(description), {0}, Bytes(text)});
}
// COMM layout: the encoding byte, the three-letter language, a zero-ended description, then the
// text. USLT shares this layout, so lyrics frames are built with it too.
TBytes Comment(std::string_view description, std::string_view text) {
  return Concat({{0}, Bytes("eng"), Bytes(description), {0}, Bytes(text)});
}
// POPM layout: the zero-ended e-mail, one rating byte, then a four-byte counter whose value never
// shows in the rows checked here.
TBytes Popularimeter(std::string_view email, uint8_t rating) {
  return Concat({Bytes(email), {0, rating, 0, 0, 0, 7}});
}

// Wraps the frames, in the order given, in one tag of the given major version, loads it from
// memory and returns the filled rows. The version defaults to 4, and the load checks fail inside
// whichever test called.
TRows RowsOf(const std::vector<std::pair<std::string_view, TBytes>>& frames, int version = 4) {
  TBytes all;
  for (const auto& [id, body] : frames)
    all = Concat({all, ID3v2Frame(version, id, body)});
  const auto loaded = test::LoadID3v2(ID3v2Tag(version, all));
  EXPECT_EQ(loaded.Result, kID3v2Ok);
  EXPECT_TRUE(loaded.Tag->Loaded);
  return FillID3v2TagList(*loaded.Tag);
}

// Rows follow one fixed sequence, not the frame order. The TDRC body holds only an encoding byte,
// so TYER supplies the date. POPM 128 gives 5 half stars and an Obscure count of 30 gives 10. An
// empty TALB and an empty comment add no row.
TEST(ID3v2TagRowsTest, FixedSequenceWhateverTheFrameOrder) {
  const TRows rows = RowsOf({
      {"TXXX", Described("mine", "x1")},
      {"WXXX", Described("", "http://home.example")},
      {"COMM", Comment("My note", "hello")},
      {"UFID", Concat({Bytes("http://owner.example"), {0}, Bytes("id"), {0}, Bytes("1")})},
      {"TCOP", Text("2020 Label")},
      {"COMM", Comment("Catalog Number", "CAT-1")},
      {"TXXX", Described("#Helium2 ReleaseType", "2")},
      {"TIT2", Text("Song")},
      {"TPE1", Text("Artist A")},
      {"TDRC", {3}},
      {"TYER", Text("1999")},
      {"TPRO", Text("2021 P")},
      {"TIPL", Concat({{0}, Bytes("producer"), {0}, Bytes("Ann"), {0}, Bytes("mixer"), {0}, Bytes("Bob")})},
      {"TMCL", Concat({{0}, Bytes("guitar"), {0}, Bytes("Cid"), {0}, Bytes("drums")})},
      {"POPM", Popularimeter("Default", 128)},
      {"TXXX", Described("#Helium Obscure", "30")},
      {"COMM", Comment("", "plain comment")},
      {"COMM", Comment("MusicMatch_Tempo", "fast")},
      {"COMM", Comment("Songs-DB_Preference", "good")},
      {"USLT", Comment("", "la la")},
      {"TSOP", Text("Artist, A")},
      {"TXXX", Described("#Helium Album Artist Sort Order", "AA sort")},
      {"WOAR", Bytes("http://artist.example")},
      {"TRSN", Text("Radio X")},
      {"WXXX", Described("Shop", "http://shop.example")},
      {"TXXX", Described("", "no description")},
      {"TXXX", Described("#Helium2 PartOfSeries", "Series 1")},
      {"TMOO", Text("calm")},
      {"TALB", Text("")},
      {"COMM", Comment("Empty", "")},
  });
  const TRows expected = {
      Row("Artist", "Artist A"),
      Row("Title", "Song"),
      Row("Copyright", "Copyright \u00A9 2020 Label"),
      Row("Release type", "Album"),
      Row("Recording date", "1999"),
      Row("Produced", "Produced \u2117 2021 P"),
      Row("Catalog number", "CAT-1"),
      Row("Part of series", "Series 1"),
      Row("producer", "Ann"),
      Row("mixer", "Bob"),
      Row("guitar", "Cid"),
      Row("drums", ""),
      Row("Rating", "\u2605\u2605\u2606", 5),
      Row("Popularity", "\u2605\u2605\u2605\u2605\u2605", 10),
      Row("Quality", "good"),
      Row("Mood", "calm"),
      Row("Tempo", "fast"),
      Row("Comment", "plain comment"),
      Row("My note", "hello"),
      Row("Lyrics", "la la"),
      Row("Artist sort order", "Artist, A"),
      Row("Album artist sort order", "AA sort"),
      Row("URL", "http://home.example"),
      Row("Artist URL", "http://artist.example"),
      Row("Radio station name", "Radio X"),
      Row("Shop", "http://shop.example"),
      Row("http://owner.example", "id1"),
      Row("mine", "x1"),
      Row("", "no description"),
  };
  // Compares the whole vector, so any extra, missing or reordered row fails.
  EXPECT_EQ(rows, expected);
}

// Each text and URL frame lands in its fixed place: the frames are fed in reverse and must come
// out in the expected order.
TEST(ID3v2TagRowsTest, EveryTextFrameInItsPlace) {
  // Frames in reverse order of their rows, each holding its own identifier.
  std::vector<std::pair<std::string_view, TBytes>> frames;
  // URL frames get the identifier as raw bytes, since W frames other than WXXX have no encoding
  // byte. The other frames get the identifier as ISO-8859-1 text.
  for (std::string_view id : {"TRSO", "TOWN", "WPAY", "WOAS", "WCOP", "WORS", "WPUB", "WCOM", "WOAF", "TDOR",
                              "TOFN", "TOLY", "TOAL", "TOPE", "TSOA", "TSO2", "TSOT", "TMED", "TLAN", "TSST",
                              "TSRC", "TSSE", "TENC", "TPUB", "TSTU", "TEXT", "TPE3", "TBPM", "TPOS", "TRCK",
                              "TDRC", "TDRL", "TCON", "TIT1", "TALB", "TPE4", "TIT3", "TCOM", "TPE2"})
    frames.push_back({id, id[0] == 'W' ? Bytes(id) : Text(id)});
  // Neither shows while the frames they stand in for have a text.
  frames.push_back({"TYER", Text("1999")});
  // TSO2 is present, so this TXXX stands in for it and yields no row; the expected list holds only
  // "TSO2" as its value.
  frames.push_back({"TXXX", Described("#Helium Album Artist Sort Order", "ignored")});
  const TRows rows = RowsOf(frames);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Album artist", "TPE2"},
      {"Composer", "TCOM"},
      {"Subtitle", "TIT3"},
      {"Remix", "TPE4"},
      {"Album", "TALB"},
      {"Grouping", "TIT1"},
      {"Genre", "TCON"},
      {"Release date", "TDRL"},
      {"Recording date", "TDRC"},
      {"Track", "TRCK"},
      {"CD", "TPOS"},
      {"BPM", "TBPM"},
      {"Conductor", "TPE3"},
      {"Lyricist", "TEXT"},
      {"Studio", "TSTU"},
      {"Publisher", "TPUB"},
      {"Encoded by", "TENC"},
      {"Software settings", "TSSE"},
      {"ISRC", "TSRC"},
      {"Album subtitle", "TSST"},
      {"Language", "TLAN"},
      {"Media", "TMED"},
      {"Title sort order", "TSOT"},
      {"Album artist sort order", "TSO2"},
      {"Album sort order", "TSOA"},
      {"Original artist", "TOPE"},
      {"Original title", "TOAL"},
      {"Original lyricist", "TOLY"},
      {"Original file name", "TOFN"},
      {"Original release date", "TDOR"},
      {"Audio file URL", "WOAF"},
      {"Buy CD URL", "WCOM"},
      {"Publisher URL", "WPUB"},
      {"Radio URL", "WORS"},
      {"Copyright URL", "WCOP"},
      {"Official audio source URL", "WOAS"},
      {"Payment URL", "WPAY"},
      {"File owner URL", "TOWN"},
      {"Radio station owner", "TRSO"},
  };
  // The sizes are asserted first so the loop can index both vectors; the index is streamed with
  // each failure.
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i], Row(expected[i].first, expected[i].second)) << i;
}

// POPM ratings from the "Default" frame map to half stars. 0-24 give no row, 25-50 give 1, and 228
// still gives 8 while 229 gives 9. Only 255 gives 10.
TEST(ID3v2TagRowsTest, RatingScaleOfTheDefaultPopularimeter) {
  struct TCase {
    uint8_t Rating;
    std::string Stars;  // empty: no row
    int32_t HalfStars;
  };
  // Each pair of half stars shows as a filled star and an odd half adds a hollow one. For example,
  // 5 half stars shows as two filled stars and one hollow star.
  const std::vector<TCase> cases = {
      {0, "", 0},
      {24, "", 0},
      {25, "\u2606", 1},
      {50, "\u2606", 1},
      {51, "\u2605", 2},
      {76, "\u2605\u2606", 3},
      {102, "\u2605\u2605", 4},
      {128, "\u2605\u2605\u2606", 5},
      {153, "\u2605\u2605\u2605", 6},
      {178, "\u2605\u2605\u2605\u2606", 7},
      {204, "\u2605\u2605\u2605\u2605", 8},
      {228, "\u2605\u2605\u2605\u2605", 8},
      {229, "\u2605\u2605\u2605\u2605\u2606", 9},
      {254, "\u2605\u2605\u2605\u2605\u2606", 9},
      {255, "\u2605\u2605\u2605\u2605\u2605", 10},
  };
  for (const auto& [rating, stars, halfStars] : cases) {
    // Only the frame of the e-mail "Default" counts.
    const TRows rows = RowsOf(
        {{"POPM", Popularimeter("other@example.org", 255)}, {"POPM", Popularimeter("Default", rating)}});
    if (stars.empty()) {
      EXPECT_TRUE(rows.empty()) << int{rating};
      continue;
    }
    ASSERT_EQ(rows.size(), 1u) << int{rating};
    EXPECT_EQ(rows[0], Row("Rating", stars, halfStars)) << int{rating};
  }
  // The e-mail match is case-sensitive: "default" with 255 gives no row at all.
  EXPECT_TRUE(RowsOf({{"POPM", Popularimeter("default", 255)}}).empty());
}

// The Obscure counter is read from TXXX text, and larger numbers give fewer stars. 25 and 30 give
// 10, 255 gives 1 and 256 gives no row.
TEST(ID3v2TagRowsTest, PopularityScaleRunsTheOtherWay) {
  struct TCase {
    std::string Text;
    std::string Shown;  // empty: no row
    int32_t HalfStars;
  };
  // The values 10 and -4 show as written rather than as stars, and a leading plus parses ("+40"
  // gives 10). Trailing letters, words and a number too long for the parse give no row.
  const std::vector<TCase> cases = {
      {"30", "\u2605\u2605\u2605\u2605\u2605", 10},
      {"25", "\u2605\u2605\u2605\u2605\u2605", 10},
      {"51", "\u2605\u2605\u2605\u2605\u2606", 9},
      {"76", "\u2605\u2605\u2605\u2605", 8},
      {"127", "\u2605\u2605\u2605", 6},
      {"204", "\u2605\u2606", 3},
      {"229", "\u2605", 2},
      {"255", "\u2606", 1},
      {"256", "", 0},
      {"10", "10", 0},
      {"-4", "-4", 0},
      {"+40", "\u2605\u2605\u2605\u2605\u2605", 10},
      {"many", "", 0},
      {"12abc", "", 0},
      {"99999999999", "", 0},
  };
  for (const auto& c : cases) {
    const TRows rows = RowsOf({{"TXXX", Described("#Helium Obscure", c.Text)}});
    if (c.Shown.empty()) {
      EXPECT_TRUE(rows.empty()) << c.Text;
      continue;
    }
    ASSERT_EQ(rows.size(), 1u) << c.Text;
    EXPECT_EQ(rows[0], Row("Popularity", c.Shown, c.HalfStars)) << c.Text;
  }
  // No counter at all: no row.
  EXPECT_EQ(RowsOf({{"TIT2", Text("no popularity")}}), TRows{Row("Title", "no popularity")});
}

// Codes map by their exact text: "02" and "15" are not names in the table, so they show as
// written, as does any other word.
TEST(ID3v2TagRowsTest, ReleaseTypes) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1", "Single/Maxi"}, {"2", "Album"}, {"7", "Live performance"}, {"14", "EP"},
      {"15", "15"},         {"02", "02"},   {"Remix", "Remix"},
  };
  for (const auto& [value, shown] : cases)
    EXPECT_EQ(RowsOf({{"TXXX", Described("#Helium2 ReleaseType", value)}}), TRows{Row("Release type", shown)})
        << value;
}

// With version 3 and a TDRC without text, TYER fills the date; TYER alone does the same. With
// version 4, a TDRC that has text wins even though TYER comes first.
TEST(ID3v2TagRowsTest, RecordingDateFallsBackToTheYearFrame) {
  EXPECT_EQ(RowsOf({{"TDRC", {3}}, {"TYER", Text("1999")}}, 3), TRows{Row("Recording date", "1999")});
  EXPECT_EQ(RowsOf({{"TYER", Text("1999")}}, 3), TRows{Row("Recording date", "1999")});
  EXPECT_EQ(RowsOf({{"TYER", Text("1999")}, {"TDRC", Text("2001-05")}}),
            TRows{Row("Recording date", "2001-05")});
}

TEST(ID3v2TagRowsTest, TwoCommentsOneWithItsOwnRow) {
  // The catalog number sits in its fixed place before the lists; the other
  // comment comes among the other comments under its own description.
  EXPECT_EQ(RowsOf({{"COMM", Comment("Other", "second")},
                    {"TPE1", Text("A")},
                    {"TMOO", Text("calm")},
                    {"COMM", Comment("Catalog Number", "first")}}),
            (TRows{Row("Artist", "A"), Row("Catalog number", "first"), Row("Mood", "calm"),
                   Row("Other", "second")}));
  // The fixed lookup ignores case; the list of other comments compares exactly,
  // so a differently cased description shows in both places.
  EXPECT_EQ(RowsOf({{"COMM", Comment("catalog number", "c")}}),
            (TRows{Row("Catalog number", "c"), Row("catalog number", "c")}));
}

TEST(ID3v2TagRowsTest, VersionTwoPointTwoFramesAreFoundByTheirNewNames) {
  // "TT2", "TP1" and "COM" are read as "TIT2", "TPE1" and "COMM".
  EXPECT_EQ(RowsOf({{"TT2", Text("Old")}, {"TP1", Text("Band")}, {"COM", Comment("Note", "n")}}, 2),
            (TRows{Row("Artist", "Band"), Row("Title", "Old"), Row("Note", "n")}));
}

// A TIT2 that holds only its encoding byte adds no row, and PRIV has no row of its own.
TEST(ID3v2TagRowsTest, EmptyTagGivesNoRows) {
  EXPECT_TRUE(RowsOf({{"TIT2", {0}}, {"PRIV", Bytes("owner")}}).empty());
}

// Builds the 128-byte ID3v1.1 block: "TAG", title, artist, empty album, year and a 28-byte
// comment. A zero byte marks the track byte that follows, and the genre byte ends the block.
TBytes ID3v1Bytes(std::string_view title, std::string_view artist, std::string_view year, uint8_t track,
                  uint8_t genre) {
  // Resizing pads short text with zeros to the field width, and also cuts text longer than the
  // width.
  const auto field = [](std::string_view text, size_t size) {
    TBytes bytes = Bytes(text);
    bytes.resize(size, 0);
    return bytes;
  };
  return Concat({Bytes("TAG"),
                 field(title, 30),
                 field(artist, 30),
                 field("", 30),
                 field(year, 4),
                 field("A comment", 28),
                 {0, track, genre}});
}

// Rows come in field order, and the empty album adds no row. Genre byte 17 shows by its name,
// "Rock".
TEST(ID3v1TagRowsTest, NonEmptyFieldsInOrder) {
  TID3v1Tag tag;
  ASSERT_EQ(tag.LoadFromMemory(ID3v1Bytes("Song", "Band", "1999", 7, 17)), kID3v1Ok);
  EXPECT_EQ(FillID3v1TagList(tag),
            (TRows{Row("Title", "Song"), Row("Artist", "Band"), Row("Year", "1999"),
                   Row("Comment", "A comment"), Row("Track", "7"), Row("Genre", "Rock")}));

  // Track 0 is no track; an unknown genre has no name.
  TID3v1Tag bare;
  // With every text field empty, track 0 and genre 255, only the comment is left to show.
  ASSERT_EQ(bare.LoadFromMemory(ID3v1Bytes("", "", "", 0, 255)), kID3v1Ok);
  ASSERT_TRUE(bare.Loaded);
  EXPECT_EQ(FillID3v1TagList(bare), TRows{Row("Comment", "A comment")});
}

}  // namespace
}  // namespace sonalyne
