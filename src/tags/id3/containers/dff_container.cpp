/*
 * Reads DSDIFF files: a "FRM8" form of type "DSD " whose chunks carry 64-bit big-endian sizes, the
 * first starting 16 bytes in. DffFormEnd bounds every walk by the form's declared size, or by the
 * stream end when that size does not fit. TDFFInfo::LoadFromStream walks the top-level chunks and
 * descends into "PROP" for rate, channels and compression and into "DST " for frame counts. It
 * then derives sample count, play time, bit rate and ratio. FindDffTagChunk walks the same list
 * looking for "ID3 ".
 */
#include "tags/id3/containers/dff_container.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/io/byte_order.h"
#include "platform/text/text_encoding.h"
#include "tags/id3/containers/chunk_walk.h"
#include "tags/id3/containers/dff_info.h"

namespace sonalyne {
namespace {

constexpr int64_t kFormHeaderSize = 12;
// "FRM8", its size and the form type.
constexpr int64_t kFirstChunk = 16;

template <typename T>
T SaturatingCast(double value) {
  // NaN and values of 0 or below give 0; anything at or above the type's maximum gives that
  // maximum.
  if (!(value > 0)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(value);
}

void ReadVersion(TStream& stream, const TChunkHeader& chunk, TDFFInfo& info) {
  uint8_t version[4];
  if (chunk.Size < 4 || !stream.SetPosition(chunk.Body) || !stream.ReadExact(version, 4)) return;
  info.FormatVersion = std::to_string(version[0]) + "." + std::to_string(version[1]) + "." +
                       std::to_string(version[2]) + "." + std::to_string(version[3]);
}

void ReadCompression(TStream& stream, const TChunkHeader& chunk, TDFFInfo& info) {
  uint8_t type[5];
  if (chunk.Size < 5 || !stream.SetPosition(chunk.Body) || !stream.ReadExact(type, 5)) return;
  const std::string_view id(reinterpret_cast<const char*>(type), 4);
  if (id == "DSD ") {
    info.CompressionName = "Not Compressed";
  } else if (id == "DST ") {
    info.CompressionName = "DST Encoded";
  } else {
    // For any other type, the fifth byte is the name's length, capped to the bytes left in the
    // chunk. Reading continues right after those five bytes.
    std::vector<uint8_t> name;
    if (stream.ReadBytes(std::min<int64_t>(type[4], static_cast<int64_t>(chunk.Size - 5)), name))
      info.CompressionName = Latin1ToUtf8(name);
  }
}

// The property chunk: "SND " followed by its own chunks.
void ReadProperties(TStream& stream, const TChunkHeader& prop, int64_t end, TDFFInfo& info) {
  if (prop.Size < 4 || !FourCCAt(stream, prop.Body, "SND ")) return;
  // The property walk ends at the chunk's own end or at the form end, whichever comes first.
  const int64_t propEnd = prop.Body + static_cast<int64_t>(std::min<uint64_t>(prop.Size, end - prop.Body));
  TChunkHeader chunk;
  int64_t position = prop.Body + 4;
  while (ReadChunkHeader(stream, position, propEnd, TChunkSizeField::BigEndian64, chunk)) {
    uint8_t bytes[4];
    // ReadChunkHeader leaves the stream at the chunk body, so these reads take the value straight
    // from it.
    if (chunk.Is("FS  ") && chunk.Size >= 4 && stream.ReadExact(bytes, 4)) {
      info.SampleRate = LoadBigEndian32(bytes);
    } else if (chunk.Is("CHNL") && chunk.Size >= 2 && stream.ReadExact(bytes, 2)) {
      info.ChannelNumber = LoadBigEndian16(bytes);
    } else if (chunk.Is("CMPR")) {
      ReadCompression(stream, chunk, info);
    }
    if (!NextChunkPosition(chunk.Body, chunk.Size, propEnd, position)) break;
  }
}

// The DST sound chunk: its frame count and rate in "FRTE".
void ReadDstFrameInfo(TStream& stream, const TChunkHeader& dst, int64_t end, TDFFInfo& info) {
  const int64_t dstEnd = dst.Body + static_cast<int64_t>(std::min<uint64_t>(dst.Size, end - dst.Body));
  TChunkHeader chunk;
  int64_t position = dst.Body;
  while (ReadChunkHeader(stream, position, dstEnd, TChunkSizeField::BigEndian64, chunk)) {
    uint8_t bytes[6];
    if (chunk.Is("FRTE") && chunk.Size >= 6 && stream.ReadExact(bytes, 6)) {
      info.DSTFramesCount = LoadBigEndian32(bytes);
      info.DSTFramesRate = LoadBigEndian16(bytes + 4);
      return;
    }
    if (!NextChunkPosition(chunk.Body, chunk.Size, dstEnd, position)) break;
  }
}

}  // namespace

bool IsDffForm(TStream& stream, int64_t start) {
  return FourCCAt(stream, start, "FRM8") && FourCCAt(stream, start + kFormHeaderSize, "DSD ");
}

int64_t DffFormEnd(TStream& stream, int64_t start) {
  const int64_t end = stream.GetSize();
  uint8_t sizeBytes[8];
  if (!stream.SetPosition(start + 4) || !stream.ReadExact(sizeBytes, 8)) return end;
  const uint64_t formSize = LoadBigEndian64(sizeBytes);
  const int64_t room = end - start - kFormHeaderSize;
  // A declared size that reaches or passes the bytes available falls back to the stream end. With
  // start 0, a 1000-byte stream and a form size of 500, the end is 512.
  return room < 0 || formSize >= static_cast<uint64_t>(room)
             ? end
             : start + kFormHeaderSize + static_cast<int64_t>(formSize);
}

uint64_t FindDffTagChunk(TStream& stream, int64_t start) {
  if (!IsDffForm(stream, start)) return 0;
  const int64_t end = DffFormEnd(stream, start);
  TChunkHeader chunk;
  int64_t position = start + kFirstChunk;
  while (ReadChunkHeader(stream, position, end, TChunkSizeField::BigEndian64, chunk)) {
    if (chunk.Is("ID3 ")) {
      stream.SetPosition(chunk.Body);
      return chunk.Size;
    }
    if (!NextChunkPosition(chunk.Body, chunk.Size, end, position)) break;
  }
  return 0;
}

void TDFFInfo::LoadFromStream(TStream& stream) {
  const int64_t start = stream.Position();
  if (!IsDffForm(stream, start)) {
    // Not a DSDIFF form: the position is restored and every field keeps its value.
    stream.SetPosition(start);
    return;
  }
  const int64_t end = DffFormEnd(stream, start);
  bool compressed = false;
  TChunkHeader chunk;
  int64_t position = start + kFirstChunk;
  while (ReadChunkHeader(stream, position, end, TChunkSizeField::BigEndian64, chunk)) {
    if (chunk.Is("FVER")) {
      ReadVersion(stream, chunk, *this);
    } else if (chunk.Is("PROP")) {
      ReadProperties(stream, chunk, end, *this);
    } else if (chunk.Is("DSD ")) {
      SoundDataLength = chunk.Size;
    } else if (chunk.Is("DST ")) {
      SoundDataLength = chunk.Size;
      compressed = true;
      ReadDstFrameInfo(stream, chunk, end, *this);
    }
    if (!NextChunkPosition(chunk.Body, chunk.Size, end, position)) break;
  }

  // Uncompressed DSD has one bit per sample and channel. Ten seconds of stereo at 2822400 Hz is
  // 7,056,000 bytes, and 7,056,000 × 8 / 2 gives 28,224,000 samples.
  if (compressed) {
    // For DST: 3000 frames at 75 frames per second and 2822400 Hz give 3000 × 2822400 / 75 =
    // 112,896,000 samples.
    if (DSTFramesRate != 0)
      SampleCount =
          SaturatingCast<uint64_t>(static_cast<double>(DSTFramesCount) * SampleRate / DSTFramesRate);
  } else if (ChannelNumber != 0) {
    // One bit per sample and channel.
    SampleCount = SaturatingCast<uint64_t>(static_cast<double>(SoundDataLength) * 8 / ChannelNumber);
  }
  // PlayTime is in seconds.
  PlayTime = SampleRate != 0 ? static_cast<double>(SampleCount) / SampleRate : 0;
  if (PlayTime > 0)
    BitRate = SaturatingCast<uint32_t>(std::nearbyint(SoundDataLength * 8.0 / PlayTime / 1000));
  if (SoundDataLength != 0)
    Ratio = static_cast<double>(SampleCount) * ChannelNumber / 8 / static_cast<double>(SoundDataLength);
  // The position is restored to where the form starts.
  stream.SetPosition(start);
}

}  // namespace sonalyne
