// The seven pages and the cover picture of whole files: byte-built tags
// written to a temporary folder, and files written by the ffmpeg command.
#include "search/tag_pages/tag_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base64_encode.h"
#include "byte_builder.h"
#include "flac/flac_test_data.h"
#include "search/tag_pages/cover_picture_loaders.h"
#include "search/tag_pages/tag_list_fillers.h"
#include "support/audio_fixtures.h"
#include "support/hostile_files.h"
#include "support/temp_dir.h"
#include "tags/formats/apev2/apev2_tag.h"
#include "tags/formats/mp4/mp4_tag.h"
#include "tags/formats/wma/wma_tag.h"
#include "tags/tag_limits.h"
#include "tags/tag_set.h"

namespace sonalyne {
namespace {

using test::TBytes;
using TRows = std::vector<TTagRow>;

// Builds an expected data row: no stars and the notice flag false.
TTagRow Row(std::string caption, std::string value) {
  return {std::move(caption), std::move(value), 0, false};
}
// Builds an expected notice row: the text sits in the caption, the value is empty and the flag is
// true. Both the missing-tag rows and the "more items" row take this shape.
TTagRow Notice(std::string text) {
  return {std::move(text), "", 0, true};
}

// Reads the file as a string and copies it into bytes, so it compares directly with a cover's
// Bytes.
std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
  const std::string text = test::ReadFile(path);
  return {text.begin(), text.end()};
}

// A file of the given bytes in its own temporary folder.
class TByteFile {
 public:
  // FPath is initialised from FDir, so FDir must stay declared before FPath. Otherwise FDir would
  // be used before it is constructed.
  TByteFile(const std::string& name, const TBytes& bytes) : FPath(FDir / name) {
    // The byte buffer is reinterpreted as characters for the text-based writer; the size comes
    // from the buffer, so zero bytes are kept.
    test::WriteFile(FPath, std::string_view(reinterpret_cast<const char*>(bytes.Get().data()), bytes.Size()));
  }
  const std::filesystem::path& Path() const { return FPath; }

 private:
  test::TTempDir FDir;
  std::filesystem::path FPath;
};

// The JPEG start and APP0 marker bytes followed by filler, 8 bytes in all.
const TBytes kJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3, 4};
// The 8-byte PNG signature plus two filler bytes, 10 bytes in all, which is the size the hints
// below report.
const TBytes kPng = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 9, 9};
// 64 zero bytes placed between the ID3v2 tag and the end of the file, or the APE tag that ends it.
const TBytes kMpegFrames = TBytes().Zeros(64);

// An ID3v2.3 tag of (identifier, body) frames.
TBytes ID3v2(const std::vector<std::pair<std::string, TBytes>>& frames) {
  TBytes all;
  for (const auto& [id, body] : frames)
    all.Text(id).BE32(static_cast<uint32_t>(body.Size())).BE16(0).Raw(body);
  // The header carries version 3, revision 0, no flags and a synchsafe size of seven bits per
  // byte. For example, 300 bytes is written as 0, 0, 2, 44.
  const auto size = static_cast<uint32_t>(all.Size());
  return TBytes()
      .Text("ID3")
      .Byte(3)
      .Byte(0)
      .Byte(0)
      .Byte(size >> 21 & 0x7F)
      .Byte(size >> 14 & 0x7F)
      .Byte(size >> 7 & 0x7F)
      .Byte(size & 0x7F)
      .Raw(all);
}

// APIC body: encoding 0, the zero-ended MIME type, picture type 3 (front cover), the zero-ended
// description, then the raw picture.
TBytes Apic(std::string_view mime, std::string_view description, const TBytes& picture) {
  return TBytes().Byte(0).Text(mime).Byte(0).Byte(3).Text(description).Byte(0).Raw(picture);
}

struct TApeItem {
  std::string Key;
  TBytes Value;
  // Binary sets the item flags to 2; the APE page then shows such items as "BINARY n Byte" instead
  // of text.
  bool Binary = false;
};

// Items and their footer, to go at the end of a file.
TBytes APEv2(const std::vector<TApeItem>& items) {
  // Each item is its little-endian value size, its flags, the zero-ended key and the value.
  TBytes body;
  for (const auto& item : items)
    body.LE32(static_cast<uint32_t>(item.Value.Size()))
        .LE32(item.Binary ? 2 : 0)
        .Text(item.Key)
        .Byte(0)
        .Raw(item.Value);
  // The 32-byte footer holds "APETAGEX", version 2000, a size counting the items plus the footer,
  // the item count, zero flags and 8 reserved zero bytes.
  return TBytes()
      .Raw(body)
      .Text("APETAGEX")
      .LE32(2000)
      .LE32(static_cast<uint32_t>(body.Size() + 32))
      .LE32(static_cast<uint32_t>(items.size()))
      .LE32(0)
      .Zeros(8);
}

