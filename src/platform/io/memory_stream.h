#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/io/stream.h"

namespace sonalyne {

// A stream over bytes held in memory; tests and fuzz harnesses feed parsers
// through it, and readers use it for data already extracted from a file.
class TMemoryStream final : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<uint8_t> bytes) : FBytes(std::move(bytes)) {}
  explicit TMemoryStream(std::span<const uint8_t> bytes) : FBytes(bytes.begin(), bytes.end()) {}

  int32_t Read(void* buffer, int32_t count) override;
  int32_t Write(const void* buffer, int32_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t GetSize() override { return static_cast<int64_t>(FBytes.size()); }
  bool SetSize(int64_t newSize) override;

  const std::vector<uint8_t>& Bytes() const { return FBytes; }

 private:
  std::vector<uint8_t> FBytes;
  int64_t FPosition = 0;
};

}  // namespace sonalyne
