/*
 * Tests the ID3v2 tag reader end to end: header parsing and version checks, the frame walk and how
 * it stops, and extended headers. It also covers frame flags and the extra bytes they add,
 * conversion of version 2.2 frames, unsynchronisation, and zlib decompression under per-frame,
 * per-tag and per-file budgets. Chapter frames with embedded frames and their depth limit are
 * checked, along with the memory and file entry points. Tags are assembled byte by byte with
 * helpers such as ID3v2Tag, ID3v2Frame and Synchsafe, then inspected through the getters and the
 * Frames list. Several cases claim sizes far beyond the bytes present, to check that only what
 * exists is read.
 */
#include "tags/id3/id3v2_tag.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>

#include "id3v2_test_load.h"
#include "support/temp_dir.h"
#include "tags/id3/id3v2_chapter_frames.h"

namespace sonalyne {
namespace {

using namespace test;

TBytes Latin1Text(std::string_view text) {
  return Concat({{0}, Bytes(text)});
}

// Frame IDs are four bytes, so a three-character ID comes back with its trailing zero byte.
std::string FrameIDText(const TID3v2Frame& frame) {
  return std::string(frame.ID.begin(), frame.ID.end());
}

TBytes Compress(const TBytes& plain) {
  // compressBound gives the largest output zlib can need; the buffer is cut to the real size
  // afterwards.
  uLongf size = compressBound(static_cast<uLong>(plain.size()));
  TBytes out(size);
  EXPECT_EQ(compress(out.data(), &size, plain.data(), static_cast<uLong>(plain.size())), Z_OK);
  out.resize(size);
  return out;
}

// A zlib stream of count zero bytes, made without holding them all.
TBytes CompressZeros(size_t count) {
  // Feeds the same 1 MiB buffer of zeros again and again until count is used up, so even counts
  // beyond the decompression limits cost only the compressed output in memory.
  z_stream stream{};
  EXPECT_EQ(deflateInit(&stream, Z_BEST_SPEED), Z_OK);
  const TBytes zeros(1 << 20, 0);
  TBytes out;
  uint8_t buffer[1 << 16];
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    if (stream.avail_in == 0 && count > 0) {
      const size_t piece = std::min(count, zeros.size());
      stream.next_in = const_cast<Bytef*>(zeros.data());
      stream.avail_in = static_cast<uInt>(piece);
      count -= piece;
    }
    stream.next_out = buffer;
    stream.avail_out = sizeof(buffer);
    // Z_FINISH is passed once all input has been handed over; the loop then drains output until
    // deflate reports Z_STREAM_END, appending what each pass put into the 64 KiB buffer.
    status = deflate(&stream, count == 0 ? Z_FINISH : Z_NO_FLUSH);
    out.insert(out.end(), buffer, buffer + sizeof(buffer) - stream.avail_out);
  }
  deflateEnd(&stream);
  return out;
}

TEST(ID3v2TagTest, HeaderSizeAndPosition) {
  // 4,086 body bytes: one frame and padding.
  const TBytes frame = ID3v2Frame(3, "TIT2", Latin1Text("Title"));
  // Size 4096 is the 10-byte header plus 4086 body bytes; the fourth ID3v2Tag argument is the
  // padding that fills the body up.
  auto loaded = LoadID3v2(ID3v2Tag(3, frame, 0, 4086 - frame.size()));
  ASSERT_EQ(loaded.Result, kID3v2Ok);
  const TID3v2Tag& tag = *loaded.Tag;
  EXPECT_TRUE(tag.Loaded);
  EXPECT_EQ(tag.Size, 4096u);
  EXPECT_EQ(tag.Position(), 0);
  EXPECT_EQ(tag.MajorVersion, 3);
  EXPECT_EQ(tag.GetFrameCount(), 1);
  EXPECT_EQ(tag.GetUnicodeText("TIT2"), "Title");
  EXPECT_FALSE(tag.Error());
}

TEST(ID3v2TagTest, VersionsAndMissingTags) {
  struct TCase {
    std::string Name;
    TBytes Bytes;
    TID3v2Settings Settings;
    int32_t Result;
    bool Loaded;
    int64_t Position;
  };
  const TBytes frame = ID3v2Frame(3, "TIT2", Latin1Text("x"));
  TBytes version5 = ID3v2Tag(3, frame);
  // Byte 3 of the header is the major version; 5 and 1 are refused as unsupported and nothing
  // loads.
  version5[3] = 5;
  TBytes version1 = ID3v2Tag(3, frame);
  version1[3] = 1;
  const TBytes junkFirst = Concat({Zeros(100, 'j'), ID3v2Tag(3, frame)});
  // Without a BeginningSearchLength only a tag at offset 0 is found. A length of 200 finds the tag
  // after 100 junk bytes and reports position 100, while 100 does not reach it.
  const std::vector<TCase> cases = {
      {"version 2.2", ID3v2Tag(2, ID3v2Frame(2, "TT2", Latin1Text("x"))), {}, kID3v2Ok, true, 0},
      {"version 2.3", ID3v2Tag(3, frame), {}, kID3v2Ok, true, 0},
      {"version 2.4", ID3v2Tag(4, ID3v2Frame(4, "TIT2", Latin1Text("x"))), {}, kID3v2Ok, true, 0},
      {"version 5", version5, {}, kID3v2UnsupportedVersion, false, 0},
      {"version 1", version1, {}, kID3v2UnsupportedVersion, false, 0},
      {"no tag", Zeros(50, 'x'), {}, kID3v2NoTag, false, 0},
      {"empty stream", {}, {}, kID3v2NoTag, false, 0},
      {"junk before the tag", junkFirst, {}, kID3v2NoTag, false, 0},
      {"junk searched", junkFirst, {.BeginningSearchLength = 200}, kID3v2Ok, true, 100},
      {"junk searched too briefly", junkFirst, {.BeginningSearchLength = 100}, kID3v2NoTag, false, 0},
  };
  for (const auto& c : cases) {
    auto loaded = LoadID3v2(c.Bytes, c.Settings);
    EXPECT_EQ(loaded.Result, c.Result) << c.Name;
    EXPECT_EQ(loaded.Tag->Loaded, c.Loaded) << c.Name;
    EXPECT_EQ(loaded.Tag->Position(), c.Position) << c.Name;
    if (c.Loaded) {
      EXPECT_EQ(loaded.Tag->GetUnicodeText("TIT2"), "x") << c.Name;
    }
  }
}

TEST(ID3v2TagTest, FrameWalkEndsAtPaddingOrAtAnOversizedFrame) {
  const TBytes first = ID3v2Frame(3, "TIT2", Latin1Text("Title"));
  const TBytes afterPadding = ID3v2Frame(3, "TPE1", Latin1Text("hidden"));
  // Zero bytes where a frame ID should be are padding: the walk stops there without an error, so
  // the frame after them is never read.
  auto padded = LoadID3v2(ID3v2Tag(3, Concat({first, Zeros(20), afterPadding})));
  EXPECT_EQ(padded.Tag->GetFrameCount(), 1);
  EXPECT_FALSE(padded.Tag->Error());

  // The second frame claims more than the whole tag.
  TBytes oversized = ID3v2Frame(3, "TPE1", Latin1Text("Artist"));
  const TBytes oversizedSize = BigEndian32(100000);
  // Bytes 4 to 7 of a version 2.3 frame header hold its size; overwriting them makes the claim.
  std::copy(oversizedSize.begin(), oversizedSize.end(), oversized.begin() + 4);
  auto damaged = LoadID3v2(ID3v2Tag(3, Concat({first, oversized, afterPadding})));
  // The tag still loads but Error() is set. The oversized frame is kept with an empty body and the
  // walk ends there, so the frame after it is not read.
  EXPECT_EQ(damaged.Result, kID3v2Ok);
  EXPECT_TRUE(damaged.Tag->Loaded);
  EXPECT_TRUE(damaged.Tag->Error());
  ASSERT_EQ(damaged.Tag->GetFrameCount(), 2);
  EXPECT_EQ(damaged.Tag->GetUnicodeText(0), "Title");
  EXPECT_TRUE(damaged.Tag->Frames[1]->Body().empty());
}

TEST(ID3v2TagTest, SizesLargerThanTheStreamAllocateOnlyWhatIsThere) {
  // A tag and a frame that claim 200 MB inside a few hundred bytes.
  const TBytes body = Latin1Text(std::string(300, 'a'));
  // The frame header claims 200 MiB and the tag header, in synchsafe form, 250 MiB, but only 301
  // body bytes follow.
  const TBytes frame = Concat({Bytes("TIT2"), BigEndian32(200u << 20), BigEndian16(0), body});
  const TBytes tag = Concat({Bytes("ID3"), {3, 0, 0}, Synchsafe(250u << 20), frame});
  auto loaded = LoadID3v2(tag);
  ASSERT_EQ(loaded.Result, kID3v2Ok);
  ASSERT_EQ(loaded.Tag->GetFrameCount(), 1);
  // Size keeps the claimed value while the body holds only the bytes the stream had.
  EXPECT_EQ(loaded.Tag->Frames[0]->Size, 200u << 20);
  EXPECT_EQ(loaded.Tag->Frames[0]->Body().size(), body.size());
}

TEST(ID3v2TagTest, ExtendedHeaders) {
  const TBytes frame3 = ID3v2Frame(3, "TIT2", Latin1Text("Title"));
  const TBytes frame4 = ID3v2Frame(4, "TIT2", Latin1Text("Title"));
  struct TCase {
    std::string Name;
    TBytes Tag;
    bool ExtendedHeader;
    int32_t Frames;
  };
  // Version 2.3 extended header: a size excluding its own four bytes, two flag bytes and a
  // four-byte padding size; flag 0x8000 adds a four-byte CRC, making the size 10.
  const std::vector<TCase> cases = {
      {"2.3 with padding size",
       ID3v2Tag(3, Concat({BigEndian32(6), BigEndian16(0), BigEndian32(0), frame3}), 0x40), true, 1},
      {"2.3 with CRC",
       ID3v2Tag(3,
                Concat({BigEndian32(10), BigEndian16(0x8000), BigEndian32(0), BigEndian32(0x1234), frame3}),
                0x40),
       true, 1},
      {"flag set but frames follow", ID3v2Tag(3, frame3, 0x40), false, 1},
      {"2.3 size below 2", ID3v2Tag(3, Concat({BigEndian32(1), BigEndian16(0), frame3}), 0x40), false, 0},
      {"2.3 size past the tag", ID3v2Tag(3, Concat({Synchsafe(5000), BigEndian16(0), frame3}), 0x40), false,
       0},
      {"2.4 with update, CRC and restrictions",
       ID3v2Tag(4, Concat({Synchsafe(15), {1, 0x70}, {0}, {5, 1, 2, 3, 4, 5}, {1, 0x12}, frame4}), 0x40),
       true, 1},
      {"2.4 size past the tag", ID3v2Tag(4, Concat({Synchsafe(5000), {1, 0}, frame4}), 0x40), false, 0},
  };
  // A flag set over bytes that are really a frame, a size below 2, or a size past the tag all
  // leave ExtendedHeader false; only the first still reads its frame.
  for (const auto& c : cases) {
    auto loaded = LoadID3v2(c.Tag);
    EXPECT_EQ(loaded.Result, kID3v2Ok) << c.Name;
    EXPECT_EQ(loaded.Tag->ExtendedHeader, c.ExtendedHeader) << c.Name;
    EXPECT_EQ(loaded.Tag->GetFrameCount(), c.Frames) << c.Name;
    if (c.Frames == 1) {
      EXPECT_EQ(loaded.Tag->GetUnicodeText("TIT2"), "Title") << c.Name;
    }
  }
  auto crc = LoadID3v2(cases[1].Tag);
  // Data keeps the bytes after the flags: the padding size and then the CRC.
  EXPECT_EQ(crc.Tag->ExtendedHeader3.Size, 10u);
  EXPECT_TRUE(crc.Tag->ExtendedHeader3.CRCPresent);
  EXPECT_EQ(crc.Tag->ExtendedHeader3.Data, Concat({BigEndian32(0), BigEndian32(0x1234)}));
  // Version 2.4 size 15 counts itself: 4 size bytes, a flag-byte count of 1, flag byte 0x70 for
  // update, CRC and restrictions, then each flag's data behind a length byte, 1 + 0, 1 + 5 and 1 +
  // 1, so 4 + 1 + 1 + 1 + 6 + 2 = 15.
  auto v4 = LoadID3v2(cases[5].Tag);
  const TID3v2ExtendedHeader4& header = v4.Tag->ExtendedHeader4;
  EXPECT_TRUE(header.TagIsAnUpdate);
  EXPECT_TRUE(header.CRCPresent);
  EXPECT_TRUE(header.TagRestrictions);
  // ExtendedFlagsData holds the 9 bytes after the flag byte, length bytes included.
  EXPECT_EQ(header.ExtendedFlagsDataSize, 9u);
  EXPECT_EQ(header.ExtendedFlagsData, (TBytes{0, 5, 1, 2, 3, 4, 5, 1, 0x12}));
}

TEST(ID3v2TagTest, FrameFlagsAndTheirExtraHeaderBytes) {
  // Version 2.4: group identifier, encryption method, data length indicator.
  const TBytes body4 = Concat({{0x42}, {0x80}, Synchsafe(300), Bytes("data")});
  // 0x6000 sets both preservation bits, 0x0040 grouping, 0x0004 encryption, 0x0001 data length
  // indicator. Their extra bytes come in that order, group then method then a synchsafe length,
  // and are taken off the body, leaving Size 4 for "data".
  auto v4 = LoadID3v2(ID3v2Tag(4, ID3v2Frame(4, "PRIV", body4, 0x6000 | 0x0040 | 0x0004 | 0x0001)));
  ASSERT_EQ(v4.Tag->GetFrameCount(), 1);
  const TID3v2Frame& f4 = *v4.Tag->Frames[0];
  EXPECT_TRUE(f4.TagAlterPreservation);
  EXPECT_TRUE(f4.FileAlterPreservation);
  EXPECT_FALSE(f4.ReadOnly);
  EXPECT_TRUE(f4.GroupingIdentity);
  EXPECT_TRUE(f4.Encrypted);
  EXPECT_TRUE(f4.DataLengthIndicator);
  EXPECT_EQ(f4.GroupIdentifier, 0x42);
  EXPECT_EQ(f4.EncryptionMethod, 0x80);
  EXPECT_EQ(f4.DataLengthIndicatorValue, 300u);
  EXPECT_EQ(f4.Size, 4u);
  EXPECT_EQ(AsString(f4.Body()), "data");

  // Version 2.3: decompressed size (a plain number), encryption method, group.
  // Kept as stored: the body is no zlib stream and would not inflate.
  const TBytes body3 = Concat({BigEndian32(300), {0x80}, {0x42}, Bytes("data")});
  // Version 2.3 flags: 0x2000 read-only, 0x0080 compression, 0x0040 encryption, 0x0020 grouping.
  // Compression brings a plain four-byte decompressed size, reported as DataLengthIndicatorValue,
  // before the method and group bytes.
  auto v3 = LoadID3v2(ID3v2Tag(3, ID3v2Frame(3, "PRIV", body3, 0x2000 | 0x0080 | 0x0040 | 0x0020)),
                      {.AutoDecompress = false});
  const TID3v2Frame& f3 = *v3.Tag->Frames[0];
  EXPECT_TRUE(f3.ReadOnly);
  EXPECT_TRUE(f3.Compressed);
  EXPECT_TRUE(f3.DataLengthIndicator);
  EXPECT_EQ(f3.DataLengthIndicatorValue, 300u);
  EXPECT_EQ(f3.EncryptionMethod, 0x80);
  EXPECT_EQ(f3.GroupIdentifier, 0x42);
  EXPECT_EQ(AsString(f3.Body()), "data");
}

TEST(ID3v2TagTest, FrameSmallerThanItsExtraHeaderBytesKeepsAnEmptyBody) {
  struct TCase {
    int Version;
    uint16_t Flags;
    TBytes Body;
  };
  // Each body is shorter than the extra bytes its flags need: 4 over 2, 2 over 1, 4 over 3, and 1
  // + 1 + 4 = 6 over 5. The frame keeps an empty body with Size 0, and the walk goes on to the
  // TIT2 after it.
  const std::vector<TCase> cases = {
      {3, 0x0080, {1, 2}},  // compressed: 4 extra bytes
      {3, 0x0060, {1}},     // encrypted and grouped: 2
      {4, 0x0001, {1, 2, 3}},
      {4, 0x0045, {1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) {
    auto loaded = LoadID3v2(ID3v2Tag(c.Version, Concat({ID3v2Frame(c.Version, "PRIV", c.Body, c.Flags),
                                                        ID3v2Frame(c.Version, "TIT2", {0, 'n'})})));
    ASSERT_EQ(loaded.Tag->GetFrameCount(), 2) << c.Version << " " << c.Flags;
    EXPECT_TRUE(loaded.Tag->Frames[0]->Body().empty());
    EXPECT_EQ(loaded.Tag->Frames[0]->Size, 0u);
    EXPECT_EQ(loaded.Tag->GetUnicodeText("TIT2"), "n");
  }
}

TEST(ID3v2TagTest, Version2Point2FramesAreConverted) {
  const TBytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A};
  // Version 2.2 PIC gives a three-byte image format where APIC has a MIME string. PNG and jpg map
  // to image/png and image/jpeg, and the unknown Wb with its zero byte is kept upper-cased as WB.
  const TBytes frames = Concat({
      ID3v2Frame(2, "TT2", Latin1Text("Title")),
      ID3v2Frame(2, "TP1", Latin1Text("Artist")),
      ID3v2Frame(2, "XYZ", Latin1Text("unknown")),
      ID3v2Frame(2, "PIC", Concat({{0}, Bytes("PNG"), {3}, Bytes("Cover"), {0}, png})),
      ID3v2Frame(2, "PIC", Concat({{0}, Bytes("jpg"), {4}, {0}, Bytes("JFIF")})),
      ID3v2Frame(2, "PIC", Concat({{0}, Bytes("Wb"), {0}, {5}, {0}, Bytes("data")})),
  });
  for (TAPICTextEncoding encoding :
       {TAPICTextEncoding::ateUnicode, TAPICTextEncoding::ateUTF8, TAPICTextEncoding::ateANSI}) {
    auto loaded = LoadID3v2(ID3v2Tag(2, frames), {.APICTextEncodingToWrite = encoding});
    const TID3v2Tag& tag = *loaded.Tag;
    ASSERT_EQ(tag.GetFrameCount(), 6);
    EXPECT_EQ(FrameIDText(*tag.Frames[0]), "TIT2");
    EXPECT_EQ(FrameIDText(*tag.Frames[1]), "TPE1");
    // An unknown 2.2 ID is kept as its three bytes plus a zero byte, and FrameExists still finds
    // it by the three-letter name.
    EXPECT_EQ(FrameIDText(*tag.Frames[2]), std::string("XYZ\0", 4));
    EXPECT_EQ(tag.FrameExists("XYZ"), 2);
    EXPECT_EQ(tag.GetUnicodeText("TIT2"), "Title");
    EXPECT_EQ(tag.GetUnicodeText("TPE1"), "Artist");

    struct TPicture {
      std::string Mime;
      int32_t Type;
      std::string Description;
      TBytes Data;
    };
    const std::vector<TPicture> pictures = {
        {"image/png", 3, "Cover", png}, {"image/jpeg", 4, "", Bytes("JFIF")}, {"WB", 5, "", Bytes("data")}};
    for (size_t i = 0; i < pictures.size(); ++i) {
      const int32_t index = static_cast<int32_t>(3 + i);
      EXPECT_EQ(FrameIDText(*tag.Frames[static_cast<size_t>(index)]), "APIC");
      TMemoryStream picture;
      std::string mime, description;
      int32_t type = -1;
      ASSERT_TRUE(tag.GetUnicodeCoverPictureStream(index, picture, mime, description, type));
      EXPECT_EQ(mime, pictures[i].Mime);
      EXPECT_EQ(type, pictures[i].Type);
      EXPECT_EQ(description, pictures[i].Description);
      EXPECT_EQ(picture.Bytes(), pictures[i].Data);
    }
    // The converted APIC's encoding byte follows APICTextEncodingToWrite: 1 for Unicode, 3 for
    // UTF-8, 0 for ANSI.
    const uint8_t expectedEncoding = encoding == TAPICTextEncoding::ateUnicode ? 1
                                     : encoding == TAPICTextEncoding::ateUTF8  ? 3
                                                                               : 0;
    EXPECT_EQ(tag.Frames[3]->Body()[0], expectedEncoding);
  }
}

TEST(ID3v2TagTest, UnsynchronisationIsUndoneAfterLoading) {
  // Each 0xFF 0x00 pair loses its zero byte, so 10 stored bytes become 8; where a second 0x00
  // follows, that one stays.
  const TBytes body = {0, 'a', 0xFF, 0x00, 0xE0, 'b', 0xFF, 0x00, 0x00, 'c'};
  const TBytes plain = {0, 'a', 0xFF, 0xE0, 'b', 0xFF, 0x00, 'c'};
  auto automatic = LoadID3v2(ID3v2Tag(3, ID3v2Frame(3, "PRIV", body), 0x80));
  // Header flag 0x80 marks the whole 2.3 tag. Once the bytes are restored, Unsynchronised is
  // cleared and WasUnsynchronised() records it, on the tag and on the frame.
  EXPECT_FALSE(automatic.Tag->Unsynchronised);
  EXPECT_TRUE(automatic.Tag->WasUnsynchronised());
  EXPECT_EQ(TBytes(automatic.Tag->Frames[0]->Body().begin(), automatic.Tag->Frames[0]->Body().end()), plain);
  EXPECT_TRUE(automatic.Tag->Frames[0]->WasUnsynchronised());
  EXPECT_FALSE(automatic.Tag->Frames[0]->Unsynchronised);

  auto kept =
      LoadID3v2(ID3v2Tag(3, ID3v2Frame(3, "PRIV", body), 0x80), {.AutoRemoveUnsynchronisation = false});
  EXPECT_TRUE(kept.Tag->Unsynchronised);
  EXPECT_EQ(TBytes(kept.Tag->Frames[0]->Body().begin(), kept.Tag->Frames[0]->Body().end()), body);

  // Version 2.4 marks frames one by one.
  auto v4 =
      LoadID3v2(ID3v2Tag(4, Concat({ID3v2Frame(4, "PRIV", body, 0x0002), ID3v2Frame(4, "PRIV", body)})));
  EXPECT_EQ(TBytes(v4.Tag->Frames[0]->Body().begin(), v4.Tag->Frames[0]->Body().end()), plain);
  EXPECT_EQ(TBytes(v4.Tag->Frames[1]->Body().begin(), v4.Tag->Frames[1]->Body().end()), body);
}

TEST(ID3v2TagTest, CompressedFramesShowTheirTextWithinOneBudgetForTheTag) {
  const TBytes plain = Latin1Text("Hello compressed");
  const TBytes packed = Compress(plain);
  // The 2.3 frame passes the real plain size. The 2.4 frame uses flags 0x0008 compression and
  // 0x0001 length indicator with the largest synchsafe length, so the indicator sets no useful
  // limit and the tag budget decides.
  const auto compressed = [&](int version, std::string_view id, const TBytes& body) {
    // Version 2.3: the decompressed size first; 2.4: data length indicator and compression flags.
    return version == 3
               ? ID3v2Frame(3, id, Concat({BigEndian32(static_cast<uint32_t>(plain.size())), body}), 0x0080)
               : ID3v2Frame(4, id, Concat({Synchsafe(0x0FFFFFFF), body}), 0x0009);
  };
  // Each bomb inflates to more than the tag's whole budget.
  const TBytes bomb = CompressZeros(kMaxDecompressedTagSize + 1);

  struct TCase {
    std::string Name;
    int Version;
    TBytes Frames;
    std::vector<std::string> Texts;  // of the TIT2, TPE1, TALB frames
  };
  // Text that does not inflate, text beyond the budget and a bomb all read as empty instead of
  // failing the load. After the bomb spends the budget, the compressed TALB stays empty while the
  // uncompressed TPE1 is read.
  const std::vector<TCase> cases = {
      {"2.3", 3, compressed(3, "TIT2", packed), {"Hello compressed", "", ""}},
      {"2.4", 4, compressed(4, "TIT2", packed), {"Hello compressed", "", ""}},
      {"not zlib: empty, not garbage",
       4,
       compressed(4, "TIT2", Bytes("garbage that is not zlib")),
       {"", "", ""}},
      // The budget is sixteen times the tag's own size, 64 KB at least: text
      // that shrank more than that is a frame built to inflate.
      {"text within the smallest budget",
       4,
       compressed(4, "TIT2", Compress(Latin1Text(std::string(60000, 'x')))),
       {std::string(60000, 'x'), "", ""}},
      {"text of many times the tag's size is empty",
       4,
       compressed(4, "TIT2", Compress(Latin1Text(std::string(2 << 20, 'x')))),
       {"", "", ""}},
      {"a bomb is empty and leaves the other frames",
       4,
       Concat({compressed(4, "TIT2", bomb), ID3v2Frame(4, "TPE1", Latin1Text("Artist")),
               compressed(4, "TALB", packed)}),
       {"", "Artist", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    auto loaded = LoadID3v2(ID3v2Tag(c.Version, c.Frames));
    ASSERT_EQ(loaded.Result, kID3v2Ok);
    const TID3v2Tag& tag = *loaded.Tag;
    EXPECT_EQ(tag.GetUnicodeText("TIT2"), c.Texts[0]);
    EXPECT_EQ(tag.GetUnicodeText("TPE1"), c.Texts[1]);
    // After a bomb the budget is spent: what follows stays empty too.
    EXPECT_EQ(tag.GetUnicodeText("TALB"), c.Texts[2]);
  }

  // Without the setting the bytes stay as stored until asked for.
  auto kept = LoadID3v2(ID3v2Tag(3, compressed(3, "TIT2", packed)), {.AutoDecompress = false});
  TID3v2Tag& tag = *kept.Tag;
  EXPECT_TRUE(tag.Frames[0]->Compressed);
  EXPECT_EQ(AsString(tag.Frames[0]->Body()), AsString(packed));
  // DeCompressAllFrames inflates on request and clears both the Compressed and DataLengthIndicator
  // flags.
  tag.DeCompressAllFrames();
  EXPECT_FALSE(tag.Frames[0]->Compressed);
  EXPECT_FALSE(tag.Frames[0]->DataLengthIndicator);
  EXPECT_EQ(tag.GetUnicodeText("TIT2"), "Hello compressed");
}

TEST(ID3v2TagTest, FramesOfASparseFileTakeNoMoreThanTheFileBudget) {
  // Two frames of 40 MiB of holes each: the first fits the budget, the second not.
  constexpr uint32_t kFrameSize = 40u << 20;
  // A version 2.4 frame header: ID, synchsafe 40 MiB size, two flag bytes.
  const TBytes header = Concat({Bytes("PRIV"), Synchsafe(kFrameSize), {0, 0}});
  const uint32_t tagSize = 2 * (kFrameSize + 10);
  TTempDir dir;
  const auto path = dir / "sparse.mp3";
  WriteFile(path, AsString(Concat({Bytes("ID3"), {4, 0, 0}, Synchsafe(tagSize), header})));
  // truncate extends the file with a hole up to the end of the first frame, where the second
  // header is appended; a second truncate makes the hole for its body, so 80 MiB of frames are
  // claimed without being written.
  ASSERT_EQ(::truncate(path.c_str(), 10 + kFrameSize + 10), 0);
  {
    std::ofstream more(path, std::ios::binary | std::ios::app);
    more << AsString(header);
  }
  ASSERT_EQ(::truncate(path.c_str(), 10 + tagSize), 0);
  TID3v2Tag tag;
  ASSERT_EQ(tag.LoadFromFile(path), kID3v2Ok);
  ASSERT_EQ(tag.GetFrameCount(), 2);
  // The first body is read in full; the second would exceed the budget for the whole file and is
  // left empty.
  EXPECT_EQ(tag.Frames[0]->Body().size(), kFrameSize);
  EXPECT_TRUE(tag.Frames[1]->Body().empty());
}

TEST(ID3v2TagTest, DeCompressRefusesDamageAndOversizedOutput) {
  const TBytes plain(5000, 'p');
  const TBytes packed = Compress(plain);
  TBytes truncated = packed;
  truncated.resize(packed.size() / 2);
  struct TCase {
    std::string Name;
    TBytes Body;
    bool DataLengthIndicator;
    uint32_t DataLength;
    bool Result;
  };
  // DeCompress fails when output exceeds the given length (5000 bytes into 4999), or when the
  // stream is cut in half, is not zlib or is under 5 bytes. Without a length indicator a complete
  // stream is accepted.
  const std::vector<TCase> cases = {
      {"whole", packed, true, 5000, true},
      {"no length given", packed, false, 0, true},
      {"more than the length given", packed, true, 4999, false},
      {"truncated", truncated, true, 5000, false},
      {"not zlib", Bytes("not compressed at all"), false, 0, false},
      {"shorter than 5 bytes", {0x78, 0x9C, 3, 0}, false, 0, false},
  };
  for (const auto& c : cases) {
    TID3v2Frame frame(FrameIDFromString("TIT2"), nullptr);
    frame.Stream = TMemoryStream(c.Body);
    frame.Compressed = true;
    frame.DataLengthIndicator = c.DataLengthIndicator;
    frame.DataLengthIndicatorValue = c.DataLength;
    EXPECT_EQ(frame.DeCompress(), c.Result) << c.Name;
    // Compressed is cleared only on success; on failure the stored bytes are left as they were.
    EXPECT_EQ(frame.Compressed, !c.Result) << c.Name;
    if (c.Result)
      EXPECT_EQ(TBytes(frame.Body().begin(), frame.Body().end()), plain) << c.Name;
    else
      EXPECT_EQ(TBytes(frame.Body().begin(), frame.Body().end()), c.Body) << c.Name;
  }

  // A small body that would inflate beyond the fixed limit.
  const TBytes bomb = CompressZeros(kMaxDecompressedFrameSize + 1);
  TID3v2Frame frame(FrameIDFromString("TIT2"), nullptr);
  frame.Stream = TMemoryStream(bomb);
  // The bomb is under a hundredth of the limit, so only the inflated size, not the input size, can
  // trip the check.
  EXPECT_LT(bomb.size(), kMaxDecompressedFrameSize / 100);
  EXPECT_FALSE(frame.DeCompress());
  EXPECT_EQ(frame.Body().size(), bomb.size());
}

TEST(ID3v2TagTest, ChapterFramesCarryEmbeddedFrames) {
  // CHAP body: element ID ended by zero, start and end times, start and end byte offsets, then
  // embedded frames.
  const TBytes chap = Concat({Bytes("chp1"),
                              {0},
                              BigEndian32(0),
                              BigEndian32(5000),
                              BigEndian32(0xFFFFFFFF),
                              BigEndian32(0xFFFFFFFF),
                              ID3v2Frame(3, "TIT2", Latin1Text("Chapter one"))});
  // CTOC body: element ID ended by zero, a flags byte, the child count, the child IDs each ended
  // by zero, then embedded frames.
  const TBytes ctoc = Concat({Bytes("toc"),
                              {0},
                              {0x03},
                              {2},
                              Bytes("chp1"),
                              {0},
                              Bytes("chp2"),
                              {0},
                              ID3v2Frame(3, "TIT2", Latin1Text("Contents"))});
  auto loaded = LoadID3v2(ID3v2Tag(3, Concat({ID3v2Frame(3, "CTOC", ctoc), ID3v2Frame(3, "CHAP", chap),
                                              ID3v2Frame(3, "TIT2", Latin1Text("Book"))})));
  const TID3v2Tag& tag = *loaded.Tag;
  ASSERT_EQ(tag.GetFrameCount(), 3);
  // The embedded TIT2 frames live in each frame's SubFrames, so the tag's own lookup finds only
  // Book.
  EXPECT_EQ(tag.GetUnicodeText("TIT2"), "Book");

  const auto* toc = dynamic_cast<const TID3v2FrameCTOC*>(tag.Frames[0].get());
  ASSERT_NE(toc, nullptr);
  EXPECT_EQ(toc->ElementID, "toc");
  EXPECT_EQ(toc->CTOCFlags, 3);
  EXPECT_EQ(toc->ChildElementIDs, (std::vector<std::string>{"chp1", "chp2"}));
  EXPECT_EQ(toc->SubFrames.GetUnicodeText("TIT2"), "Contents");

  const auto* chapter = dynamic_cast<const TID3v2FrameCHAP*>(tag.Frames[1].get());
  ASSERT_NE(chapter, nullptr);
  EXPECT_EQ(chapter->ElementID, "chp1");
  EXPECT_EQ(chapter->StartTime, 0u);
  EXPECT_EQ(chapter->EndTime, 5000u);
  EXPECT_EQ(chapter->StartOffset, 0xFFFFFFFFu);
  // Root of the embedded list points back to the tag that holds it.
  EXPECT_EQ(chapter->SubFrames.Root, &tag);
  EXPECT_EQ(chapter->SubFrames.GetUnicodeText("TIT2"), "Chapter one");
  // Parsing the embedded frames leaves the chapter's own stream at position 0.
  EXPECT_EQ(const_cast<TID3v2FrameCHAP*>(chapter)->Stream.Position(), 0);
}

TEST(ID3v2TagTest, DeeplyNestedChaptersStopAtTheDepthLimit) {
  // Thousands of chapters, each inside the one before: the headers of the
  // outer ones first, then the innermost frame.
  const int levels = 3000;
  const TBytes inner = ID3v2Frame(3, "TIT2", Latin1Text("deep"));
  const TBytes chapterFields = Concat({Bytes("c"), {0}, Zeros(16)});
  TBytes nested;
  for (int level = levels; level > 0; --level) {
    // A chapter body holds its 18 field bytes, each chapter nested inside it as a 10-byte header
    // plus fields, and the innermost frame. For level 1, the innermost chapter, that is just the
    // fields plus the TIT2.
    const auto bodySize = static_cast<uint32_t>(inner.size() + (level - 1) * (10 + chapterFields.size()) +
                                                chapterFields.size());
    const TBytes header = Concat({Bytes("CHAP"), BigEndian32(bodySize), BigEndian16(0), chapterFields});
    nested.insert(nested.end(), header.begin(), header.end());
  }
  nested.insert(nested.end(), inner.begin(), inner.end());
  auto loaded = LoadID3v2(ID3v2Tag(3, nested));
  ASSERT_EQ(loaded.Result, kID3v2Ok);
  const TID3v2Frames* list = loaded.Tag.get();
  int32_t chapters = 0;
  // Walks down while a list holds exactly one frame that carries subframes, counting the chapter
  // levels that were parsed.
  while (list->GetFrameCount() == 1) {
    const auto* chapter = dynamic_cast<const TID3v2FrameWithSubFrames*>(list->Frames[0].get());
    if (!chapter) break;
    ++chapters;
    list = &chapter->SubFrames;
  }
  // Parsing stops at kMaxChapterDepth levels rather than recursing 3000 deep.
  EXPECT_EQ(chapters, kMaxChapterDepth);
  // The chapter below the limit is kept whole as a plain frame.
  ASSERT_EQ(list->GetFrameCount(), 1);
  EXPECT_TRUE(TID3v2Frames::IsSameFrameID(list->Frames[0]->ID, "CHAP"));
  EXPECT_FALSE(list->Frames[0]->Body().empty());
}

TEST(ID3v2TagTest, PicturesCanBeSkipped) {
  const TBytes apic = Concat({{0}, Bytes("image/png"), {0}, {3}, {0}, Bytes("PNGDATA")});
  const TBytes frames = Concat({ID3v2Frame(3, "APIC", apic), ID3v2Frame(3, "TIT2", Latin1Text("t"))});
  // With ParseCoverArts off the APIC frame stays in the list with an empty body, and frames after
  // it load normally.
  auto skipped = LoadID3v2(ID3v2Tag(3, frames), {.ParseCoverArts = false});
  ASSERT_EQ(skipped.Tag->GetFrameCount(), 2);
  EXPECT_TRUE(skipped.Tag->Frames[0]->Body().empty());
  EXPECT_EQ(skipped.Tag->GetUnicodeText("TIT2"), "t");
}

TEST(ID3v2TagTest, MemoryAndFileEntryPoints) {
  const TBytes tag = ID3v2Tag(3, ID3v2Frame(3, "TIT2", Latin1Text("Memory")), 0, 20);
  TID3v2Tag reader;
  // An empty buffer and bytes without an ID3 header both report no tag; bytes after a tag are
  // ignored.
  EXPECT_EQ(reader.LoadFromMemory({}), kID3v2NoTag);
  EXPECT_EQ(reader.LoadFromMemory(Bytes("not a tag at all")), kID3v2NoTag);
  EXPECT_EQ(reader.LoadFromMemory(Concat({tag, Bytes("trailing audio")})), kID3v2Ok);
  EXPECT_EQ(reader.GetUnicodeText("TIT2"), "Memory");
  // Memory shorter than the size the header claims: only what is there is read.
  EXPECT_EQ(reader.LoadFromMemory(std::span(tag).first(20)), kID3v2Ok);
  EXPECT_EQ(reader.GetFrameCount(), 1);

  TTempDir dir;
  // A path that does not exist and a directory both give kID3v2CannotOpen.
  EXPECT_EQ(reader.LoadFromFile(dir / "missing.mp3"), kID3v2CannotOpen);
  EXPECT_EQ(reader.LoadFromFile(dir.Path()), kID3v2CannotOpen);
  WriteFile(dir / "tagged.mp3", AsString(tag));
  // Both the buffered and the unbuffered read must give the same result.
  for (bool buffered : {true, false}) {
    EXPECT_EQ(reader.LoadFromFile(dir / "tagged.mp3", buffered), kID3v2Ok);
    EXPECT_EQ(reader.SourceFileName, dir / "tagged.mp3");
    EXPECT_EQ(reader.GetUnicodeText("TIT2"), "Memory");
  }
  WriteFile(dir / "plain.mp3", "no tag here");
  // SourceFileName is set even when no tag is found.
  EXPECT_EQ(reader.LoadFromFile(dir / "plain.mp3"), kID3v2NoTag);
  EXPECT_EQ(reader.SourceFileName, dir / "plain.mp3");
}

TEST(ID3v2TagTest, FrameIdentifiersCompareAsFourBytes) {
  const TFrameID tit2 = FrameIDFromString("TIT2");
  const TFrameID xyz = {'X', 'Y', 'Z', 0};
  // IsSameFrameID compares four bytes: extra text after TIT2 is ignored, a three-letter name
  // matches an ID whose fourth byte is zero, and a fourth letter where the ID has zero does not
  // match.
  EXPECT_TRUE(TID3v2Frames::IsSameFrameID(tit2, "TIT2"));
  EXPECT_TRUE(TID3v2Frames::IsSameFrameID(tit2, "TIT2 and more"));
  EXPECT_FALSE(TID3v2Frames::IsSameFrameID(tit2, "TIT"));
  EXPECT_TRUE(TID3v2Frames::IsSameFrameID(xyz, "XYZ"));
  EXPECT_FALSE(TID3v2Frames::IsSameFrameID(xyz, "XYZA"));
  EXPECT_EQ(FrameIDFromString(""), (TFrameID{0, 0, 0, 0}));
}

}  // namespace
}  // namespace sonalyne