TBytes OpusHead() {
  // OpusHead fields: version 1, 2 channels, pre-skip 312, input rate 48000, gain 0 and mapping
  // family 0.
  return TBytes().Text("OpusHead").Byte(1).Byte(2).LE16(312).LE32(48000).LE16(0).Byte(0);
}

TBytes OggOpus(const std::vector<std::string>& comments) {
  TBytes packet;
  // OpusTags packet: the vendor string "v" with its length, the comment count, then each comment
  // prefixed by its length.
  packet.Text("OpusTags").LE32(1).Text("v").LE32(static_cast<uint32_t>(comments.size()));
  for (const auto& comment : comments)
    packet.LE32(static_cast<uint32_t>(comment.size())).Text(comment);
  // Three pages in order: the head packet, the comment packet, then one page of 200 zero bytes.
  return test::OggPage(OpusHead(), 0, 0, 2)
      .Raw(test::OggPage(packet, 0, 1))
      .Raw(test::OggPage(TBytes().Zeros(200), 96000, 2, 4));
}

const TTagPage& PageOf(const std::vector<TTagPage>& pages, TTagKind kind) {
  // Indexes by the kind's numeric value. This relies on pages being ordered as TTagKind, which
  // ExpectOnlyPresent checks.
  return pages[static_cast<size_t>(kind)];
}

// Pages not named are missing: they show their missing-tag rows.
void ExpectOnlyPresent(const std::vector<TTagPage>& pages, std::vector<TTagKind> present) {
  // Checks that there are exactly seven pages, each with its kind at its own index and its
  // caption. Presence must match the list, and every absent page must hold only its notice. Rows
  // of present pages are left to the caller.
  ASSERT_EQ(pages.size(), 7u);
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"ID3v1 Tag", "No ID3v1 tags found."},
      {"ID3v2 Tag", "No ID3v2 tags found."},
      {"APE Tag", "No APE tags found."},
      {"Flac Tag Vorbis Comments", "No Flac tag vorbis comments found."},
      {"MP4 Tag", "No MP4 tags found."},
      {"Ogg Tag", "No Ogg tags found."},
      {"WMA Tag", "No WMA tags found."}};
  for (size_t i = 0; i < pages.size(); ++i) {
    const auto kind = static_cast<TTagKind>(i);
    EXPECT_EQ(pages[i].Kind, kind);
    EXPECT_EQ(std::string(pages[i].Caption.Text), texts[i].first);
    const bool expected = std::find(present.begin(), present.end(), kind) != present.end();
    EXPECT_EQ(pages[i].Present, expected) << pages[i].Caption.Text;
    if (!expected) {
      EXPECT_EQ(pages[i].Rows, TRows{Notice(texts[i].second)}) << pages[i].Caption.Text;
    }
  }
}

std::filesystem::path CoverFixture() {
  // A one-frame 16x16 PNG made by ffmpeg. Callers treat an empty path as a failed encode.
  return test::EncodeFixture("tagpages-cover.png",
                             {"-f", "lavfi", "-i", "color=c=red:s=16x16", "-frames:v", "1"});
}

std::filesystem::path SecondCoverFixture() {
  return test::EncodeFixture("tagpages-cover.jpg",
                             {"-f", "lavfi", "-i", "color=c=blue:s=24x8", "-frames:v", "1"});
}

// One second of a 440 Hz sine at 44.1 kHz.
const std::vector<std::string> kTone = {"-f", "lavfi", "-i",
                                        "sine=frequency=440:duration=1:sample_rate=44100"};

std::filesystem::path Encode(const std::string& name, std::vector<std::string> args) {
  // The tone goes first, so it is input 0 and any picture inputs passed in args become inputs 1
  // and 2.
  args.insert(args.begin(), kTone.begin(), kTone.end());
  // Every encoded file carries artist "Band" and title "Song", which the tests look for.
  args.insert(args.end(), {"-fflags", "+bitexact", "-metadata", "artist=Band", "-metadata", "title=Song"});
  return test::EncodeFixture(name, args);
}

