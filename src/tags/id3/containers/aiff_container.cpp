/*
 * Reads AIFF and AIFC files by walking the big-endian 32-bit chunks after the 12-byte "FORM"
 * header with the chunk_walk helpers. ParseAiffAttributes takes the first "COMM" and the first
 * "SSND" chunk, derives play time and bit rate, and restores the stream position. FindAiffTagChunk
 * stops at the first "ID3 " chunk and leaves the stream at its body. ExtendedToDouble decodes the
 * 80-bit sample rate held in "COMM".
 */
#include "tags/id3/containers/aiff_container.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/io/byte_order.h"
#include "platform/text/text_encoding.h"
#include "tags/id3/containers/chunk_walk.h"

namespace sonalyne {
namespace {

constexpr int64_t kFormHeaderSize = 12;
// Channels, frames, sample size and rate; AIFC adds the compression type.
constexpr size_t kCommonSize = 18;
constexpr size_t kCompressionTypeSize = 4;

bool IsAiffForm(TStream& stream, int64_t start, bool& aifc) {
  aifc = FourCCAt(stream, start + 8, "AIFC");
  return aifc || FourCCAt(stream, start + 8, "AIFF");
}

void ReadComm(TStream& stream, const TChunkHeader& chunk, bool aifc, TAIFFInformation& info) {
  // Holds the common fields, the compression type and the name's length byte. Zero-filled, so
  // fields beyond a short chunk read as 0; a plain 18-byte AIFF "COMM" reads only 18 bytes.
  uint8_t common[kCommonSize + kCompressionTypeSize + 1] = {};
  const auto available = static_cast<int64_t>(std::min<uint64_t>(chunk.Size, sizeof(common)));
  if (!stream.SetPosition(chunk.Body)) return;
  stream.ReadExact(common, available);
  info.Channels = LoadBigEndian16(common);
  info.SampleFrames = LoadBigEndian32(common + 2);
  info.SampleSize = LoadBigEndian16(common + 6);
  info.SampleRate = ExtendedToDouble(common + 8);
  if (!aifc || chunk.Size < kCommonSize + kCompressionTypeSize) return;
  info.CompressionID = Latin1ToUtf8(std::span<const uint8_t>(common + kCommonSize, kCompressionTypeSize));
  if (chunk.Size <= kCommonSize + kCompressionTypeSize) return;
  // A length byte, then the name in the ANSI code page, within the chunk.
  const uint64_t room = chunk.Size - kCommonSize - kCompressionTypeSize - 1;
  const uint8_t length = common[kCommonSize + kCompressionTypeSize];
  std::vector<uint8_t> name;
  if (stream.ReadBytes(static_cast<int64_t>(std::min<uint64_t>(length, room)), name))
    info.Compression = AnsiToUtf8(name);
}

}  // namespace

double ExtendedToDouble(const uint8_t bytes[10]) {
  // The sign bit is followed by a 15-bit exponent biased by 16383. The 64-bit mantissa carries an
  // explicit integer bit, hence the further 63. Example: 44100 Hz is stored as exponent 0x400E and
  // mantissa 0xAC44 shifted left 48; 16398 - 16383 - 63 = -48, which gives 0xAC44 = 44100.
  const int exponent = (bytes[0] & 0x7F) << 8 | bytes[1];
  const uint64_t mantissa = LoadBigEndian64(bytes + 2);
  if (exponent == 0x7FFF) return 0;
  const double magnitude = std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
  if (!std::isfinite(magnitude)) return 0;
  return bytes[0] & 0x80 ? -magnitude : magnitude;
}

void ParseAiffAttributes(TStream& stream, int64_t start, TContainerAttributes& attributes) {
  const int64_t saved = stream.Position();
  bool aifc = false;
  // Only the aifc flag is used here; the walk runs even when the form type is neither.
  IsAiffForm(stream, start, aifc);
  const int64_t end = stream.GetSize();
  bool haveComm = false;
  bool haveSound = false;
  uint64_t soundSize = 0;
  TChunkHeader chunk;
  int64_t position = start + kFormHeaderSize;
  // The walk stops as soon as both chunks have been seen.
  while (!(haveComm && haveSound) &&
         ReadChunkHeader(stream, position, end, TChunkSizeField::BigEndian32, chunk)) {
    if (chunk.Is("COMM") && !haveComm) {
      ReadComm(stream, chunk, aifc, attributes.AIFFInfo);
      haveComm = true;
    } else if (chunk.Is("SSND") && !haveSound) {
      soundSize = chunk.Size;
      haveSound = true;
    }
    if (!NextChunkPosition(chunk.Body, chunk.Size, end, position)) break;
  }
  const TAIFFInformation& info = attributes.AIFFInfo;
  // For example, 441000 frames at 44100 Hz give 10 seconds.
  const double playTime = info.SampleRate > 0 ? info.SampleFrames / info.SampleRate : 0;
  attributes.PlayTime = std::isfinite(playTime) ? playTime : 0;
  if (attributes.PlayTime > 0) {
    // bytes × 8 / (seconds × 1000) equals bytes / (seconds × 125), rounded half up. 1,764,000
    // bytes over 10 s gives 1411.2, so 1411 kbit/s.
    const double rate = std::trunc(static_cast<double>(soundSize) / (attributes.PlayTime * 125) + 0.5);
    attributes.BitRate = rate < std::numeric_limits<int32_t>::max() ? static_cast<int32_t>(rate)
                                                                    : std::numeric_limits<int32_t>::max();
  }
  stream.SetPosition(saved);
}

uint64_t FindAiffTagChunk(TStream& stream, int64_t start) {
  bool aifc = false;
  if (!IsAiffForm(stream, start, aifc)) return 0;
  const int64_t end = stream.GetSize();
  TChunkHeader chunk;
  int64_t position = start + kFormHeaderSize;
  while (ReadChunkHeader(stream, position, end, TChunkSizeField::BigEndian32, chunk)) {
    if (chunk.Is("ID3 ")) {
      stream.SetPosition(chunk.Body);
      return chunk.Size;
    }
    if (!NextChunkPosition(chunk.Body, chunk.Size, end, position)) break;
  }
  return 0;
}

}  // namespace sonalyne
