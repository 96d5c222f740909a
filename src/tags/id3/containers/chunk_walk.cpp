/*
 * Helpers for walking IFF-style chunk lists: reading a header at an offset, checking its
 * identifier, stepping over a body with even padding and comparing four-byte tags. Each bounds its
 * work by an end given by the caller, so a corrupt size ends the walk rather than seeking outside
 * the data.
 */
#include "tags/id3/containers/chunk_walk.h"

#include <cstring>

#include "platform/io/byte_order.h"

namespace sonalyne {

bool IsChunkID(const void* id) {
  const auto* bytes = static_cast<const uint8_t*>(id);
  for (int i = 0; i < 4; ++i)
    if (bytes[i] < 0x20 || bytes[i] > 0x7E) return false;
  return true;
}

bool ReadChunkHeader(TStream& stream, int64_t position, int64_t end, TChunkSizeField sizeField,
                     TChunkHeader& chunk) {
  const int64_t headerSize = sizeField == TChunkSizeField::BigEndian64 ? 12 : 8;
  // Written as position > end - headerSize, so position + headerSize is never computed and cannot
  // overflow.
  if (position < 0 || position > end - headerSize || !stream.SetPosition(position)) return false;
  uint8_t header[12];
  if (!stream.ReadExact(header, headerSize) || !IsChunkID(header)) return false;
  std::memcpy(chunk.ID, header, 4);
  switch (sizeField) {
    case TChunkSizeField::LittleEndian32:
      chunk.Size = LoadLittleEndian32(header + 4);
      break;
    case TChunkSizeField::BigEndian32:
      chunk.Size = LoadBigEndian32(header + 4);
      break;
    case TChunkSizeField::BigEndian64:
      chunk.Size = LoadBigEndian64(header + 4);
      break;
  }
  // Body is set whatever Size says. Callers check the size against the end through
  // NextChunkPosition.
  chunk.Body = position + headerSize;
  return true;
}

bool NextChunkPosition(int64_t body, uint64_t bodySize, int64_t end, int64_t& next) {
  if (body < 0 || body > end) return false;
  const uint64_t room = static_cast<uint64_t>(end - body);
  // Compared before rounding, so neither the rounding nor the sum can overflow.
  if (bodySize > room) return false;
  // A body at 100 with size 7 is padded to 8, giving next = 108.
  const uint64_t padded = bodySize + (bodySize & 1);
  if (padded > room) return false;
  next = body + static_cast<int64_t>(padded);
  return true;
}

bool FourCCAt(TStream& stream, int64_t position, std::string_view id) {
  uint8_t bytes[4];
  return position >= 0 && stream.SetPosition(position) && stream.ReadExact(bytes, 4) &&
         std::memcmp(bytes, id.data(), 4) == 0;
}

}  // namespace sonalyne
