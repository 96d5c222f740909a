/*
 * Imitates a disk failing part-way through a file. GetSize and Seek see every byte, but Read stops
 * at readableBytes and returns 0 there, just as it does at the end of the data. Write returns 0
 * and SetSize false, so nothing can be changed.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/io/stream.h"

namespace sonalyne::test {

// A stream whose bytes after the first readableBytes cannot be read, although
// its size counts them: a disk that fails part-way through a file.
class TFailingStream final : public TStream {
 public:
  TFailingStream(std::vector<uint8_t> bytes, int64_t readableBytes)
      : FBytes(std::move(bytes)), FReadable(readableBytes) {}

  int32_t Read(void* buffer, int32_t count) override {
    const int64_t limit = std::min<int64_t>(FReadable, static_cast<int64_t>(FBytes.size()));
    // A non-positive count, or a position at or past the limit, returns 0 and leaves the position
    // where it was.
    if (count <= 0 || FPosition >= limit) return 0;
    // A read that straddles the limit returns the part before it: at position 0 with limit 4, a
    // 7-byte read gives 4 bytes.
    const auto n = static_cast<int32_t>(std::min<int64_t>(count, limit - FPosition));
    std::memcpy(buffer, FBytes.data() + FPosition, static_cast<size_t>(n));
    FPosition += n;
    return n;
  }
  int32_t Write(const void*, int32_t) override { return 0; }
  int64_t Seek(int64_t offset, TSeekOrigin origin) override {
    const int64_t base = origin == TSeekOrigin::Beginning ? 0
                         : origin == TSeekOrigin::Current ? FPosition
                                                          : GetSize();
    // Seeking before 0 returns -1 and keeps the position. Seeking past the end is allowed, and
    // later reads there return 0.
    if (base + offset < 0) return -1;
    FPosition = base + offset;
    return FPosition;
  }
  int64_t GetSize() override { return static_cast<int64_t>(FBytes.size()); }
  bool SetSize(int64_t) override { return false; }

 private:
  std::vector<uint8_t> FBytes;
  int64_t FReadable;
  int64_t FPosition = 0;
};

}  // namespace sonalyne::test
