/*
 * Finds an APEv2 tag's size from its 32-byte "APETAGEX" footer. The footer sits at the end of the
 * stream or, when a 128-byte "TAG" block ends the stream, just before it. The caller's position is
 * restored.
 */
#include "tags/mpeg/apev2_footer.h"

#include <cstring>
#include <limits>

#include "platform/io/byte_order.h"

namespace sonalyne {
namespace {

constexpr int64_t kID3v1Size = 128;
constexpr int64_t kFooterSize = 32;

// Reads count bytes at position; false when the position lies before the
// start or fewer bytes remain.
bool ReadAt(TStream& stream, int64_t position, uint8_t* out, int32_t count) {
  return position >= 0 && stream.SetPosition(position) && stream.ReadExact(out, count);
}

}  // namespace

int32_t ReadAPEv2TagSize(TStream& stream) {
  const int64_t saved = stream.Position();
  const int64_t size = stream.GetSize();
  uint8_t marker[3];
  const bool hasID3v1 = ReadAt(stream, size - kID3v1Size, marker, 3) && std::memcmp(marker, "TAG", 3) == 0;
  // Example: a 10000-byte stream ending in an ID3v1 tag has its footer at 10000 - 32 - 128 = 9840.
  const int64_t footer = size - kFooterSize - (hasID3v1 ? kID3v1Size : 0);
  int32_t result = 0;
  uint8_t bytes[kFooterSize];
  if (ReadAt(stream, footer, bytes, kFooterSize) && std::memcmp(bytes, "APETAGEX", 8) == 0) {
    const uint32_t tagSize = LoadLittleEndian32(bytes + 12);
    // The stated size must fit between the stream start and the footer's end, and it must fit the
    // int32 result.
    if (tagSize <= static_cast<uint64_t>(footer + kFooterSize) &&
        tagSize <= static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
      result = static_cast<int32_t>(tagSize);
  }
  stream.SetPosition(saved);
  return result;
}

}  // namespace sonalyne
