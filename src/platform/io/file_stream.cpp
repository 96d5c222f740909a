/*
 * TFileStream reads a regular file with pread at a position it keeps itself. Open goes through
 * OpenRegularFile, and the constructor sets the read budget and records the size once. Writes and
 * size changes are refused.
 */
#include "platform/io/file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "platform/io/open_file.h"

namespace sonalyne {

std::unique_ptr<TFileStream> TFileStream::Open(const std::filesystem::path& path, int* errorNumber) {
  TUniqueFd fd = OpenRegularFile(path, errorNumber);
  if (!fd.Valid()) return nullptr;
  return std::make_unique<TFileStream>(std::move(fd));
}

TFileStream::TFileStream(TUniqueFd fd) : FFd(std::move(fd)) {
  SetReadBudget(kFileReadBudget);
  struct stat info {};
  // If fstat fails or the file is empty, FSize stays 0 and every read returns nothing.
  if (::fstat(FFd.Get(), &info) == 0 && info.st_size > 0) FSize = static_cast<int64_t>(info.st_size);
}

int32_t TFileStream::Read(void* buffer, int32_t count) {
  if (count <= 0 || FPosition < 0 || FPosition >= FSize) return 0;
  // Capped at what is left: with a size of 100, a position of 90 and a count of 50, it reads 10.
  const auto wanted = static_cast<size_t>(std::min<int64_t>(count, FSize - FPosition));
  ssize_t got;
  do {
    got = ::pread(FFd.Get(), buffer, wanted, FPosition);
  } while (got < 0 && errno == EINTR);
  // An error, or an end of file reached early because the file shrank, returns 0 and leaves the
  // position where it was.
  if (got <= 0) return 0;
  FPosition += got;
  return static_cast<int32_t>(got);
}

int32_t TFileStream::Write(const void*, int32_t) {
  return 0;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
  int64_t base = 0;
  if (origin == TSeekOrigin::Current) base = FPosition;
  if (origin == TSeekOrigin::End) base = GetSize();
  // Seeking past the end is allowed. An overflow or a negative result returns -1 and keeps the
  // position; End with -10 on a 100-byte file gives 90.
  if ((offset > 0 && base > std::numeric_limits<int64_t>::max() - offset) || base + offset < 0) return -1;
  FPosition = base + offset;
  return FPosition;
}

int64_t TFileStream::GetSize() {
  return FSize;
}

bool TFileStream::SetSize(int64_t) {
  return false;
}

}  // namespace sonalyne
