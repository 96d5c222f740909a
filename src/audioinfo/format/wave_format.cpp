#include "audioinfo/format/wave_format.h"

#include <cstring>

#include "platform/io/byte_order.h"
#include "platform/io/file_stream.h"
#include "tags/id3/containers/chunk_walk.h"

namespace sonalyne {
namespace {

// The fixed part of a "ds64" body: RIFF size, data size and sample count
// (64 bits each) and the table length (32 bits).
constexpr uint32_t kDs64FixedBody = 28;
// Size field and the 16 bytes of PCM format fields.
constexpr int64_t kFmtBytes = 20;

bool ReadId(TStream& stream, char (&id)[4]) {
  return stream.ReadExact(id, 4);
}

bool ReadLittle32(TStream& stream, uint32_t& value) {
  uint8_t bytes[4];
  if (!stream.ReadExact(bytes, 4)) return false;
  value = LoadLittleEndian32(bytes);
  return true;
}

bool Is(const char (&id)[4], const char* text) {
  return std::memcmp(id, text, 4) == 0;
}

// Reads past the "ds64" chunk of an RF64 file when it comes first. False on
// damage: a size that cannot hold the chunk's own fields.
bool SkipDs64(TStream& stream) {
  char id[4];
  if (!ReadId(stream, id)) return false;
  // Any other chunk here is left behind unread, as RF64 demands ds64 first.
  if (!Is(id, "ds64")) return true;
  uint8_t fields[4 + kDs64FixedBody];
  if (!stream.ReadExact(fields, sizeof(fields))) return false;
  const uint32_t size = LoadLittleEndian32(fields);
  if (size < kDs64FixedBody) return false;
  return stream.Seek(size - kDs64FixedBody, TSeekOrigin::Current) >= 0;
}

TWaveFmt ReadFormat(TStream& stream) {
  const int64_t fileSize = stream.GetSize();
  char id[4];
  uint32_t riffSize = 0;
  if (!stream.SetPosition(0) || !ReadId(stream, id) || !ReadLittle32(stream, riffSize)) return {};
  const bool rf64 = Is(id, "RF64");
  char wave[4];
  if (!ReadId(stream, wave) || !Is(wave, "WAVE")) return {};
  if (rf64 && !SkipDs64(stream)) return {};

  // Each chunk moves the position on by at least its 8 header bytes, so the
  // walk ends; sizes are unsigned and odd sizes are not padded. It ends at
  // once where the chunks stop: a file of zeros has no format to find.
  for (;;) {
    if (stream.Position() >= fileSize) return {};
    if (!ReadId(stream, id) || !IsChunkID(id)) return {};
    if (Is(id, "fmt ")) break;
    uint32_t size = 0;
    if (!ReadLittle32(stream, size)) return {};
    if (stream.Seek(size, TSeekOrigin::Current) < 0) return {};
  }

  uint8_t bytes[kFmtBytes];
  if (!stream.ReadExact(bytes, kFmtBytes)) return {};
  TWaveFmt format;
  format.fmtSize = LoadLittleEndian32(bytes);
  format.FormatTag = LoadLittleEndian16(bytes + 4);
  format.Channels = LoadLittleEndian16(bytes + 6);
  format.SamplesPerSec = LoadLittleEndian32(bytes + 8);
  format.AvgBytesPerSec = LoadLittleEndian32(bytes + 12);
  format.BlockAlign = LoadLittleEndian16(bytes + 16);
  format.BitsPerSample = LoadLittleEndian16(bytes + 18);
  return format;
}

}  // namespace

TWaveFmt ReadWaveFormat(const std::filesystem::path& fileName) noexcept {
  try {
    const auto file = TFileStream::Open(fileName);
    return file ? ReadFormat(*file) : TWaveFmt();
  } catch (...) {
    return {};
  }
}

TWaveFmt ReadWaveFormat(TStream& stream) noexcept {
  try {
    return ReadFormat(stream);
  } catch (...) {
    return {};
  }
}

}  // namespace sonalyne
