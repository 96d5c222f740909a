#pragma once

#include <filesystem>
#include <memory>

#include "platform/io/stream.h"
#include "platform/io/unique_fd.h"

namespace sonalyne {

// A file opened read-only. Reads use pread at the stream's own position, so a
// seek costs no system call.
class TFileStream final : public TStream {
 public:
  // Opens path for reading. Returns null on failure; errorNumber (when given)
  // receives the errno value, which tells "missing" (ENOENT) from other faults.
  static std::unique_ptr<TFileStream> Open(const std::filesystem::path& path, int* errorNumber = nullptr);

  // Takes ownership of an open descriptor; Open is the usual way in.
  explicit TFileStream(TUniqueFd fd) : FFd(std::move(fd)) {}

  int32_t Read(void* buffer, int32_t count) override;
  int32_t Write(const void* buffer, int32_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t GetSize() override;
  bool SetSize(int64_t newSize) override;

 private:
  TUniqueFd FFd;
  int64_t FPosition = 0;
};

}  // namespace sonalyne
