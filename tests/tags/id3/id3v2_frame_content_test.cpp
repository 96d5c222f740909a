/*
 * Checks how a loaded ID3v2 tag turns frame bodies into values: text in its four encodings,
 * comments and lyrics, user-defined texts and links, involved-people lists, popularimeters, unique
 * file identifiers and attached pictures. Most tests build one frame body by hand and load it
 * through LoadOneFrame. Many then read the frame both by ID and by index, so both lookup paths are
 * covered. Table-driven tests stream each case name into the failure message. Lookups that miss
 * are expected to return empty or -1 and to reset the output arguments they were given.
 */
#include <gtest/gtest.h>

#include "id3v2_test_load.h"

namespace sonalyne {
namespace {

using namespace test;

// Separator the reader puts between the values of a multi-value frame; the expected strings below
// join with it.
const std::string kCrLf = "\r\n";

// The first body byte selects the encoding: 0 Latin-1, 1 UTF-16 with a byte-order mark, 2 UTF-16
// big-endian, 3 UTF-8. Going by the case names, Utf16 takes the text, then whether it is
// big-endian, then whether to prepend a mark.
TEST(ID3v2FrameContentTest, TextEncodingsAndMultipleValues) {
  // ReturnNativeText is passed straight to GetUnicodeText; Expected is the UTF-8 string it must
  // give.
  struct TCase {
    std::string Name;
    TBytes Body;
    TID3v2Settings Settings;
    bool ReturnNativeText;
    std::string Expected;
  };
  // With ISO88591AsANSI the byte 0x80 reads as the euro sign. A UTF-16 value without a mark
  // defaults to little-endian, and a mark seen earlier carries to later values of the same frame.
  // A lone trailing byte after the last code unit is dropped, and an invalid UTF-8 byte becomes
  // U+FFFD. With ReturnNativeText the two UTF-8 bytes of ë come back as two Latin-1 characters. A
  // first byte above 3 is kept as text rather than taken as an encoding.
  const std::vector<TCase> cases = {
      {"ISO-8859-1", Concat({{0}, Bytes("Caf\xE9")}), {}, false, "Caf\u00E9"},
      {"ISO-8859-1 as ANSI", Concat({{0}, Bytes("\x80")}), {.ISO88591AsANSI = true}, false, "\u20AC"},
      {"UTF-16 little-endian mark", Concat({{1}, Utf16(u"Wörd", false, true), {0, 0}}), {}, false, "Wörd"},
      {"UTF-16 big-endian mark", Concat({{1}, Utf16(u"Wörd", true, true), {0, 0}}), {}, false, "Wörd"},
      {"UTF-16 without mark is little-endian",
       Concat({{1}, Utf16(u"Wörd", false, false)}),
       {},
       false,
       "Wörd"},
      {"mark carries to the next value",
       Concat({{1}, Utf16(u"One", true, true), {0, 0}, Utf16(u"Two", true, false), {0, 0}}),
       {},
       false,
       "One" + kCrLf + "Two"},
      {"each value with its own mark",
       Concat({{1}, Utf16(u"One", true, true), {0, 0}, Utf16(u"Two", false, true)}),
       {},
       false,
       "One" + kCrLf + "Two"},
      {"UTF-16 odd trailing byte", Concat({{1}, Utf16(u"Ab", false, true), {'c'}}), {}, false, "Ab"},
      {"UTF-16 surrogate pair", Concat({{1}, Utf16(u"\U0001F3B5", false, true)}), {}, false, "\U0001F3B5"},
      {"UTF-16 big-endian", Concat({{2}, Utf16(u"Wörd", true, false), {0, 0}}), {}, false, "Wörd"},
      {"UTF-8", Concat({{3}, Bytes("Zo\xC3\xAB"), {0}}), {}, false, "Zoë"},
      {"UTF-8 invalid byte",
       Concat({{3},
               Bytes("a\xFF"
                     "b")}),
       {},
       false,
       "a\uFFFD"
       "b"},
      {"UTF-8 as ANSI", Concat({{3}, Bytes("Zo\xC3\xAB")}), {}, true, "Zo\u00C3\u00AB"},
      {"multi-value",
       Concat({{3}, Bytes("Rock"), {0}, Bytes("Pop"), {0}}),
       {},
       false,
       "Rock" + kCrLf + "Pop"},
      {"empty value between",
       Concat({{0}, Bytes("a"), {0}, {0}, Bytes("b")}),
       {},
       false,
       "a" + kCrLf + kCrLf + "b"},
      {"encoding byte only", {3}, {}, false, ""},
      {"no encoding byte", Bytes("Hello"), {}, false, "Hello"},
      {"trimmed", Concat({{0}, Bytes(" \tTitle \x01")}), {}, false, "Title"},
      {"untrimmed", Concat({{0}, Bytes(" Title ")}), {.TrimText = false}, false, " Title "},
  };
  // Trimming is on by default: the trimmed case loses its leading blank and tab and its trailing
  // blank and 0x01 byte, while TrimText = false keeps the blanks.
  for (const auto& c : cases) {
    auto loaded = LoadOneFrame(4, "TPE1", c.Body, c.Settings);
    // Each body is checked through the ID lookup and through index 0, the only frame in the tag.
    EXPECT_EQ(loaded.Tag->GetUnicodeText("TPE1", c.ReturnNativeText), c.Expected) << c.Name;
    EXPECT_EQ(loaded.Tag->GetUnicodeText(0, c.ReturnNativeText), c.Expected) << c.Name;
  }
}

// A lookup that finds nothing must return an empty value and also reset the output arguments
// checked below, which start out holding stale values.
TEST(ID3v2FrameContentTest, MissingFramesGiveEmptyResults) {
  auto loaded = LoadOneFrame(3, "TIT2", Concat({{0}, Bytes("Title")}));
  const TID3v2Tag& tag = *loaded.Tag;
  EXPECT_EQ(tag.GetUnicodeText("TPE1"), "");
  // Index -1 and index GetFrameCount(), one past the last frame, both fall outside the list and
  // read as empty.
  EXPECT_EQ(tag.GetUnicodeText(-1), "");
  EXPECT_EQ(tag.GetUnicodeText(tag.GetFrameCount()), "");
  EXPECT_EQ(tag.GetURL("WOAR"), "");
  TLanguageID language{'x', 'x', 'x'};
  std::string description = "stale";
  EXPECT_EQ(tag.GetUnicodeComment(5, language, description), "");
  // The language comes back as three zero bytes instead of keeping xxx.
  EXPECT_EQ(language, (TLanguageID{0, 0, 0}));
  EXPECT_EQ(description, "");
  std::vector<std::string> list{"stale"};
  // GetUnicodeListFrame returns false on a miss and empties the list rather than keeping the old
  // entry.
  EXPECT_FALSE(tag.GetUnicodeListFrame("TIPL", list));
  EXPECT_TRUE(list.empty());
  std::string email = "stale";
  uint8_t rating = 9;
  uint32_t counter = 9;
  // On a miss GetPopularimeter returns false and zeroes rating and counter.
  EXPECT_FALSE(tag.GetPopularimeter(7, email, rating, counter));
  EXPECT_EQ(rating, 0);
  EXPECT_EQ(counter, 0u);

  // An empty body reads as empty too.
  auto empty = LoadOneFrame(3, "TIT2", {});
  // A frame with a zero-length body still counts as a frame; its text is empty.
  EXPECT_EQ(empty.Tag->GetFrameCount(), 1);
  EXPECT_EQ(empty.Tag->GetUnicodeText("TIT2"), "");
}

// The URL body here has no encoding byte: the whole body is the link, read through ID and through
// index alike.
TEST(ID3v2FrameContentTest, UrlFramesReadLikeTexts) {
  auto loaded = LoadOneFrame(3, "WOAR", Bytes("https://example.org/a"));
  EXPECT_EQ(loaded.Tag->GetURL("WOAR"), "https://example.org/a");
  EXPECT_EQ(loaded.Tag->GetURL(0), "https://example.org/a");
}

// COMM and USLT share one layout: encoding byte, three-byte language, a description ended by a
// terminator of the encoding's width, then the text. Each case runs for both IDs, reading COMM by
// ID and USLT by index 0, so one table covers both getters and both lookup paths.
TEST(ID3v2FrameContentTest, CommentsAndLyrics) {
  struct TCase {
    std::string Name;
    TBytes Body;
    std::string Language;
    std::string Description;
    std::string Text;
  };
  // Unlike plain text frames, the comment text keeps its blanks, and only the first of several
  // text strings is returned. In UTF-16 the description's mark also sets the byte order of the
  // text after it. A body too short for the three language bytes yields a zero language and empty
  // strings.
  const std::vector<TCase> cases = {
      {"ISO-8859-1", Concat({{0}, Bytes("eng"), Bytes("Desc"), {0}, Bytes(" Text with blanks ")}), "eng",
       "Desc", " Text with blanks "},
      {"UTF-16 mark shared by description and text",
       Concat({{1}, Bytes("deu"), Utf16(u"Beschreibung", true, true), {0, 0}, Utf16(u"Grüße", true, false)}),
       "deu", "Beschreibung", "Grüße"},
      {"UTF-8, only the first text string",
       Concat({{3}, Bytes("fra"), {0}, Bytes("premier"), {0}, Bytes("second")}), "fra", "", "premier"},
      {"language cut short", Concat({{0}, Bytes("en")}), std::string("\0\0\0", 3), "", ""},
  };
  for (const auto& c : cases) {
    for (std::string_view id : {"COMM", "USLT"}) {
      auto loaded = LoadOneFrame(3, id, c.Body);
      TLanguageID language;
      std::string description;
      const std::string text = id == "COMM" ? loaded.Tag->GetUnicodeComment(id, language, description)
                                            : loaded.Tag->GetUnicodeLyrics(0, language, description);
      EXPECT_EQ(std::string(language.begin(), language.end()), c.Language) << c.Name;
      EXPECT_EQ(description, c.Description) << c.Name;
      EXPECT_EQ(text, c.Text) << c.Name;
    }
  }
}

// FindUnicodeCommentByDescription compares descriptions without regard to ASCII case. It returns
// the match's index in the whole frame list, so the TIT2 between the comments counts and the
// second COMM is index 2.
TEST(ID3v2FrameContentTest, FindCommentByDescriptionIgnoresAsciiCase) {
  auto loaded = LoadID3v2(ID3v2Tag(
      3,
      Concat({ID3v2Frame(3, "COMM", Concat({{0}, Bytes("eng"), Bytes("First"), {0}, Bytes("one")})),
              ID3v2Frame(3, "TIT2", Concat({{0}, Bytes("MusicMatch")})),
              ID3v2Frame(3, "COMM", Concat({{0}, Bytes("ger"), Bytes("MusicMatch"), {0}, Bytes("two")}))})));
  TLanguageID language;
  std::string comment;
  EXPECT_EQ(loaded.Tag->FindUnicodeCommentByDescription("musicmatch", language, comment), 2);
  EXPECT_EQ(std::string(language.begin(), language.end()), "ger");
  EXPECT_EQ(comment, "two");
  // On a miss it returns -1 and clears both the comment and the language.
  EXPECT_EQ(loaded.Tag->FindUnicodeCommentByDescription("none", language, comment), -1);
  EXPECT_EQ(comment, "");
  EXPECT_EQ(language, (TLanguageID{0, 0, 0}));
}

// TXXX holds a description and then one or more values, read with the same encoding, trimming and
// joining rules as plain text frames; the first value loses its blanks.
TEST(ID3v2FrameContentTest, UserDefinedTexts) {
  const TBytes frames = Concat({
      ID3v2Frame(4, "TXXX", Concat({{3}, Bytes("REPLAYGAIN"), {0}, Bytes(" -6.5 dB "), {0}})),
      ID3v2Frame(4, "TXXX",
                 Concat({{1},
                         Utf16(u"Multi", false, true),
                         {0, 0},
                         Utf16(u"a", false, false),
                         {0, 0},
                         Utf16(u"b", false, true)})),
  });
  auto loaded = LoadID3v2(ID3v2Tag(4, frames));
  std::string description;
  EXPECT_EQ(loaded.Tag->GetUnicodeUserDefinedTextInformation(0, description), "-6.5 dB");
  EXPECT_EQ(description, "REPLAYGAIN");
  // The description's little-endian mark carries to "a", which has none; "b" brings its own mark;
  // both values join with CRLF.
  EXPECT_EQ(loaded.Tag->GetUnicodeUserDefinedTextInformation(1, description), "a" + kCrLf + "b");
  EXPECT_EQ(description, "Multi");
  std::string text;
  // Description lookup ignores ASCII case and returns the frame index; a miss returns -1 and
  // clears text.
  EXPECT_EQ(loaded.Tag->FindTXXXByDescription("replaygain", text), 0);
  EXPECT_EQ(text, "-6.5 dB");
  EXPECT_EQ(loaded.Tag->FindTXXXByDescription("MULTI", text), 1);
  EXPECT_EQ(loaded.Tag->FindTXXXByDescription("absent", text), -1);
  EXPECT_EQ(text, "");
}

// WXXX stores a description in the frame's encoding, then the link as single-byte text, even after
// a UTF-16 description as in the second frame.
TEST(ID3v2FrameContentTest, UserDefinedLinksMatchTheirDescriptionExactly) {
  const TBytes frames = Concat({
      ID3v2Frame(3, "WXXX", Concat({{0}, Bytes("homepage"), {0}, Bytes("http://a.example")})),
      ID3v2Frame(3, "WXXX", Concat({{1}, Utf16(u"", false, true), {0, 0}, Bytes("http://b.example")})),
  });
  auto loaded = LoadID3v2(ID3v2Tag(3, frames));
  std::string description;
  EXPECT_EQ(loaded.Tag->GetUnicodeUserDefinedURLLink("WXXX", description), "http://a.example");
  EXPECT_EQ(description, "homepage");
  EXPECT_EQ(loaded.Tag->GetUnicodeUserDefinedURLLink(1, description), "http://b.example");
  EXPECT_EQ(description, "");
  std::string url;
  EXPECT_EQ(loaded.Tag->FindUnicodeUserDefinedURLLinkByDescription("homepage", url), 0);
  EXPECT_EQ(url, "http://a.example");
  // Unlike the TXXX and COMM lookups, this description match is exact: a different capital gives
  // -1.
  EXPECT_EQ(loaded.Tag->FindUnicodeUserDefinedURLLinkByDescription("Homepage", url), -1);
  // An empty description is a valid key and finds the second frame, whose UTF-16 description is
  // only a mark and a terminator.
  EXPECT_EQ(loaded.Tag->FindUnicodeUserDefinedURLLinkByDescription("", url), 1);
  EXPECT_EQ(url, "http://b.example");
}

// TIPL and TMCL hold alternating role and name strings, which the reader pairs into role=name
// lines.
TEST(ID3v2FrameContentTest, InvolvedPeopleLists) {
  struct TCase {
    std::string Name;
    TBytes Body;
    std::vector<std::string> Lines;
  };
  // An odd count leaves the last role alone on its line; a body of only the encoding byte gives no
  // lines.
  const std::vector<TCase> cases = {
      {"pairs",
       Concat({{3}, Bytes("producer"), {0}, Bytes("Ann"), {0}, Bytes("mixer"), {0}, Bytes("Bo"), {0}}),
       {"producer=Ann", "mixer=Bo"}},
      {"odd count",
       Concat({{0}, Bytes("guitar"), {0}, Bytes("Cy"), {0}, Bytes("drums")}),
       {"guitar=Cy", "drums"}},
      {"UTF-16",
       Concat({{1}, Utf16(u"vocals", false, true), {0, 0}, Utf16(u"Dée", false, true)}),
       {"vocals=Dée"}},
      {"encoding byte only", {0}, {}},
  };
  for (const auto& c : cases) {
    for (std::string_view id : {"TIPL", "TMCL"}) {
      auto loaded = LoadOneFrame(4, id, c.Body);
      std::vector<std::string> lines;
      // The call is expected to return true for the cases that yield lines and false for the empty
      // one.
      EXPECT_EQ(loaded.Tag->GetUnicodeListFrame(id, lines), !c.Lines.empty()) << c.Name;
      EXPECT_EQ(lines, c.Lines) << c.Name;
    }
  }
}

// POPM has no encoding byte: an email ended by a zero byte, one rating byte, then a big-endian
// play counter.
TEST(ID3v2FrameContentTest, Popularimeters) {
  struct TCase {
    std::string Name;
    TBytes Body;
    bool Result;
    std::string Email;
    uint8_t Rating;
    uint32_t Counter;
  };
  // Counter bytes 0,0,1,2 give 1*256+2 = 258. Of the six bytes 9,9,0,0,0,7 only the last four
  // count, giving 7. A missing counter is 0, and a body that stops before the rating fails but
  // still reports the email.
  const std::vector<TCase> cases = {
      {"four counter bytes", Concat({Bytes("Default"), {0}, {196}, {0, 0, 1, 2}}), true, "Default", 196, 258},
      {"no counter", Concat({Bytes("a@b"), {0}, {1}}), true, "a@b", 1, 0},
      {"long counter keeps its last four bytes", Concat({Bytes("x"), {0}, {255}, {9, 9, 0, 0, 0, 7}}), true,
       "x", 255, 7},
      {"no rating", Concat({Bytes("x"), {0}}), false, "x", 0, 0},
  };
  for (const auto& c : cases) {
    auto loaded = LoadOneFrame(3, "POPM", c.Body);
    std::string email;
    uint8_t rating = 0;
    uint32_t counter = 0;
    EXPECT_EQ(loaded.Tag->GetPopularimeter(0, email, rating, counter), c.Result) << c.Name;
    EXPECT_EQ(email, c.Email) << c.Name;
    EXPECT_EQ(rating, c.Rating) << c.Name;
    EXPECT_EQ(counter, c.Counter) << c.Name;
  }

  // Two POPM frames: FindPopularimeter matches on the email and returns the frame index, here 1.
  auto two =
      LoadID3v2(ID3v2Tag(3, Concat({ID3v2Frame(3, "POPM", Concat({Bytes("other"), {0}, {10}, {5}})),
                                    ID3v2Frame(3, "POPM", Concat({Bytes("Default"), {0}, {196}, {3}}))})));
  uint8_t rating = 0;
  uint32_t counter = 0;
  EXPECT_EQ(two.Tag->FindPopularimeter("Default", rating, counter), 1);
  EXPECT_EQ(rating, 196);
  EXPECT_EQ(counter, 3u);
  // A miss returns -1 and zeroes rating and counter, clearing the values left by the previous
  // find.
  EXPECT_EQ(two.Tag->FindPopularimeter("nobody", rating, counter), -1);
  EXPECT_EQ(rating, 0);
  EXPECT_EQ(counter, 0u);
}

// UFID holds an owner string ended by a zero byte, then raw identifier bytes. GetUFID gives them
// as text, dropping the zero bytes and reading 0xE9 as é. GetUFIDBytes returns them untouched,
// zeros included.
TEST(ID3v2FrameContentTest, UniqueFileIdentifiers) {
  auto loaded = LoadOneFrame(3, "UFID", Concat({Bytes("http://owner"), {0}, {'a', 0, 'b', 0xE9, 0}}));
  std::string owner;
  EXPECT_EQ(loaded.Tag->GetUFID("UFID", owner), "ab\u00E9");
  EXPECT_EQ(owner, "http://owner");
  EXPECT_EQ(loaded.Tag->GetUFIDBytes(0, owner), (TBytes{'a', 0, 'b', 0xE9, 0}));
}

// APIC holds an encoding byte, a single-byte MIME type ended by zero, a picture type byte, a
// description in the frame's encoding, then the picture bytes to the end of the body.
TEST(ID3v2FrameContentTest, AttachedPictures) {
  const TBytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  struct TCase {
    std::string Name;
    TBytes Body;
    bool Result;
    std::string Mime;
    std::string Description;
    int32_t Type;
    TBytes Picture;
  };
  // A body that ends after the MIME type fails but still reports the MIME type, with type 0 and no
  // picture data.
  const std::vector<TCase> cases = {
      {"PNG front cover", Concat({{0}, Bytes("image/png"), {0}, {3}, {0}, png}), true, "image/png", "", 3,
       png},
      {"UTF-16 description",
       Concat({{1}, Bytes("image/jpeg"), {0}, {4}, Utf16(u"Bäck", false, true), {0, 0}, png}), true,
       "image/jpeg", "Bäck", 4, png},
      {"no picture type", Concat({{0}, Bytes("image/png")}), false, "image/png", "", 0, {}},
  };
  for (const auto& c : cases) {
    auto loaded = LoadOneFrame(3, "APIC", c.Body);
    TMemoryStream picture;
    std::string mime, description;
    // Starts at -1 so the check shows the getter writing the type even when it fails.
    int32_t type = -1;
    EXPECT_EQ(loaded.Tag->GetUnicodeCoverPictureStream("APIC", picture, mime, description, type), c.Result)
        << c.Name;
    EXPECT_EQ(mime, c.Mime) << c.Name;
    EXPECT_EQ(description, c.Description) << c.Name;
    EXPECT_EQ(type, c.Type) << c.Name;
    EXPECT_EQ(picture.Bytes(), c.Picture) << c.Name;
    // The picture stream is left at position 0, ready to be read from the start.
    EXPECT_EQ(picture.Position(), 0) << c.Name;
  }
}

}  // namespace
}  // namespace sonalyne
