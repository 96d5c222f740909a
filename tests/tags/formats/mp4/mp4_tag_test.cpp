/*
 * Builds small MP4 files in memory from nested atoms and checks what TMP4Tag reads back from them.
 * It covers ilst items with their data, freeform and cover atoms, the meta version and flags, and
 * play time, bit rate and audio and video attributes from mvhd, tkhd, stsd and the mdat header.
 * Helpers build from the inside out, and each Atom prefixes its body with a big-endian size that
 * counts the 8-byte header. Load wraps the bytes in a TMemoryStream for LoadFromStream. A
 * parameterised suite loads damaged layouts and compares the result code and the text of each item
 * kept.
 */
#include "tags/formats/mp4/mp4_tag.h"

#include <gtest/gtest.h>

#include "byte_builder.h"
#include "platform/io/memory_stream.h"

namespace sonalyne {
namespace {

using test::TBytes;

// The size counts the body plus 8 bytes of size and type, so an empty body gives 8.
TBytes Atom(std::string_view type, const TBytes& body) {
  TBytes atom;
  atom.BE32(static_cast<uint32_t>(8 + body.Size())).Text(type).Raw(body);
  return atom;
}
TBytes Atoms(std::initializer_list<TBytes> atoms) {
  TBytes all;
  for (const auto& atom : atoms)
    all.Raw(atom);
  return all;
}
// A data atom is a 32-bit type and four zero bytes before the value, so it takes 16 bytes plus the
// value. Type 1 marks text here, 0 the trkn and gnre numbers and 13 the cover.
TBytes Data(uint32_t type, const TBytes& value) {
  return Atom("data", TBytes().BE32(type).BE32(0).Raw(value));
}
TBytes TextItem(std::string_view type, std::string_view text) {
  return Atom(type, Data(1, TBytes().Text(text)));
}

// moov follows these 20 bytes directly, so AtommoovPosition should equal kFtyp.Size().
const TBytes kFtyp = Atom("ftyp", TBytes().Text("M4A ").BE32(0).Text("isom"));

// Version 1 has a version byte, three flag bytes, then 16 bytes of 64-bit creation and
// modification times, so timescale 1000 and duration 180000 give 180000 / 1000 = 180 s.
TBytes Mvhd() {
  return Atom("mvhd", TBytes().Byte(1).Zeros(3).Zeros(16).BE32(1000).BE64(180000).Zeros(80));
}

// The entry has six reserved bytes, data reference index 1, eight zero bytes, the channel count
// and a 16-bit sample size. The 32-bit rate follows two zero bytes for mp4a, or 40 zero bytes for
// alac.
TBytes AudioEntry(std::string_view type, uint32_t rate, uint16_t channels = 2) {
  TBytes body;
  body.Zeros(6).BE16(1).Zeros(8).BE16(channels).BE16(16);
  if (type == "alac")
    body.Zeros(40).BE32(rate).Zeros(8);
  else
    body.Zeros(2).BE32(rate).Zeros(2);
  return Atom(type, body);
}

// tkhd holds width and height after 76 zero bytes, each as a 16-bit integer part and two zero
// fraction bytes. The stsd entry count is written as given and need not match the entries.
TBytes Track(const TBytes& stsdEntries, uint32_t entryCount, uint16_t width = 0, uint16_t height = 0) {
  const TBytes tkhd = Atom("tkhd", TBytes().Zeros(76).BE16(width).Zeros(2).BE16(height).Zeros(2));
  const TBytes stsd = Atom("stsd", TBytes().BE32(0).BE32(entryCount).Raw(stsdEntries));
  return Atom("trak", Atoms({tkhd, Atom("mdia", Atom("minf", Atom("stbl", stsd)))}));
}

// meta carries version 0 and flags 1, which are read back as Version and Flags. extra is appended
// after meta inside udta, which is where the Xtra atom goes.
TBytes Udta(const TBytes& items, const TBytes& extra = {}) {
  const TBytes hdlr = Atom("hdlr", TBytes().Zeros(8).Text("mdirappl").Zeros(9));
  const TBytes meta =
      Atom("meta", TBytes().Byte(0).Byte(0).Byte(0).Byte(1).Raw(hdlr).Raw(Atom("ilst", items)));
  return Atom("udta", TBytes().Raw(meta).Raw(extra));
}

// Only the mdat header is present: it declares mdatSize with 16 bytes behind it. The default over
// 180 s gives 2880000 x 8 / 180 / 1000 = 128 kbps.
TBytes Mp4File(const TBytes& moovChildren, uint32_t mdatSize = 2880000) {
  TBytes file = Atoms({kFtyp, Atom("moov", moovChildren)});
  file.BE32(mdatSize).Text("mdat").Zeros(16);
  return file;
}

int Load(TMP4Tag& tag, const TBytes& bytes) {
  TMemoryStream stream(bytes.Get());
  return tag.LoadFromStream(stream);
}

TEST(MP4TagTest, ReadsItemsAndAudioAttributes) {
  const TBytes freeform =
      Atom("----", Atoms({Atom("mean", TBytes().Zeros(4).Text("com.apple.iTunes")),
                          Atom("name", TBytes().Zeros(4).Text("MOOD")), Data(1, TBytes().Text("calm"))}));
  const TBytes items = Atoms({TextItem("\xA9nam", "First"),
                              TextItem("\xA9"
                                       "ART",
                                       "Ärtist"),
                              Atom("trkn", Data(0, TBytes{0, 0, 0, 5, 0, 12, 0, 0})),
                              Atom("gnre", Data(0, TBytes{0, 18})), TextItem("\xA9nam", "Second"), freeform,
                              Atom("covr", Data(13, TBytes{0xFF, 0xD8, 0xFF, 0xE0}))});
  const TBytes file =
      Mp4File(Atoms({Mvhd(), Track(AudioEntry("mp4a", 0x7700), 1), Track({}, 0, 640, 480), Udta(items)}));
  TMP4Tag tag;
  ASSERT_EQ(Load(tag, file), TMP4Tag::kLoadOk);
  EXPECT_TRUE(tag.Loaded());
  ASSERT_EQ(tag.Count(), 7);
  // The type byte 0xA9 is matched by the UTF-8 "©", and the match is case-sensitive, so "©art"
  // finds nothing.
  EXPECT_EQ(tag.GetText("©ART"), "Ärtist");
  EXPECT_EQ(tag.FindAtom("©art"), nullptr);
  EXPECT_EQ(tag.GetText("©nam"), "First");
  // GetText takes the first ©nam; the second stays at index 4.
  EXPECT_EQ(tag.Atoms[4]->GetAsText(), "Second");
  // The eight trkn bytes are read as one big-endian number: 5 x 2^32 + 12 x 2^16 = 21475622912.
  EXPECT_EQ(tag.GetText("trkn"), "21475622912");
  EXPECT_EQ(tag.GetText("gnre"), "18");
  EXPECT_EQ(tag.FindAtom("----")->mean.GetAsText(), "com.apple.iTunes");
  EXPECT_EQ(tag.FindAtom("----")->name.GetAsText(), "MOOD");
  EXPECT_EQ(tag.GetText("----"), "calm");
  const TMP4Atom* cover = tag.FindAtom("covr");
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->Datas[0]->DataType, 13u);
  EXPECT_EQ(cover->Datas[0]->Data.Bytes(), (std::vector<uint8_t>{0xFF, 0xD8, 0xFF, 0xE0}));
  // Four bytes read as a number for any type; only integer types read the bytes.
  EXPECT_EQ(cover->GetAsText(), "0");
  EXPECT_EQ(tag.Version, 0);
  EXPECT_EQ(tag.Flags, 1u);

