/*
 * Tests PlanMediaView, which picks the window of a file that FFmpeg is given plus byte patches to
 * lay over it, and ApplyPatches, which writes those patches into any buffer read from that window.
 * Helpers build WAV, RF64, AIFF, FLAC, MP3 and DSF images byte by byte. Plan wraps an image in a
 * memory stream, and Shown cuts out Start..End and patches it, so each case checks both the window
 * and the bytes FFmpeg reads. The expectations show tag chunks renamed JUNK, FLAC blocks retyped
 * as padding, and leading or trailing tags left outside the window.
 */
#include "platform/audio/media_view.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/io/memory_stream.h"

namespace sonalyne::audio_detail {
namespace {

// Low byte first: each static_cast<char> keeps only the low 8 bits of its shift, so 0x12345678
// gives the bytes 78 56 34 12.
std::string LittleEndian32(uint32_t value) {
  return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
          static_cast<char>(value >> 24)};
}

// The same four bytes in the opposite order, for AIFF's big-endian sizes.
std::string BigEndian32(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

std::string Chunk(const std::string& id, const std::string& body) {
  // RIFF bodies are padded to an even length. A 5-byte body gets one zero byte after it, and the
  // size field does not count that byte.
  return id + LittleEndian32(static_cast<uint32_t>(body.size())) + body + std::string(body.size() % 2, '\0');
}

std::string AiffChunk(const std::string& id, const std::string& body) {
  // No pad byte is added here. Every body these tests pass has an even size (18, 4, 8 and 20
  // bytes).
  return id + BigEndian32(static_cast<uint32_t>(body.size())) + body;
}

std::string Id3v2(size_t bodySize, bool footer = false) {
  // Version byte 4 and revision 0, then the flags byte, whose 0x10 bit announces a footer.
  std::string tag = std::string("ID3\x04\x00", 5) + static_cast<char>(footer ? 0x10 : 0);
  // The size goes into the last two of the four size bytes as 7-bit digits, so bodySize must stay
  // below 16384. For example, 200 gives 0x01 and 0x48.
  tag += {0, 0, static_cast<char>(bodySize >> 7), static_cast<char>(bodySize & 0x7F)};
  tag += std::string(bodySize, 'T');
  // The footer is the header with its id reversed, and it copies the two size bytes from offset 8.
  // It adds 10 bytes after the body.
  if (footer) tag += std::string("3DI\x04\x00\x10\x00\x00", 8) + tag.substr(8, 2);
  return tag;
}

std::string FlacBlock(uint8_t type, bool last, size_t size) {
  // The type byte has 0x80 set on the last metadata block. The 24-bit length leaves its high byte
  // at zero, so size must stay below 65536.
  return std::string{static_cast<char>(type | (last ? 0x80 : 0)), 0, static_cast<char>(size >> 8),
                     static_cast<char>(size)} +
         std::string(size, 'b');
}

TMediaView Plan(const std::string& bytes) {
  TMemoryStream stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  return PlanMediaView(stream);
}

// What FFmpeg is shown: the window with the patches applied.
std::string Shown(const std::string& bytes, const TMediaView& view) {
  std::string shown =
      bytes.substr(static_cast<size_t>(view.Start), static_cast<size_t>(view.End - view.Start));
  // The buffer's offset is passed as view.Start, so patch positions are file offsets, not offsets
  // into the window.
  ApplyPatches(view, view.Start, reinterpret_cast<uint8_t*>(shown.data()),
               static_cast<int64_t>(shown.size()));
  return shown;
}

TEST(MediaViewTest, LeavesTagsOutAndWalksOnlyRealChunks) {
  const std::string fmt = Chunk("fmt ", std::string(16, 'f'));
  const std::string wavData = Chunk("data", std::string(100, 'd'));
  // Every WAV image here carries a RIFF size of 0, yet the expected windows still reach the data's
  // end.
  const std::string wavHead = "RIFF" + LittleEndian32(0) + "WAVE";
  // There are id3 chunks both before and after data. The window ends with data, so the trailing
  // one is left out, while the LIST chunk and the leading id3 chunk are renamed JUNK.
  const std::string wave = wavHead + fmt + Chunk("LIST", "INFOxxxx") + Chunk("id3 ", Id3v2(20)) + wavData +
                           Chunk("id3 ", Id3v2(20));
  // The data chunk has size 0 and 64 more bytes follow it. The expected window runs to the file's
  // end and needs no patch.
  const std::string streamed = wavHead + fmt + Chunk("data", "") + std::string(64, 'd');
  const std::string zeros = wavHead + fmt + std::string(4096, '\0');
  // The RIFF and data sizes are 0xFFFFFFFF. The ds64 body's 64-bit data size has low word 10 and
  // high word 0, so the 8 trailing bytes fall outside the window.
  const std::string rf64 = "RF64" + LittleEndian32(0xFFFFFFFF) + "WAVE" +
                           Chunk("ds64", LittleEndian32(0) + LittleEndian32(0) + LittleEndian32(10) +
                                             LittleEndian32(0) + std::string(12, '\0')) +
                           fmt + "data" + LittleEndian32(0xFFFFFFFF) + std::string(10, 'd') + "trailing";
  const std::string aiff = "FORM" + BigEndian32(0) + "AIFF" + AiffChunk("COMM", std::string(18, 'c')) +
                           AiffChunk("NAME", "name") + AiffChunk("SSND", std::string(8, 's')) +
                           AiffChunk("ID3 ", Id3v2(10));
  // Two ID3v2 tags come first, the second with a footer, so the window starts at fLaC. The blocks
  // that follow are STREAMINFO (type 0, 34 bytes), type 4 and type 6, and only the last is flagged
  // last.
  const std::string flac = Id3v2(30) + Id3v2(10, true) + "fLaC" + FlacBlock(0, false, 34) +
                           FlacBlock(4, false, 40) + FlacBlock(6, true, 20) + "\xFF\xF8" + "frames";
  // Version 2000, then a tag size of 48 covering the 16 item bytes and this 32-byte footer, one
  // item, and the top flag bit for a header in front.
  const std::string apeFooter = std::string("APETAGEX") + LittleEndian32(2000) + LittleEndian32(32 + 16) +
                                LittleEndian32(1) + LittleEndian32(0x80000000) + std::string(8, '\0');
  const std::string apeHeader = std::string("APETAGEX") + std::string(24, '\0');
  // The expected window is the 2 sync bytes plus 300 bytes. It starts after the ID3v2 tag and ends
  // before the APE header, which leaves out the APE tag and the 128-byte TAG block.
  const std::string mp3 = Id3v2(10) + "\xFF\xFB" + std::string(300, 'm') + apeHeader + std::string(16, 'i') +
                          apeFooter + "TAG" + std::string(125, 'v');
  std::string dsf = "DSD " + LittleEndian32(28) + LittleEndian32(0) + LittleEndian32(0) + LittleEndian32(0) +
                    LittleEndian32(0) + std::string(8, 'x');
  // Bytes 20..27 become a 64-bit offset of 40, which is past the end of this 32-byte image.
  dsf.replace(20, 8, LittleEndian32(40) + LittleEndian32(0));

  struct TCase {
    const char* Name;
    std::string Bytes;
    int64_t Start;
    int64_t End;
    std::string Shown;  // what FFmpeg reads
  };
  // The data chunk ends where the trailing id3 chunk begins.
  const int64_t dataEnd = static_cast<int64_t>(wave.size() - Chunk("id3 ", Id3v2(20)).size());
  // This is the LIST chunk's offset. The id3 chunk follows it directly, so both ids are
  // overwritten below.
  const size_t listAt = wavHead.size() + fmt.size();
  std::string waveShown = wave.substr(0, static_cast<size_t>(dataEnd));
  waveShown.replace(listAt, 4, "JUNK");
  waveShown.replace(listAt + Chunk("LIST", "INFOxxxx").size(), 4, "JUNK");
  std::string aiffShown = aiff;
  // 12 skips the FORM header and 26 skips COMM (8 + 18), which lands on the NAME id.
  aiffShown.replace(12 + 26, 4, "JUNK");
  // The ID3 chunk's id sits 8 bytes before its body, and that body is the image's last
  // Id3v2(10).size() bytes.
  aiffShown.replace(aiff.size() - Id3v2(10).size() - 8, 4, "JUNK");
  const size_t flacStart = Id3v2(30).size() + Id3v2(10, true).size();
  std::string flacShown = flac.substr(flacStart);
  // The type 4 block's header is at 4 + 38: fLaC, then STREAMINFO with its header. Type 1 is
  // padding.
  flacShown[4 + 38] = '\x01';
  // The type 6 block comes 44 bytes later. 0x81 is padding with its last flag kept.
  flacShown[4 + 38 + 44] = '\x81';
  std::string dsfShown = dsf;
  // The expected view keeps the whole file and zeroes only the out-of-range offset.
  dsfShown.replace(20, 8, std::string(8, '\0'));
  const TCase cases[] = {
      {"WAV: only format and data, up to the data's end", wave, 0, dataEnd, waveShown},
      {"WAV with a streamed data chunk: to the end", streamed, 0, static_cast<int64_t>(streamed.size()),
       streamed},
      {"WAV of zeros: the walk ends where the chunks do", zeros, 0,
       static_cast<int64_t>(wavHead.size() + fmt.size()), wavHead + fmt},
      {"RF64: the data's size from ds64", rf64, 0, static_cast<int64_t>(rf64.size() - 8),
       rf64.substr(0, rf64.size() - 8)},
      {"AIFF: tag and text chunks hidden", aiff, 0, static_cast<int64_t>(aiff.size()), aiffShown},
      {"FLAC after two ID3v2 tags: comments and pictures are padding", flac, static_cast<int64_t>(flacStart),
       static_cast<int64_t>(flac.size()), flacShown},
      {"MP3: no ID3v2 tag, no APEv2 tag", mp3, static_cast<int64_t>(Id3v2(10).size()),
       static_cast<int64_t>(Id3v2(10).size() + 302), mp3.substr(Id3v2(10).size(), 302)},
      {"DSF: no pointer to the tag", dsf, 0, static_cast<int64_t>(dsf.size()), dsfShown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TMediaView view = Plan(c.Bytes);
    EXPECT_EQ(view.Start, c.Start);
    EXPECT_EQ(view.End, c.End);
    EXPECT_EQ(Shown(c.Bytes, view), c.Shown);
  }
}

// However many chunks or metadata blocks come before the audio, FFmpeg reads
// them: the walk goes a long way, and past it the rest is FFmpeg's, never
// cut off.
TEST(MediaViewTest, ManyChunksOrBlocksBeforeTheAudioAreNeverCutOff) {
  const std::string fmt = Chunk("fmt ", std::string(16, 'f'));
  const std::string wavHead = "RIFF" + LittleEndian32(0) + "WAVE";
  const std::string data = Chunk("data", std::string(100, 'd'));
  const std::string tail = Chunk("id3 ", Id3v2(20));
  // Each Chunk("JUNK", "") is 8 bytes, so a million of them add 8,000,000 bytes.
  const auto junk = [](int count) {
    std::string chunks;
    for (int i = 0; i < count; ++i)
      chunks += Chunk("JUNK", "");
    return chunks;
  };
  const std::string wave = wavHead + fmt + junk(1000000) + data + tail;
  // One more than 1 << 20 empty chunks. Here the expected window is the whole file, trailing tag
  // included.
  const std::string beyond = wavHead + fmt + junk((1 << 20) + 1) + data + tail;
  std::string blocks;
  for (int i = 0; i < 5000; ++i)
    blocks += FlacBlock(1, false, 0);
  const std::string flac =
      "fLaC" + FlacBlock(0, false, 34) + blocks + FlacBlock(4, true, 10) + "\xFF\xF8" + "frames";
  std::string flacShown = flac;
  // That header sits 14 bytes (4-byte header plus 10-byte body) before the final 8 bytes of sync
  // and frames.
  flacShown[flac.size() - 8 - 14] = '\x81';  // the comment block reads as padding

  struct TCase {
    const char* Name;
    // A reference, so the multi-megabyte images are not copied into each case.
    const std::string& Bytes;
    int64_t End;
    std::string Shown;
  };
  const TCase cases[] = {
      {"WAV with a million empty chunks: walked to the data's end", wave,
       static_cast<int64_t>(wave.size() - tail.size()), wave.substr(0, wave.size() - tail.size())},
      {"WAV with more chunks than are walked: the rest is left as it is", beyond,
       static_cast<int64_t>(beyond.size()), beyond},
      {"FLAC with 5,000 padding blocks: walked to the frames", flac, static_cast<int64_t>(flac.size()),
       flacShown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TMediaView view = Plan(c.Bytes);
    EXPECT_EQ(view.Start, 0);
    EXPECT_EQ(view.End, c.End);
    // EXPECT_TRUE keeps a failure from printing the multi-megabyte strings.
    EXPECT_TRUE(Shown(c.Bytes, view) == c.Shown);
    // Chunks that already read as padding need no patch.
    EXPECT_LE(view.Patches.size(), 1u);
  }
}

// Each read [from, from + count) must get only the patch bytes inside it, moved to the buffer's
// start. Every start and length within the 20 bytes is tried.
TEST(MediaViewTest, PatchesApplyToAnyPieceOfARead) {
  TMediaView view;
  view.End = 20;
  // The patches are {offset, bytes}: "abc" at 3..5 and "x" at 10. For example, from 4 with count 3
  // gives "bc.".
  view.Patches = {{3, {'a', 'b', 'c'}}, {10, {'x'}}};
  std::string bytes(20, '.');
  // Reads that start and end inside patches see exactly the patched bytes.
  for (int64_t from = 0; from < 20; ++from) {
    for (int64_t count = 1; from + count <= 20; ++count) {
      std::string piece = bytes.substr(static_cast<size_t>(from), static_cast<size_t>(count));
      ApplyPatches(view, from, reinterpret_cast<uint8_t*>(piece.data()), count);
      EXPECT_EQ(
          piece,
          std::string("...abc....x.........").substr(static_cast<size_t>(from), static_cast<size_t>(count)))
          << from << "+" << count;
    }
  }
}

}  // namespace
}  // namespace sonalyne::audio_detail