TEST(TagDisplayTest, Mp3WithBothID3TagsAndTwoPictures) {
  const auto png = CoverFixture(), jpeg = SecondCoverFixture();
  ASSERT_FALSE(png.empty());
  ASSERT_FALSE(jpeg.empty());
  // Maps the audio and both pictures, copies the pictures as attached pictures titled by stream
  // and also writes an ID3v1 tag.
  const auto mp3 = Encode("tagpages-two-pictures.mp3", {"-i",
                                                        png.string(),
                                                        "-i",
                                                        jpeg.string(),
                                                        "-map",
                                                        "0",
                                                        "-map",
                                                        "1",
                                                        "-map",
                                                        "2",
                                                        "-c:v",
                                                        "copy",
                                                        "-disposition:v",
                                                        "attached_pic",
                                                        "-metadata:s:v:0",
                                                        "title=First cover",
                                                        "-metadata:s:v:1",
                                                        "title=Second cover",
                                                        "-write_id3v1",
                                                        "1"});
  ASSERT_FALSE(mp3.empty());

  const TTagDisplay display = ReadTagDisplay(mp3);
  ExpectOnlyPresent(display.Pages, {TTagKind::ID3v1, TTagKind::ID3v2});
  // ID3v1 rows follow its field order, Title then Artist; ID3v2 puts Artist first by its fixed
  // sequence.
  EXPECT_EQ(PageOf(display.Pages, TTagKind::ID3v1).Rows,
            (TRows{Row("Title", "Song"), Row("Artist", "Band")}));
  EXPECT_EQ(PageOf(display.Pages, TTagKind::ID3v2).Rows,
            (TRows{Row("Artist", "Band"), Row("Title", "Song")}));

  // The first picture, with its own description.
  const TCoverPicture& cover = display.Cover;
  ASSERT_TRUE(cover.Found);
  EXPECT_EQ(cover.Source, TTagKind::ID3v2);
  EXPECT_EQ(cover.Format, TCoverPictureFormat::PNG);
  EXPECT_EQ(cover.Bytes, FileBytes(png));
  EXPECT_EQ(cover.Description, "First cover");
  // The hint is the description, then "MIME - WxH - N Byte". The width and height are the
  // arguments given, not values read from the image.
  EXPECT_EQ(CoverHintText(cover, 16, 16),
            "First cover\nimage/png - 16x16 - " + std::to_string(cover.Bytes.size()) + " Byte");

  // The pages alone and the picture alone are the same as together.
  const std::vector<TTagPage> pages = ReadTagPages(mp3);
  ASSERT_EQ(pages.size(), 7u);
  for (size_t i = 0; i < pages.size(); ++i)
    EXPECT_EQ(pages[i].Rows, display.Pages[i].Rows);
  EXPECT_EQ(FindCoverPicture(mp3).Bytes, cover.Bytes);
}

TEST(TagDisplayTest, M4aCoverIsTakenByItsSignature) {
  const auto png = CoverFixture();
  ASSERT_FALSE(png.empty());
  const auto m4a = Encode("tagpages-cover.m4a", {"-i", png.string(), "-map", "0", "-map", "1", "-c:v", "copy",
                                                 "-disposition:v", "attached_pic", "-c:a", "aac"});
  ASSERT_FALSE(m4a.empty());
  const TTagDisplay display = ReadTagDisplay(m4a);
  ExpectOnlyPresent(display.Pages, {TTagKind::MP4});
  // Item types are shown as Latin-1 characters: 0xA9 is the copyright sign.
  const TRows& rows = PageOf(display.Pages, TTagKind::MP4).Rows;
  EXPECT_NE(std::find(rows.begin(), rows.end(), Row("\u00A9ART", "Band")), rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(), Row("\u00A9nam", "Song")), rows.end());
  // The picture item itself also appears as a "covr" row.
  EXPECT_NE(std::find_if(rows.begin(), rows.end(), [](const TTagRow& row) { return row.Caption == "covr"; }),
            rows.end());

  const TCoverPicture& cover = display.Cover;
  ASSERT_TRUE(cover.Found);
  EXPECT_EQ(cover.Source, TTagKind::MP4);
  EXPECT_EQ(cover.Format, TCoverPictureFormat::PNG);
  EXPECT_EQ(cover.Bytes, FileBytes(png));
  // A picture without a description gets "No description" in its hint.
  EXPECT_EQ(CoverHintText(cover, 16, 16),
            "No description\nimage/png - 16x16 - " + std::to_string(cover.Bytes.size()) + " Byte");
}