  EXPECT_DOUBLE_EQ(tag.Playtime(), 180.0);
  EXPECT_EQ(tag.mdatAtomSize(), 2880000);
  EXPECT_EQ(tag.BitRate(), 128);
  EXPECT_EQ(tag.AudioFormat(), mp4afAAC);
  EXPECT_EQ(tag.AudioChannelCount(), 2);
  EXPECT_EQ(tag.AudioResolution(), 16);
  EXPECT_EQ(tag.AudioSampleRate(), 96000u);
  EXPECT_EQ(tag.VideoWidth(), 640);
  EXPECT_EQ(tag.VideoHeight(), 480);
  EXPECT_EQ(tag.AtommoovPosition(), static_cast<int64_t>(kFtyp.Size()));

  // Items: 8 each, mean and name bodies + 8, values + 16; plus the ilst header.
  const int64_t expected = (8 + 5 + 16) + (8 + 7 + 16) + (8 + 8 + 16) + (8 + 2 + 16) + (8 + 6 + 16) +
                           (8 + 20 + 8 + 8 + 8 + 4 + 16) + (8 + 4 + 16) + 8;
  EXPECT_EQ(tag.CalculateSize(), expected);
}

// An empty ilst gives kLoadNoItems, yet the ALAC attributes are still read. The second load into
// the same tag, with two stsd entries, leaves format, rate and channels at unknown, 0 and 0.
TEST(MP4TagTest, AlacSampleRateAndTwoSampleEntries) {
  TMP4Tag tag;
  EXPECT_EQ(Load(tag, Mp4File(Atoms({Track(AudioEntry("alac", 48000, 1), 1), Udta({})}))),
            TMP4Tag::kLoadNoItems);
  EXPECT_EQ(tag.AudioFormat(), mp4afALAC);
  EXPECT_EQ(tag.AudioSampleRate(), 48000u);
  EXPECT_EQ(tag.AudioChannelCount(), 1);

  const TBytes two = Atoms({AudioEntry("mp4a", 44100), AudioEntry("mp4a", 44100)});
  ASSERT_EQ(Load(tag, Mp4File(Atoms({Track(two, 2), Udta(TextItem("\xA9nam", "x"))}))), TMP4Tag::kLoadOk);
  EXPECT_EQ(tag.AudioFormat(), mp4afUnknown);
  EXPECT_EQ(tag.AudioSampleRate(), 0u);
  EXPECT_EQ(tag.AudioChannelCount(), 0);
}

// Each entry is a zero 32-bit word, the name length and name, a value count of 1, then a value
// with a 32-bit size of 6 plus its bytes and a 16-bit type.
TEST(MP4TagTest, XtraEntries) {
  TBytes body;
  const auto entry = [&](std::string_view name, uint16_t type, const TBytes& value) {
    body.BE32(0).BE32(static_cast<uint32_t>(name.size())).Text(name).BE32(1);
    body.BE32(static_cast<uint32_t>(6 + value.Size())).BE16(type).Raw(value);
  };
  entry("WM/Publisher", 8, TBytes().Utf16(u"Label"));
  entry("WM/SharedUserRating", 19, TBytes().LE32(99));
  entry("WM/MediaClassPrimaryID", 72,
        TBytes()
            .LE32(0xD1607DBC)
            .LE16(0xE323)
            .LE16(0x4BE2)
            .Raw(TBytes{0x86, 0xA1, 0x48, 0xA4, 0x2A, 0x28, 0x44, 0x1E}));
  entry("Odd", 99, TBytes{1, 2, 3});
  TMP4Tag tag;
  ASSERT_EQ(Load(tag, Mp4File(Udta(TextItem("\xA9nam", "x"), Atom("Xtra", body)))), TMP4Tag::kLoadOk);
  ASSERT_EQ(tag.Xtras.size(), 4u);
  EXPECT_EQ(tag.Xtras[0]->Name, "WM/Publisher");
  EXPECT_EQ(tag.Xtras[0]->GetAsText(), "Label");
  EXPECT_EQ(tag.Xtras[1]->GetAsText(), "99");
  EXPECT_EQ(tag.Xtras[2]->GetAsText(), "{D1607DBC-E323-4BE2-86A1-48A42A28441E}");
  EXPECT_EQ(tag.Xtras[3]->GetAsText(), "3 bytes");
}

struct TMP4DamageCase {
  const char* Name;
  TBytes File;
  int Result;
  std::vector<std::string> Titles;  // GetAsText of every item
};

class MP4DamageTest : public testing::TestWithParam<TMP4DamageCase> {};

TEST_P(MP4DamageTest, KeepsWhatWasRead) {
  const auto& c = GetParam();
  TMP4Tag tag;
  EXPECT_EQ(Load(tag, c.File), c.Result);
  std::vector<std::string> titles;
  for (const auto& atom : tag.Atoms)
    titles.push_back(atom->GetAsText());
  EXPECT_EQ(titles, c.Titles);
}

// An item whose second child declares a size below its header.
TBytes ItemWithTinyChild() {
  // Size 3 is under the 8-byte header, so this item's children end there: "kept" is read and
  // "lost" is not.
  const TBytes body =
      Atoms({Data(1, TBytes().Text("kept")), TBytes().BE32(3).Text("free"), Data(1, TBytes().Text("lost"))});
  return Atom("\xA9nam", body);
}

TBytes IlstPastEnd() {
  // meta has four zero bytes and no hdlr. Its only child is a 24-byte ilst: an 8-byte header
  // around an empty 16-byte data atom.
  TBytes file =
      Atoms({kFtyp, Atom("moov", Atom("udta", Atom("meta", TBytes().Zeros(4).Raw(TextItem("ilst", "")))))});
  // ilst (the last 24 bytes) claims far more than the file holds.
  std::vector<uint8_t> bytes = file.Get();
  // Setting the second size byte makes the declared size 0x007F0018, which is 8323096 bytes.
  bytes[bytes.size() - 24 + 1] = 0x7F;
  return TBytes().Raw(bytes);
}

// Expected codes are 9 for a lone 8-byte moov, 1 for an empty ilst, 0 when damage inside ilst is
// skipped, and 5 otherwise. A data atom claiming 500 bytes empties its item's text.
INSTANTIATE_TEST_SUITE_P(
    Cases, MP4DamageTest,
    testing::Values(
        TMP4DamageCase{"NotMP4", TBytes().BE32(8).Text("moov"), 9, {}},
        TMP4DamageCase{"NoItems", Mp4File(Udta({})), 1, {}},
        TMP4DamageCase{"IlstPastEnd", IlstPastEnd(), 5, {}},
        // A child smaller than its header ends its item; the next item is read.
        TMP4DamageCase{"ChildBelowHeader",
                       Mp4File(Udta(Atoms({ItemWithTinyChild(), TextItem("\xA9"
                                                                         "ART",
                                                                         "next")}))),
                       0,
                       {"kept", "next"}},
        TMP4DamageCase{"DataPastItem",
                       Mp4File(Udta(Atoms({Atom("\xA9nam", TBytes().BE32(500).Text("data").Zeros(8)),
                                           TextItem("\xA9"
                                                    "ART",
                                                    "next")}))),
                       0,
                       {"", "next"}},
        // An item smaller than its own header ends the list.
        TMP4DamageCase{"ItemBelowHeader",
                       Mp4File(Udta(Atoms({TextItem("\xA9nam", "a"),
                                           TBytes().BE32(4).Text("\xA9"
                                                                 "ART"),
                                           TextItem("\xA9"
                                                    "alb",
                                                    "b")}))),
                       0,
                       {"a"}},
        TMP4DamageCase{
            "XtraNameLengthPastBody",
            Mp4File(Udta(TextItem("\xA9nam", "a"), Atom("Xtra", TBytes().BE32(0).BE32(1000).Text("x")))),
            5,
            {"a"}},
        // Unchecked walks (mdat, audio attributes) must not loop on a zero-sized atom.
        TMP4DamageCase{"ZeroSizedTopLevelAtom", Atoms({kFtyp, TBytes().BE32(0).Text("free")}), 5, {}}),
    [](const auto& p) { return std::string(p.param.Name); });

}  // namespace
}  // namespace sonalyne
