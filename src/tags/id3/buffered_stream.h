#pragma once

#include <array>
#include <cstdint>

#include "platform/io/stream.h"

namespace sonalyne {

// A 1024-byte read (and write) buffer over another stream. Tag readers make
// many small reads and short relative seeks; inside the buffered window these
// cost no call on the wrapped stream. The wrapper never owns that stream.
//
// Invariants: the logical position is FStreamPos + FBufPos; while reading the
// wrapped stream stands at FStreamPos + FBufSize, while writing at FStreamPos.
class TBufferedStream final : public TStream {
 public:
  static constexpr int32_t kBufferSize = 1024;

  explicit TBufferedStream(TStream& stream);
  ~TBufferedStream() override;
  TBufferedStream(const TBufferedStream&) = delete;
  TBufferedStream& operator=(const TBufferedStream&) = delete;

  int32_t Read(void* buffer, int32_t count) override;
  int32_t Write(const void* buffer, int32_t count) override;
  // Clamps the target to 0 .. size; never fails.
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t GetSize() override { return FStreamSize; }
  bool SetSize(int64_t newSize) override;
  TStream& BudgetOwner() override { return FStream.BudgetOwner(); }

 private:
  // Passes pending written bytes on; false when the wrapped stream took fewer.
  bool FlushPending();
  void EmptyBuffer() { FBufPos = FBufSize = 0; }

  std::array<uint8_t, kBufferSize> FBuf{};
  int32_t FBufPos = 0;
  int32_t FBufSize = 0;
  TStream& FStream;
  int64_t FStreamPos = 0;
  int64_t FStreamSize = 0;
  bool FWriting = false;
};

}  // namespace sonalyne
