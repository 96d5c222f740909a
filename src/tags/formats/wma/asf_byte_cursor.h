#pragma once

#include <cstdint>
#include <span>

#include "platform/io/byte_order.h"
#include "tags/formats/guid.h"

namespace sonalyne {

// Reads little-endian fields from the body of one ASF object. A read that
// would pass the end fails and leaves the cursor where it was.
class TAsfByteCursor {
 public:
  explicit TAsfByteCursor(std::span<const uint8_t> bytes) : FBytes(bytes) {}

  size_t Left() const { return FBytes.size() - FPosition; }
  size_t Position() const { return FPosition; }

  bool Word(uint16_t& value) { return Load(2, value, LoadLittleEndian16); }
  bool DWord(uint32_t& value) { return Load(4, value, LoadLittleEndian32); }
  bool QWord(uint64_t& value) { return Load(8, value, LoadLittleEndian64); }
  bool Guid(TGuid& guid) {
    std::span<const uint8_t> bytes;
    if (!Take(16, bytes)) return false;
    guid = GuidFromBytes(bytes);
    return true;
  }
  bool Take(uint64_t count, std::span<const uint8_t>& out) {
    if (count > Left()) return false;
    out = FBytes.subspan(FPosition, static_cast<size_t>(count));
    FPosition += static_cast<size_t>(count);
    return true;
  }
  bool Skip(uint64_t count) {
    std::span<const uint8_t> ignored;
    return Take(count, ignored);
  }

 private:
  template <typename T, typename Loader>
  bool Load(size_t size, T& value, Loader load) {
    if (size > Left()) return false;
    value = load(FBytes.data() + FPosition);
    FPosition += size;
    return true;
  }

  std::span<const uint8_t> FBytes;
  size_t FPosition = 0;
};

}  // namespace sonalyne