TEST(TagDisplayTest, FlacAndWmaFilesWithoutPictures) {
  const auto flac = Encode("tagpages-tags.flac", {"-c:a", "flac"});
  const auto wma = Encode("tagpages-tags.wma", {"-c:a", "wmav2"});
  ASSERT_FALSE(flac.empty());
  ASSERT_FALSE(wma.empty());

  const TTagDisplay flacDisplay = ReadTagDisplay(flac);
  ExpectOnlyPresent(flacDisplay.Pages, {TTagKind::Flac});
  const TRows& flacRows = PageOf(flacDisplay.Pages, TTagKind::Flac).Rows;
  // FLAC Vorbis comments show under the upper-case keys that ffmpeg writes.
  EXPECT_NE(std::find(flacRows.begin(), flacRows.end(), Row("ARTIST", "Band")), flacRows.end());
  EXPECT_NE(std::find(flacRows.begin(), flacRows.end(), Row("TITLE", "Song")), flacRows.end());
  EXPECT_FALSE(flacDisplay.Cover.Found);
  // Without a cover the hint is empty, whatever size is passed.
  EXPECT_EQ(CoverHintText(flacDisplay.Cover, 0, 0), "");

  const TTagDisplay wmaDisplay = ReadTagDisplay(wma);
  ExpectOnlyPresent(wmaDisplay.Pages, {TTagKind::WMA});
  const TRows& wmaRows = PageOf(wmaDisplay.Pages, TTagKind::WMA).Rows;
  EXPECT_NE(std::find(wmaRows.begin(), wmaRows.end(), Row("Author", "Band")), wmaRows.end());
  EXPECT_NE(std::find(wmaRows.begin(), wmaRows.end(), Row("Title", "Song")), wmaRows.end());
  // The header's duration reads as a time, not as 100-nanosecond units.
  const auto duration = std::find_if(wmaRows.begin(), wmaRows.end(),
                                     [](const TTagRow& row) { return row.Caption == "Duration"; });
  ASSERT_NE(duration, wmaRows.end());
  // The one-second tone must read as a time starting "00:00:0"; a raw count would be a long digit
  // string.
  EXPECT_EQ(duration->Value.English().rfind("00:00:0", 0), 0u) << duration->Value;
  EXPECT_FALSE(wmaDisplay.Cover.Found);
}

TEST(TagDisplayTest, MissingOrForeignFileShowsEveryMissingTagRow) {
  test::TTempDir dir;
  // A path that does not exist still yields all seven pages, each with its notice.
  const TTagDisplay missing = ReadTagDisplay(dir / "no such file.mp3");
  ExpectOnlyPresent(missing.Pages, {});
  EXPECT_FALSE(missing.Cover.Found);

  // An .mp3 name holding plain text finds no tag and no picture.
  const TByteFile text("notes.mp3", TBytes().Text("just some text, no tags at all"));
  ExpectOnlyPresent(ReadTagPages(text.Path()), {});
  EXPECT_FALSE(FindCoverPicture(text.Path()).Found);
}

TEST(TagDisplayTest, ApePictureWinsOverTheID3v2One) {
  const TByteFile file(
      "both.mp3", TBytes()
                      .Raw(ID3v2({{"TIT2", TBytes().Byte(0).Text("Song")},
                                  {"APIC", Apic("image/jpeg", "ID3 picture", kJpeg)}}))
                      .Raw(kMpegFrames)
                      .Raw(APEv2({{"Title", TBytes().Text("Ape song")},
                                  {"Notes", TBytes().Text("abc"), true},
                                  {"Cover Art (Front)", TBytes().Text("ape.png").Byte(0).Raw(kPng), true}})));
  const TTagDisplay display = ReadTagDisplay(file.Path());
  ExpectOnlyPresent(display.Pages, {TTagKind::ID3v2, TTagKind::APEv2});
  // Binary items show their sizes: 3 bytes for "abc" and 18 for the cover.
  EXPECT_EQ(PageOf(display.Pages, TTagKind::APEv2).Rows,
            (TRows{Row("Title", "Ape song"), Row("Notes", "BINARY 3 Byte"),
                   Row("Cover Art (Front)", "BINARY 18 Byte")}));
  const TCoverPicture& cover = display.Cover;
  ASSERT_TRUE(cover.Found);
  // The APE picture is taken even though the ID3v2 tag also holds a picture.
  EXPECT_EQ(cover.Source, TTagKind::APEv2);
  EXPECT_EQ(cover.Format, TCoverPictureFormat::PNG);
  EXPECT_EQ(cover.Bytes, kPng.Get());
  // The APE hint uses the stored file name as its description.
  EXPECT_EQ(CoverHintText(cover, 3, 2), "ape.png\nimage/png - 3x2 - 10 Byte");
}

