/*
 * Measures an ID3v2 tag at the very start of a stream so callers can skip over it.
 */
#include "tags/formats/leading_id3v2.h"

#include <array>

#include "platform/io/byte_order.h"

namespace sonalyne {

int64_t LeadingId3v2Size(TStream& stream) {
  std::array<uint8_t, 10> header{};
  if (!stream.SetPosition(0)) return 0;
  stream.ReadExact(header.data(), header.size());
  if (header[0] != 'I' || header[1] != 'D' || header[2] != '3') return 0;
  // Synchsafe bytes carry seven bits each: 00 00 02 01 give 2*128+1 = 257, so 267 with the header.
  const int64_t size = int64_t{LoadSynchsafe32(header.data() + 6)} + 10;
  return size > stream.GetSize() ? 0 : size;
}

}  // namespace sonalyne
