#include "platform/io/file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <limits>

namespace sonalyne {

std::unique_ptr<TFileStream> TFileStream::Open(const std::filesystem::path& path, int* errorNumber) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errorNumber) *errorNumber = errno;
    return nullptr;
  }
  TUniqueFd owned(fd);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    if (errorNumber) *errorNumber = S_ISDIR(info.st_mode) ? EISDIR : errno;
    return nullptr;
  }
  if (errorNumber) *errorNumber = 0;
  return std::make_unique<TFileStream>(std::move(owned));
}

int32_t TFileStream::Read(void* buffer, int32_t count) {
  if (count <= 0 || FPosition < 0) return 0;
  ssize_t got;
  do {
    got = ::pread(FFd.Get(), buffer, static_cast<size_t>(count), FPosition);
  } while (got < 0 && errno == EINTR);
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
  if ((offset > 0 && base > std::numeric_limits<int64_t>::max() - offset) || base + offset < 0) return -1;
  FPosition = base + offset;
  return FPosition;
}

int64_t TFileStream::GetSize() {
  struct stat info {};
  if (::fstat(FFd.Get(), &info) != 0) return 0;
  return static_cast<int64_t>(info.st_size);
}

bool TFileStream::SetSize(int64_t) {
  return false;
}

}  // namespace sonalyne
