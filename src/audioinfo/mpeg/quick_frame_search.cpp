#include "audioinfo/mpeg/quick_frame_search.h"

#include <array>
#include <cstddef>

#include "platform/io/byte_order.h"

namespace sonalyne {

int64_t FindQuickMPEGFrame(TStream& stream, int64_t start) {
  if (start < 0 || !stream.SetPosition(start)) return -1;
  // Read in blocks: the search is defined byte by byte, and a pair split
  // between two blocks is still found through the carried last byte.
  std::array<uint8_t, 4096> block;
  int64_t blockStart = start;
  bool previousWasFF = false;
  for (;;) {
    const int32_t got = stream.Read(block.data(), static_cast<int32_t>(block.size()));
    if (got <= 0) return -1;
    const auto count = static_cast<size_t>(got);
    if (previousWasFF && IsQuickMPEGSecondByte(block[0])) return blockStart - 1;
    for (size_t i = 0; i + 1 < count; ++i) {
      if (block[i] == 0xFF && IsQuickMPEGSecondByte(block[i + 1]))
        return blockStart + static_cast<int64_t>(i);
    }
    previousWasFF = block[count - 1] == 0xFF;
    blockStart += got;
  }
}

uint32_t ReadQuickMPEGHeader(TStream& stream, int64_t position) {
  uint8_t bytes[4];
  if (position < 0 || !stream.SetPosition(position) || !stream.ReadExact(bytes, 4)) return 0;
  return LoadBigEndian32(bytes);
}

}  // namespace sonalyne
