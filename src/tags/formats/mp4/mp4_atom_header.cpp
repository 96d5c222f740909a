/*
 * Reads the size and type that begin each MP4 atom and works out where the atom ends, keeping that
 * end within int64_t.
 */
#include "tags/formats/mp4/mp4_atom_header.h"

#include <algorithm>
#include <limits>

#include "platform/io/byte_order.h"

namespace sonalyne {

int64_t TMP4AtomHeader::End() const {
  constexpr auto kMax = std::numeric_limits<int64_t>::max();
  // Start 100 with Size 2^63 would pass INT64_MAX, so the end is held at INT64_MAX.
  if (Size > static_cast<uint64_t>(kMax - Start)) return kMax;
  return Start + static_cast<int64_t>(Size);
}

bool ReadAtomHeader(TStream& stream, bool sizeCheck, TMP4AtomHeader& header, int64_t limit) {
  header = {};
  const int64_t size = stream.GetSize();
  header.Start = stream.Position();
  if (header.Start >= size) return true;
  std::array<uint8_t, 8> bytes{};
  stream.ReadExact(bytes.data(), bytes.size());
  header.Read = true;
  header.Size = LoadBigEndian32(bytes.data());
  std::copy_n(bytes.begin() + 4, 4, header.Type.begin());
  // A size of 1 means a 64-bit size follows the type, which makes the header 16 bytes.
  if (header.Size == 1) {
    stream.ReadExact(bytes.data(), bytes.size());
    header.Size = LoadBigEndian64(bytes.data());
    header.HeaderSize = 16;
  }
  if (!sizeCheck) return true;
  const int64_t end = std::min(limit, size);
  // A declared size of 0 counts as smaller than the header, so checked reads reject it.
  return !header.SmallerThanHeader() && header.End() <= end;
}

}  // namespace sonalyne
