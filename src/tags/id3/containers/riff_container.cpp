/*
 * Walks the chunks of a RIFF or RF64 WAVE form, starting 12 bytes after start, using the shared
 * chunk-header reader. ParseWaveAttributes decodes the first "fmt " chunk into WAVInfo and takes
 * the data size from the first "data" chunk. For RF64 it takes that size from "ds64" when "data"
 * states 0xFFFFFFFF. It then derives sample count, play time and bit rate and restores the stream
 * position. FindWaveTagChunk checks the "WAVE" form type, then stops at the first "id3 " or "ID32"
 * chunk and leaves the stream at its body.
 */
#include "tags/id3/containers/riff_container.h"

#include <algorithm>
#include <limits>

#include "platform/io/byte_order.h"
#include "tags/id3/containers/chunk_walk.h"

namespace sonalyne {
namespace {

// The four-letter form ID, its 32-bit size and the form type; chunks begin after these.
constexpr int64_t kFormHeaderSize = 12;
// RF64 puts this value in a 32-bit size field when the real size lives in "ds64".
constexpr uint32_t kUnknownSize32 = 0xFFFFFFFF;
constexpr size_t kFmtBodySize = 40;
constexpr size_t kDs64FieldsSize = 24;

// True when the form type after "RIFF"/"RF64" and its size is "WAVE".
bool IsWaveForm(TStream& stream, int64_t start) {
  return FourCCAt(stream, start + 8, "WAVE");
}

// The 64-bit sizes of a "ds64" chunk: RIFF size, data size, sample count.
struct TDs64 {
  uint64_t DataSize = 0;
  uint64_t SampleCount = 0;
};

// Reads up to 24 body bytes into a zeroed buffer, so a shorter chunk leaves the missing sizes at
// 0. The RIFF size at offset 0 is not kept.
TDs64 ReadDs64(TStream& stream, const TChunkHeader& chunk) {
  uint8_t fields[kDs64FieldsSize] = {};
  const auto available = static_cast<int64_t>(std::min<uint64_t>(chunk.Size, kDs64FieldsSize));
  if (stream.SetPosition(chunk.Body)) stream.ReadExact(fields, available);
  return {LoadLittleEndian64(fields + 8), LoadLittleEndian64(fields + 16)};
}

// At most 40 bytes are read and the rest stay zero. fmtSize keeps the full stated size, cut to 32
// bits. The extension fields are decoded only for the extensible format tag.
TWaveFmt ReadFmt(TStream& stream, const TChunkHeader& chunk) {
  uint8_t body[kFmtBodySize] = {};
  const auto available = static_cast<int64_t>(std::min<uint64_t>(chunk.Size, kFmtBodySize));
  if (stream.SetPosition(chunk.Body)) stream.ReadExact(body, available);
  TWaveFmt fmt;
  fmt.fmtSize = static_cast<uint32_t>(chunk.Size);
  fmt.FormatTag = LoadLittleEndian16(body);
  fmt.Channels = LoadLittleEndian16(body + 2);
  fmt.SamplesPerSec = LoadLittleEndian32(body + 4);
  fmt.AvgBytesPerSec = LoadLittleEndian32(body + 8);
  fmt.BlockAlign = LoadLittleEndian16(body + 12);
  fmt.BitsPerSample = LoadLittleEndian16(body + 14);
  if (fmt.FormatTag == kWaveFormatExtensible) {
    fmt.cbSize = LoadLittleEndian16(body + 16);
    fmt.ValidBitsPerSample = LoadLittleEndian16(body + 18);
    fmt.ChannelMask = LoadLittleEndian32(body + 20);
    std::copy(body + 24, body + 40, fmt.SubFormat.begin());
  }
  return fmt;
}

}  // namespace

void ParseWaveAttributes(TStream& stream, int64_t start, bool rf64, TContainerAttributes& attributes) {
  const int64_t saved = stream.Position();
  const int64_t end = stream.GetSize();
  bool haveFmt = false;
  bool haveData = false;
  uint64_t dataSize = 0;
  TDs64 ds64;
  TChunkHeader chunk;
  int64_t position = start + kFormHeaderSize;
  // Stops once both "fmt " and "data" have been seen, or when no further header fits; later
  // duplicates are ignored.
  while (!(haveFmt && haveData) &&
         ReadChunkHeader(stream, position, end, TChunkSizeField::LittleEndian32, chunk)) {
    // For RF64 the sample count comes straight from "ds64". "ds64" has to come before "data" for
    // its data size to be used below.
    if (rf64 && chunk.Is("ds64")) {
      ds64 = ReadDs64(stream, chunk);
      attributes.SampleCount =
          static_cast<int64_t>(std::min<uint64_t>(ds64.SampleCount, std::numeric_limits<int64_t>::max()));
    } else if (chunk.Is("fmt ") && !haveFmt) {
      attributes.WAVInfo = ReadFmt(stream, chunk);
      haveFmt = true;
    } else if (chunk.Is("data") && !haveData) {
      dataSize = rf64 && chunk.Size == kUnknownSize32 ? ds64.DataSize : chunk.Size;
      haveData = true;
    }
    uint64_t skip = chunk.Size;
    // Skipping by the real size keeps the walk from looking for the next header 0xFFFFFFFF bytes
    // on.
    if (rf64 && chunk.Is("data") && chunk.Size == kUnknownSize32) skip = ds64.DataSize;
    if (!NextChunkPosition(chunk.Body, skip, end, position)) break;
  }
  const TWaveFmt& fmt = attributes.WAVInfo;
  // For RIFF, samples are data bytes over block align: 1,764,000 bytes at block align 4 give
  // 441,000 samples, which is 10 s at 44,100 Hz. RF64 keeps the "ds64" count, and a block align of
  // 0 leaves SampleCount as it was.
  if (!rf64 && haveData && fmt.BlockAlign != 0)
    attributes.SampleCount = static_cast<int64_t>(dataSize / fmt.BlockAlign);
  attributes.PlayTime =
      fmt.SamplesPerSec != 0 ? static_cast<double>(attributes.SampleCount) / fmt.SamplesPerSec : 0;
  // Bit rate in kbit/s from the stated average bytes per second: 176,400 / 125 = 1411.
  attributes.BitRate = static_cast<int32_t>(fmt.AvgBytesPerSec / 125);
  stream.SetPosition(saved);
}

uint64_t FindWaveTagChunk(TStream& stream, int64_t start, bool rf64) {
  // Unlike ParseWaveAttributes, this checks the form type first.
  if (!IsWaveForm(stream, start)) return 0;
  const int64_t end = stream.GetSize();
  uint64_t ds64DataSize = 0;
  TChunkHeader chunk;
  int64_t position = start + kFormHeaderSize;
  while (ReadChunkHeader(stream, position, end, TChunkSizeField::LittleEndian32, chunk)) {
    if (chunk.Is("id3 ") || chunk.Is("ID32")) {
      stream.SetPosition(chunk.Body);
      return chunk.Size;
    }
    uint64_t skip = chunk.Size;
    // The data size has to be known before an RF64 "data" chunk with the 0xFFFFFFFF size can be
    // skipped.
    if (rf64 && chunk.Is("ds64")) ds64DataSize = ReadDs64(stream, chunk).DataSize;
    if (rf64 && chunk.Is("data") && chunk.Size == kUnknownSize32) skip = ds64DataSize;
    if (!NextChunkPosition(chunk.Body, skip, end, position)) break;
  }
  return 0;
}

}  // namespace sonalyne
