#pragma once

#include <cstdint>
#include <string_view>

#include "platform/io/stream.h"

namespace sonalyne {

// How a container stores the size after a chunk identifier.
enum class TChunkSizeField : uint8_t { LittleEndian32, BigEndian32, BigEndian64 };

struct TChunkHeader {
  char ID[4] = {};
  uint64_t Size = 0;
  // Stream offset of the chunk body.
  int64_t Body = 0;

  bool Is(std::string_view id) const { return id.size() == 4 && std::string_view(ID, 4) == id; }
};

// Chunk identifiers are four printable ASCII characters. Anything else means
// a walk has left the chunks (zeros, or a size that pointed astray); walking
// on would step through gigabytes of zeros eight bytes at a time.
bool IsChunkID(const void* id);

// Reads the chunk header at position. False when the header does not fit
// before end, or when its identifier is not a chunk identifier: the walk ends
// there.
bool ReadChunkHeader(TStream& stream, int64_t position, int64_t end, TChunkSizeField sizeField,
                     TChunkHeader& chunk);

// The offset after a chunk whose body takes bodySize bytes, rounded up to an
// even size. False when that lies past end or cannot be represented: the walk
// ends there.
bool NextChunkPosition(int64_t body, uint64_t bodySize, int64_t end, int64_t& next);

// Four bytes at position equal id.
bool FourCCAt(TStream& stream, int64_t position, std::string_view id);

}  // namespace sonalyne
