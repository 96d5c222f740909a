/*
 * Reads the properties of a DSF file and locates its tag, given the offset of its "DSD " chunk.
 * ParseDsfAttributes reads the "DSD " chunk's own size to find the "fmt " chunk right after it. It
 * decodes that chunk's little-endian fields into DSFInfo and derives play time, sample count and
 * bit rate, restoring the stream position at the end. FindDsfTag reads the 64-bit metadata pointer
 * at offset 20 of the "DSD " chunk and, when the pointer is usable, leaves the stream there.
 */
#include "tags/id3/containers/dsf_container.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/io/byte_order.h"
#include "tags/id3/containers/chunk_walk.h"

namespace sonalyne {
namespace {

// A stream with fewer than these 28 bytes after start cannot hold the "DSD " chunk, so both
// functions give up.
constexpr int64_t kDsdChunkSize = 28;
constexpr int64_t kMetadataPointerOffset = 20;
// Version, format, channel type and count, frequency, bits, sample count and
// block size.
constexpr int64_t kFmtFieldsSize = 40;
// "fmt " and its 64-bit size.
constexpr int64_t kFmtHeaderSize = 12;

// Stored values 1 to 7 map in order onto the enumerators after dsfctUnknown; 0 and anything above
// 7 become dsfctUnknown.
TDSFChannelType ChannelTypeOf(uint32_t value) {
  return value >= 1 && value <= 7 ? static_cast<TDSFChannelType>(value) : TDSFChannelType::dsfctUnknown;
}

}  // namespace

void ParseDsfAttributes(TStream& stream, int64_t start, TContainerAttributes& attributes) {
  const int64_t saved = stream.Position();
  const int64_t end = stream.GetSize();
  uint8_t sizeBytes[8];
  // On a short stream or a failed read the position is restored and attributes stay untouched.
  if (end - start < kDsdChunkSize || !stream.SetPosition(start + 4) || !stream.ReadExact(sizeBytes, 8)) {
    stream.SetPosition(saved);
    return;
  }
  // The chunk size counts its own header.
  const uint64_t dsdSize = LoadLittleEndian64(sizeBytes);
  // Clamping to the bytes left keeps a huge stated size from pushing the position past the stream:
  // a size of 2^64-1 in a 1000-byte stream lands at start + 1000.
  const int64_t fmtPosition = start + static_cast<int64_t>(std::min<uint64_t>(dsdSize, end - start));
  uint8_t fields[kFmtFieldsSize] = {};
  // A stated size below 28 cannot be a whole "DSD " chunk and is refused.
  if (dsdSize >= static_cast<uint64_t>(kDsdChunkSize) && FourCCAt(stream, fmtPosition, "fmt ") &&
      stream.SetPosition(fmtPosition + kFmtHeaderSize)) {
    stream.ReadExact(fields, kFmtFieldsSize);
    TDSFInfo& info = attributes.DSFInfo;
    info.FormatVersion = LoadLittleEndian32(fields);
    info.FormatID = LoadLittleEndian32(fields + 4);
    info.ChannelType = ChannelTypeOf(LoadLittleEndian32(fields + 8));
    info.ChannelNumber = LoadLittleEndian32(fields + 12);
    info.SamplingFrequency = LoadLittleEndian32(fields + 16);
    info.BitsPerSample = LoadLittleEndian32(fields + 20);
    info.SampleCount = LoadLittleEndian64(fields + 24);
    info.BlockSizePerChannel = LoadLittleEndian32(fields + 32);
    // Seconds are samples over frequency: 28,224,000 samples at 2,822,400 Hz give 10 s.
    info.PlayTime =
        info.SamplingFrequency != 0 ? static_cast<double>(info.SampleCount) / info.SamplingFrequency : 0;
    attributes.PlayTime = info.PlayTime;
    // Clamped so a count above the int64 range cannot turn negative.
    attributes.SampleCount =
        static_cast<int64_t>(std::min<uint64_t>(info.SampleCount, std::numeric_limits<int64_t>::max()));
    if (info.PlayTime > 0) {
      // Channels × samples × bits gives bits, /8 gives bytes, /PlayTime gives bytes per second and
      // /125 gives kbit/s. With 2 channels, 28,224,000 samples, 1 bit and 10 s: 7,056,000 bytes /
      // 10 / 125 = 5644.8, rounded to 5645.
      const double rate = std::nearbyint(static_cast<double>(info.ChannelNumber) * info.SampleCount *
                                         info.BitsPerSample / 8 / info.PlayTime / 125);
      // Rates beyond the int32 range are stored as its maximum.
      attributes.BitRate = rate < std::numeric_limits<int32_t>::max() ? static_cast<int32_t>(rate)
                                                                      : std::numeric_limits<int32_t>::max();
    }
  }
  stream.SetPosition(saved);
}

// Returns the bytes from the pointer to the stream's end, not a tag size. With start 0, a
// 10,000-byte stream and pointer 9000, it returns 1000 with the stream at 9000.
uint64_t FindDsfTag(TStream& stream, int64_t start) {
  const int64_t end = stream.GetSize();
  uint8_t pointerBytes[8];
  if (end - start < kDsdChunkSize || !stream.SetPosition(start + kMetadataPointerOffset) ||
      !stream.ReadExact(pointerBytes, 8))
    return 0;
  const uint64_t pointer = LoadLittleEndian64(pointerBytes);
  // The pointer is relative to start; 0 means there is no metadata, and one at or past the
  // stream's length is refused.
  if (pointer == 0 || pointer >= static_cast<uint64_t>(end - start)) return 0;
  stream.SetPosition(start + static_cast<int64_t>(pointer));
  return static_cast<uint64_t>(end - start) - pointer;
}

}  // namespace sonalyne