TEST(TagDisplayTest, ID3v2PictureWithoutDecoderStillReplacesThePlaceholder) {
  const TByteFile file(
      "webp.mp3",
      TBytes()
          .Raw(ID3v2({{"APIC", Apic("IMAGE/WebP", "w", kJpeg)}, {"APIC", Apic("image/png", "second", kPng)}}))
          .Raw(kMpegFrames));
  const TCoverPicture cover = FindCoverPicture(file.Path());
  ASSERT_TRUE(cover.Found);
  EXPECT_EQ(cover.Format, TCoverPictureFormat::Unknown);
  // The MIME type is lowered in case, and the hint shows 0x0 with the 8 stored bytes.
  EXPECT_EQ(cover.MimeType, "image/webp");
  EXPECT_EQ(CoverHintText(cover, 0, 0), "w\nimage/webp - 0x0 - 8 Byte");
}

TEST(TagDisplayTest, FlacPagesAndPictures) {
  const TBytes comments =
      test::FlacBlock(4, test::VorbisCommentBody("vendor", {"TITLE=Song", "ARTIST=Band"}));
  const TByteFile tagged(
      "tagged.flac",
      test::NativeFlac({comments, test::FlacBlock(6, test::PictureBody("Image/PNG", "Front", kPng), true)}));
  const TTagDisplay display = ReadTagDisplay(tagged.Path());
  ExpectOnlyPresent(display.Pages, {TTagKind::Flac});
  EXPECT_EQ(PageOf(display.Pages, TTagKind::Flac).Rows, (TRows{Row("TITLE", "Song"), Row("ARTIST", "Band")}));
  // A FLAC picture's hint is its description alone.
  ASSERT_TRUE(display.Cover.Found);
  EXPECT_EQ(display.Cover.Source, TTagKind::Flac);
  EXPECT_EQ(display.Cover.Format, TCoverPictureFormat::PNG);
  EXPECT_EQ(display.Cover.Bytes, kPng.Get());
  EXPECT_EQ(CoverHintText(display.Cover, 16, 16), "Front");

  // A valid stream without comments shows the same row as a stream that is
  // not valid (no sample count), but only the first counts as a FLAC tag.
  const TByteFile bare("bare.flac", test::NativeFlac({}));
  const std::vector<TTagPage> barePages = ReadTagPages(bare.Path());
  ExpectOnlyPresent(barePages, {TTagKind::Flac});
  EXPECT_EQ(PageOf(barePages, TTagKind::Flac).Rows, TRows{Notice("No Flac tag vorbis comments found.")});
  // With a sample count of 0 the stream is not taken as FLAC, so its comments give no page and no
  // picture.
  const TByteFile invalid("invalid.flac", test::NativeFlac({comments}, 0));
  ExpectOnlyPresent(ReadTagPages(invalid.Path()), {});
  EXPECT_FALSE(FindCoverPicture(invalid.Path()).Found);

  // A picture no decoder reads is passed over, hint and all.
  const TByteFile webp(
      "webp.flac", test::NativeFlac({test::FlacBlock(6, test::PictureBody("image/webp", "W", kPng), true)}));
  EXPECT_FALSE(FindCoverPicture(webp.Path()).Found);
}

