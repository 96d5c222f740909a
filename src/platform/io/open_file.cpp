#include "platform/io/open_file.h"

#include <fcntl.h>
#include <limits.h>

#include <cerrno>
#include <string>

namespace sonalyne {
namespace {

int RetryOpenAt(int dirFd, const char* name, int flags) {
  int fd;
  do {
    fd = ::openat(dirFd, name, flags | O_CLOEXEC, 0);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Opens the folder that holds the rest of a long path: `text` from `start` on
// is cut at separators into pieces shorter than the system's limit, each
// opened relative to the one before. On return `start` indexes the part left
// for the last call, which fits the limit. `folder` stays invalid (the
// current folder) when the path fits as it is; false with errno set on failure.
bool OpenLeadingFolders(const std::string& text, size_t& start, TUniqueFd& folder) {
  while (text.size() - start >= PATH_MAX) {
    const size_t cut = text.rfind('/', start + PATH_MAX - 1);
    if (cut == std::string::npos || cut < start) {
      // One name longer than the limit: no file system has such names.
      errno = ENAMETOOLONG;
      return false;
    }
    std::string piece = text.substr(start, cut - start);
    if (piece.empty()) piece = cut == 0 ? "/" : ".";
    const int fd = RetryOpenAt(folder.Valid() ? folder.Get() : AT_FDCWD, piece.c_str(), O_PATH | O_DIRECTORY);
    if (fd < 0) return false;
    folder.Reset(fd);
    start = cut + 1;
  }
  return true;
}

}  // namespace

int OpenPath(const std::filesystem::path& path, int flags) {
  const std::string& text = path.native();
  size_t start = 0;
  TUniqueFd folder;
  if (!OpenLeadingFolders(text, start, folder)) return -1;
  return RetryOpenAt(folder.Valid() ? folder.Get() : AT_FDCWD, text.c_str() + start, flags);
}

int StatPath(const std::filesystem::path& path, struct stat& info, bool followLinks) {
  const std::string& text = path.native();
  const int flags = followLinks ? 0 : AT_SYMLINK_NOFOLLOW;
  if (text.size() < PATH_MAX) return ::fstatat(AT_FDCWD, text.c_str(), &info, flags) == 0 ? 0 : errno;
  // The last name is looked at from its folder, so a link there is not followed
  // when the caller says so.
  const size_t slash = text.rfind('/');
  if (slash == std::string::npos || slash + 1 == text.size()) return ENAMETOOLONG;
  const TUniqueFd folder(OpenPath(text.substr(0, slash == 0 ? 1 : slash), O_PATH | O_DIRECTORY));
  if (!folder.Valid()) return errno;
  return ::fstatat(folder.Get(), text.c_str() + slash + 1, &info, flags) == 0 ? 0 : errno;
}

TUniqueFd OpenRegularFile(const std::filesystem::path& path, int* errorNumber) {
  const auto fail = [errorNumber](int error) {
    if (errorNumber) *errorNumber = error;
    return TUniqueFd();
  };
  // Opening some devices has effects of its own (a tape rewinds on close), so
  // only what looks like a regular file is opened at all.
  struct stat info {};
  if (const int error = StatPath(path, info); error != 0) return fail(error);
  if (S_ISDIR(info.st_mode)) return fail(EISDIR);
  if (!S_ISREG(info.st_mode)) return fail(kNotRegularFile);
  // Non-blocking, in case the name was replaced by a FIFO meanwhile.
  TUniqueFd fd(OpenPath(path, O_RDONLY | O_NONBLOCK | O_NOCTTY));
  if (!fd.Valid()) return fail(errno);
  if (::fstat(fd.Get(), &info) != 0) return fail(errno);
  if (S_ISDIR(info.st_mode)) return fail(EISDIR);
  if (!S_ISREG(info.st_mode)) return fail(kNotRegularFile);
  const int statusFlags = ::fcntl(fd.Get(), F_GETFL);
  if (statusFlags >= 0) ::fcntl(fd.Get(), F_SETFL, statusFlags & ~O_NONBLOCK);
  if (errorNumber) *errorNumber = 0;
  return fd;
}

}  // namespace sonalyne
