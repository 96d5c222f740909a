#pragma once

#include <filesystem>
#include <memory>

#include "platform/io/stream.h"
#include "platform/io/unique_fd.h"

namespace sonalyne {

// What all the readers of one opened file may take into memory together
// (tags, pictures, comment packets); see TStream::Reserve.
inline constexpr int64_t kFileReadBudget = int64_t{64} << 20;

// A regular file opened read-only. Reads use pread at the stream's own
// position, so a seek costs no system call. The stream is the file as it was
// when opened: one that grows meanwhile is read no further than its size then,
// so a parser's walk over it always ends.
class TFileStream final : public TStream {
 public:
  // Opens path (of any length) for reading. Returns null on failure;
  // errorNumber (when given) receives the errno value, which tells "missing"
  // (ENOENT) from other faults, or kNotRegularFile (open_file.h) for a FIFO,
  // device or socket, which is never opened.
  static std::unique_ptr<TFileStream> Open(const std::filesystem::path& path, int* errorNumber = nullptr);

  // Takes ownership of an open descriptor; Open is the usual way in.
  explicit TFileStream(TUniqueFd fd);

  int32_t Read(void* buffer, int32_t count) override;
  int32_t Write(const void* buffer, int32_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t GetSize() override;
  bool SetSize(int64_t newSize) override;

 private:
  TUniqueFd FFd;
  int64_t FPosition = 0;
  int64_t FSize = 0;
};

}  // namespace sonalyne