// Tags of thousands of tiny items: each reader keeps at most kMaxTagItems of
// them and counts the rest, and a page lists a thousand rows and then how
// many more there are.
TEST(TagDisplayTest, TagsOfCountlessItemsKeepABoundedNumberAndSayHowManyMore) {
  const auto tone = [](const std::string& name, std::vector<std::string> codec) {
    std::vector<std::string> args = {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=1"};
    args.insert(args.end(), codec.begin(), codec.end());
    return test::ReadFile(test::EncodeFixture(name, args));
  };
  // Seven items past the limit, so every reader must leave at least 7 out.
  constexpr int kItems = static_cast<int>(kMaxTagItems) + 7;
  struct TCase {
    std::string Name;
    std::string Bytes;
    TTagKind Kind;
    // Returns the items the reader kept and the count it left out.
    std::function<std::pair<int64_t, int64_t>(const TTagSet&)> Kept;  // items kept, items left out
    std::function<TRows(const TTagSet&)> Fill;
  };
  const std::vector<TCase> cases = {
      {"m4a with empty title items",
       test::Mp4WithEmptyItems(tone("tone1_titled.m4a", {"-c:a", "aac", "-metadata", "title=x"}), kItems),
       TTagKind::MP4,
       [](const TTagSet& t) {
         return std::pair{static_cast<int64_t>(t.MP4.Atoms.size()), t.MP4.ItemsLeftOut};
       },
       [](const TTagSet& t) { return FillMP4TagList(t.MP4); }},
      {"flac with comments", test::FlacWithComments(tone("tone1.flac", {"-c:a", "flac"}), kItems),
       TTagKind::Flac,
       [](const TTagSet& t) {
         return std::pair{static_cast<int64_t>(t.Flac.Tags.size()), t.Flac.ItemsLeftOut};
       },
       [](const TTagSet& t) { return FillFlacTagList(t.Flac); }},
      {"ogg with comments", test::OggVorbisWithComments(tone("tone1.ogg", {"-c:a", "libvorbis"}), kItems),
       TTagKind::Ogg,
       [](const TTagSet& t) {
         return std::pair{static_cast<int64_t>(t.Ogg.Frames.size()), t.Ogg.ItemsLeftOut};
       },
       [](const TTagSet& t) { return FillOggTagList(t.Ogg); }},
      {"mp3 with TXXX frames",
       test::ManyUserTextFramesTag(kItems) + tone("tone1.mp3", {"-c:a", "libmp3lame"}), TTagKind::ID3v2,
       [](const TTagSet& t) {
         return std::pair{static_cast<int64_t>(t.ID3v2.Frames.size()), t.ID3v2.ItemsLeftOut};
       },
       [](const TTagSet& t) { return FillID3v2TagList(t.ID3v2); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const test::TTempDir dir;
    // The extension is the case name's first word; for example, "flac with comments" writes
    // "many.flac".
    const auto path = dir / ("many." + c.Name.substr(0, c.Name.find(' ')));
    test::WriteFile(path, c.Bytes);
    const auto tags = LoadTagSet(path);
    ASSERT_NE(tags, nullptr);
    const auto [kept, leftOut] = c.Kept(*tags);
    EXPECT_EQ(kept, kMaxTagItems);
    EXPECT_GE(leftOut, 7);
    const std::vector<TTagPage> pages = ReadTagPages(path);
    const TTagPage& page = PageOf(pages, c.Kind);
    // A thousand data rows plus one notice.
    ASSERT_EQ(page.Rows.size(), 1001u);
    // The notice counts the filler's rows beyond 1000 plus the items the reader left out. For
    // example, 1200 filled rows and 7 left out make "... 207 more items".
    const int64_t more = static_cast<int64_t>(c.Fill(*tags).size()) - 1000 + leftOut;
    EXPECT_EQ(page.Rows.back(), Notice("... " + std::to_string(more) + " more items"));
  }
}

TEST(TagDisplayTest, OggPagesAndPictures) {
  // The picture comment holds a FLAC picture body in base64.
  const std::string picture = "METADATA_BLOCK_PICTURE=" +
                              test::EncodeBase64(test::PictureBody("image/jpeg", "Ogg front", kJpeg).Get());
  const TByteFile tagged("tagged.opus", OggOpus({"title=Song", "ARTIST=Band", picture}));
  const TTagDisplay display = ReadTagDisplay(tagged.Path());
  ExpectOnlyPresent(display.Pages, {TTagKind::Ogg});
  const TRows& rows = PageOf(display.Pages, TTagKind::Ogg).Rows;
  ASSERT_EQ(rows.size(), 3u);
  // Comment keys show upper-cased: "title" becomes "TITLE". The picture comment keeps a row of its
  // own.
  EXPECT_EQ(rows[0], Row("TITLE", "Song"));
  EXPECT_EQ(rows[1], Row("ARTIST", "Band"));
  EXPECT_EQ(rows[2].Caption, "METADATA_BLOCK_PICTURE");
  ASSERT_TRUE(display.Cover.Found);
  EXPECT_EQ(display.Cover.Source, TTagKind::Ogg);
  EXPECT_EQ(display.Cover.Format, TCoverPictureFormat::JPEG);
  EXPECT_EQ(display.Cover.Bytes, kJpeg.Get());
  EXPECT_EQ(CoverHintText(display.Cover, 1, 1), "Ogg front\nimage/jpeg - 1x1 - 8 Byte");

  // Loaded without comments, and a damaged first picture with a good second one.
  const TByteFile empty("empty.opus", OggOpus({}));
  const std::vector<TTagPage> emptyPages = ReadTagPages(empty.Path());
  ExpectOnlyPresent(emptyPages, {TTagKind::Ogg});
  // A tag loaded without comments is present but shows the Vorbis-comments notice, not the
  // missing-tag one.
  EXPECT_EQ(PageOf(emptyPages, TTagKind::Ogg).Rows, TRows{Notice("No Ogg tag vorbis comments found.")});
  const TByteFile damaged("damaged.opus", OggOpus({"METADATA_BLOCK_PICTURE=AAAA", picture}));
  // A damaged first picture gives no cover, even with a good picture after it.
  EXPECT_FALSE(FindCoverPicture(damaged.Path()).Found);
}

TEST(TagRowsTest, ApeItemOfUnknownFormatKeepsAnEmptyRow) {
  TAPEv2Tag tag;
  auto frame = std::make_unique<TAPEv2Frame>(&tag, 0);
  frame->Name = "Odd";
  frame->Format = ffUnknown;
  tag.Frames.push_back(std::move(frame));
  // An item of unknown format still yields one row, a default one; an empty tag yields none.
  EXPECT_EQ(FillAPEv2TagList(tag), TRows{TTagRow{}});
  EXPECT_TRUE(FillAPEv2TagList(TAPEv2Tag()).empty());
}

// A "WM/Picture" value: picture type at 8, data length at 17, then from 29 the
// MIME type and the description (UTF-16LE, each ended by a zero character) and the data.
TBytes WmaPicture(std::u16string_view mime, std::u16string_view description, const TBytes& data) {
  // The zeros put the type byte at 8, the length at 17 and the MIME type at 29.
  return TBytes()
      .Zeros(8)
      .Byte(3)
      .Zeros(8)
      .LE32(static_cast<uint32_t>(data.Size()))
      .Zeros(8)
      .Utf16(mime)
      .Utf16(description)
      .Raw(data);
}

void AddWmaFrame(TWMATag& tag, std::string name, const TBytes& value) {
  // The frame's index is the count before the push; the binary value is read through a memory
  // stream over the bytes.
  auto frame = std::make_unique<TWMATagFrame>(&tag, tag.Count());
  frame->Name = std::move(name);
  frame->Format = WMT_TYPE_BINARY;
  frame->Stream = TMemoryStream(value.Get());
  tag.Frames.push_back(std::move(frame));
}

TEST(CoverPictureLoaderTest, WmaPictureChoice) {
  TWMATag tag;
  // The lower-case "wm/picture" frame is not counted, so index 1 is the "WM/Picture" JPEG.
  AddWmaFrame(tag, "wm/picture", WmaPicture(u"image/png", u"lower-case name", kPng));
  AddWmaFrame(tag, "WM/Picture", WmaPicture(u"image/jpg", u"Front", kJpeg));
  TCoverPicture cover;
  ASSERT_TRUE(LoadWMATagPicture(tag, 1, cover));
  EXPECT_EQ(cover.Source, TTagKind::WMA);
  EXPECT_EQ(cover.Format, TCoverPictureFormat::JPEG);
  EXPECT_EQ(cover.Bytes, kJpeg.Get());
  // The hint names the decoder's MIME type, not the file's spelling.
  EXPECT_EQ(CoverHintText(cover, 2, 2), "Front\nimage/jpeg - 2x2 - 8 Byte");
  // Only one frame has the exact name, so index 2 finds nothing.
  EXPECT_FALSE(LoadWMATagPicture(tag, 2, cover));

  // When the chosen picture cannot be read, a later one is not tried.
  TWMATag damaged;
  AddWmaFrame(damaged, "WM/Picture", TBytes().Zeros(10));
  AddWmaFrame(damaged, "WM/Picture", WmaPicture(u"image/png", u"good", kPng));
  TCoverPicture untouched;
  // Index 1 is the damaged frame: it fails and leaves the cover untouched. Asking for index 2
  // directly reads the good frame.
  EXPECT_FALSE(LoadWMATagPicture(damaged, 1, untouched));
  EXPECT_FALSE(untouched.Found);
  EXPECT_TRUE(LoadWMATagPicture(damaged, 2, untouched));
}

TEST(CoverPictureLoaderTest, Mp4PictureByItsFirstTwoBytes) {
  struct TCase {
    std::vector<uint8_t> Bytes;
    TCoverPictureFormat Format;  // Unknown: not chosen
  };
  // Starts like a PNG but is one byte over kMaxCoverPictureBytes, so it must be rejected.
  std::vector<uint8_t> oversized(kMaxCoverPictureBytes + 1, 0);
  oversized[0] = 0x89;
  oversized[1] = 0x50;
  const std::vector<TCase> cases = {{{0xFF, 0xD8, 1}, TCoverPictureFormat::JPEG},
                                    {{0x89, 0x50, 1}, TCoverPictureFormat::PNG},
                                    {{'G', 'I', 'F', '8'}, TCoverPictureFormat::GIF},
                                    {{'B', 'M', 0}, TCoverPictureFormat::BMP},
                                    {{'R', 'I', 'F', 'F'}, TCoverPictureFormat::Unknown},
                                    {{0xFF}, TCoverPictureFormat::Unknown},
                                    {oversized, TCoverPictureFormat::Unknown}};
  for (const auto& c : cases) {
    TMP4Tag tag;
    auto atom = std::make_unique<TMP4Atom>(&tag, 0);
    atom->ID = AtomName("covr");
    auto data = std::make_unique<TMP4AtomData>(atom.get(), 0);
    // Data type 13 makes no difference: the first bytes decide the format.
    data->DataType = 13;  // says JPEG whatever the bytes are
    data->Data = TMemoryStream(c.Bytes);
    atom->Datas.push_back(std::move(data));
    tag.Atoms.push_back(std::move(atom));
    TCoverPicture cover;
    // Loading succeeds only for a recognised signature within the size limit, and the format is
    // left Unknown otherwise.
    EXPECT_EQ(LoadMP4TagPicture(tag, 1, cover), c.Format != TCoverPictureFormat::Unknown) << c.Bytes.size();
    EXPECT_EQ(cover.Format, c.Format);
    // The tag holds one "covr" atom, so index 2 finds nothing.
    EXPECT_FALSE(LoadMP4TagPicture(tag, 2, cover));
  }
}

TEST(TagDisplayTest, M4aTrackAndDiscNumbersAsAPersonReadsThem) {
  const auto m4a =
      Encode("tagpages-numbers.m4a", {"-c:a", "aac", "-metadata", "track=5/12", "-metadata", "disc=1"});
  ASSERT_FALSE(m4a.empty());
  const TTagDisplay display = ReadTagDisplay(m4a);
  const TRows& rows = PageOf(display.Pages, TTagKind::MP4).Rows;
  // ffmpeg's "5/12" and "1" come back as written, not as raw bytes.
  EXPECT_NE(std::find(rows.begin(), rows.end(), Row("trkn", "5/12")), rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(), Row("disk", "1")), rows.end());
}

TEST(TagListFillerTest, Mp4TrackAndDiscNumbersReadAsNumbers) {
  struct TCase {
    const char* Item;
    std::vector<uint8_t> Bytes;
    uint32_t DataType;
    const char* Shown;
  };
  // Bytes 2-3 hold the number and bytes 4-5 the total; a zero total is left out. With type 21,
  // 0xFFFF reads as unsigned 65535.
  const std::vector<TCase> cases = {
      {"trkn", {0, 0, 0, 5, 0, 12, 0, 0}, 0, "5/12"},
      {"trkn", {0, 0, 0, 5, 0, 0, 0, 0}, 0, "5"},
      {"disk", {0, 0, 0, 1, 0, 2}, 0, "1/2"},
      {"disk", {0, 0, 0, 1, 0, 0}, 0, "1"},
      {"trkn", {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}, 21, "65535/65535"},
      // Too short for a number pair: the item's own text.
      {"trkn", {0, 7}, 0, "7"},
      // Other integer items keep their value.
      {"tmpo", {0, 0, 0, 5, 0, 12, 0, 0}, 0, "21475622912"},
  };
  for (const TCase& c : cases) {
    TMP4Tag tag;
    auto atom = std::make_unique<TMP4Atom>(&tag, 0);
    atom->ID = AtomName(c.Item);
    auto data = std::make_unique<TMP4AtomData>(atom.get(), 0);
    data->DataType = c.DataType;
    data->Data = TMemoryStream(c.Bytes);
    atom->Datas.push_back(std::move(data));
    tag.Atoms.push_back(std::move(atom));
    EXPECT_EQ(FillMP4TagList(tag), TRows{Row(c.Item, c.Shown)}) << c.Item << " " << c.Shown;
  }
}

}  // namespace
}  // namespace sonalyne
