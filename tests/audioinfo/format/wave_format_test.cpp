/*
 * Checks ReadWaveFormat, which walks the chunks of a RIFF or RF64 WAVE file to its "fmt " chunk
 * and returns that chunk's fields as a TWaveFmt. The helpers build files byte by byte: Chunk
 * writes an id and a little-endian size, PcmFmt a 16-byte PCM body, Riff the outer header and Ds64
 * an RF64 size chunk. Damage, short data, a read error, a missing path or a folder each gives the
 * all-zero record that ExpectZero checks.
 */
#include "audioinfo/format/wave_format.h"

#include <gtest/gtest.h>

#include "audioinfo/encoded_tone.h"
#include "audioinfo/failing_stream.h"
#include "platform/io/memory_stream.h"
#include "support/audio_fixtures.h"
#include "support/temp_dir.h"
#include "tags/id3/id3_test_bytes.h"

namespace sonalyne {
namespace {

using namespace test;

TBytes Chunk(std::string_view id, const TBytes& body) {
  // The size counts only the body, and no pad byte follows an odd size.
  return Concat({Bytes(id), LittleEndian32(static_cast<uint32_t>(body.size())), body});
}

// PCM fields: format 1, channels, rate, bytes per second, block align, bits.
TBytes PcmFmt(uint16_t channels = 2, uint32_t rate = 44100, uint16_t bits = 16) {
  // Block align is bytes per sample frame: 2 channels × 16 bits / 8 = 4, which gives 176400 bytes
  // per second at 44100 Hz.
  const uint32_t align = channels * bits / 8u;
  return Chunk("fmt ", Concat({LittleEndian16(1), LittleEndian16(channels), LittleEndian32(rate),
                               LittleEndian32(rate * align), LittleEndian16(align), LittleEndian16(bits)}));
}

TBytes Riff(std::string_view id, const TBytes& chunks) {
  // The outer size counts the WAVE id plus the chunks, but not the first eight bytes.
  return Concat({Bytes(id), LittleEndian32(static_cast<uint32_t>(chunks.size() + 4)), Bytes("WAVE"), chunks});
}

// A ds64 chunk with the given size field and that many body bytes.
TBytes Ds64(uint32_t size) {
  // Ds64(28) holds just the fixed fields; 40 adds a table after them, and 20 is too small.
  return Concat({Bytes("ds64"), LittleEndian32(size), Zeros(size)});
}

TWaveFmt Read(const TBytes& bytes) {
  TMemoryStream stream(bytes);
  return ReadWaveFormat(stream);
}

void ExpectZero(const TWaveFmt& format) {
  EXPECT_EQ(format.fmtSize, 0u);
  EXPECT_EQ(format.FormatTag, 0);
  EXPECT_EQ(format.Channels, 0);
  EXPECT_EQ(format.SamplesPerSec, 0u);
  EXPECT_EQ(format.AvgBytesPerSec, 0u);
  EXPECT_EQ(format.BlockAlign, 0);
  EXPECT_EQ(format.BitsPerSample, 0);
}

TEST(WaveFormatTest, FindsTheFormatChunk) {
  const TBytes data = Chunk("data", Zeros(64));
  const std::pair<const char*, TBytes> files[] = {
      {"fmt first", Riff("RIFF", Concat({PcmFmt(), data}))},
      // Odd chunk sizes are not padded when walking.
      {"after odd chunks",
       Riff("RIFF", Concat({Chunk("LIST", Zeros(5)), Chunk("junk", Zeros(3)), PcmFmt()}))},
      {"RF64 with ds64", Riff("RF64", Concat({Ds64(28), PcmFmt(), data}))},
      // A table after the fixed ds64 fields is skipped by the chunk's size.
      {"RF64 with ds64 table", Riff("RF64", Concat({Ds64(40), PcmFmt(), data}))},
  };
  for (const auto& [name, bytes] : files) {
    const TWaveFmt format = Read(bytes);
    EXPECT_EQ(format.fmtSize, 16u) << name;
    EXPECT_EQ(format.FormatTag, 1) << name;
    EXPECT_EQ(format.Channels, 2) << name;
    EXPECT_EQ(format.SamplesPerSec, 44100u) << name;
    EXPECT_EQ(format.AvgBytesPerSec, 176400u) << name;
    EXPECT_EQ(format.BlockAlign, 4) << name;
    EXPECT_EQ(format.BitsPerSample, 16) << name;
    EXPECT_EQ(format.cbSize, 0) << name;
  }
}

TEST(WaveFormatTest, DamageGivesTheZeroRecord) {
  const TBytes data = Chunk("data", Zeros(64));
  TBytes cutFmt = Riff("RIFF", PcmFmt());
  // Removing three bytes leaves the fmt body short of its stated 16.
  cutFmt.resize(cutFmt.size() - 3);
  const std::pair<const char*, TBytes> files[] = {
      {"empty", {}},
      {"not WAVE", Concat({Bytes("RIFF"), LittleEndian32(4), Bytes("AVI ")})},
      {"no fmt chunk", Riff("RIFF", data)},
      // A size near 4 GiB is unsigned: the walk jumps past the end and stops.
      {"huge chunk size", Riff("RIFF", Concat({Bytes("LIST"), LittleEndian32(0xFFFFFFF0), PcmFmt()}))},
      {"ds64 too small", Riff("RF64", Concat({Ds64(20), PcmFmt()}))},
      {"cut inside fmt", cutFmt},
      {"cut inside a chunk header", Concat({Riff("RIFF", data), Bytes("LI")})},
  };
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    ExpectZero(Read(bytes));
  }
}

TEST(WaveFormatTest, ReadErrorGivesTheZeroRecord) {
  const TBytes file = Riff("RIFF", Concat({Chunk("LIST", Zeros(100)), PcmFmt()}));
  // The limit of 60 falls inside the 100-byte LIST body (bytes 20 to 119), before the fmt chunk at
  // 120.
  TFailingStream stream(file, 60);
  ExpectZero(ReadWaveFormat(stream));
}

TEST(WaveFormatTest, Files) {
  TTempDir dir;
  ExpectZero(ReadWaveFormat(dir / "vanished.wav"));
  // A folder in place of a file gives the zero record as well.
  ExpectZero(ReadWaveFormat(dir.Path()));

  const auto wav = EncodeFixture("audioinfo_s16.wav", ToneArgs(44100, 2, {"-c:a", "pcm_s16le"}));
  ASSERT_FALSE(wav.empty());
  const TWaveFmt format = ReadWaveFormat(wav);
  EXPECT_EQ(format.FormatTag, 1);
  EXPECT_EQ(format.AvgBytesPerSec, 176400u);
  EXPECT_EQ(format.BitsPerSample, 16);
}

}  // namespace
}  // namespace sonalyne
