/*
 * lstat looks at the path itself, so a dangling symbolic link still counts as present.
 */
#include "ui/file_actions/file_presence.h"

#include <sys/stat.h>

#include <cerrno>

namespace sonalyne {

bool FileIsGone(const std::filesystem::path& fileName) {
  struct stat info {};
  if (::lstat(fileName.c_str(), &info) == 0) return false;
  return errno == ENOENT || errno == ENOTDIR;
}

}  // namespace sonalyne
