#include "search/cache/file_identity.h"

#include <sys/stat.h>

#include "platform/io/open_file.h"

namespace sonalyne {

bool ReadFileIdentity(const std::filesystem::path& fileName, TFileIdentity& identity) {
  struct stat info {};
  if (StatPath(fileName, info) != 0) return false;
  identity.Device = static_cast<uint64_t>(info.st_dev);
  identity.Inode = static_cast<uint64_t>(info.st_ino);
  identity.Size = static_cast<int64_t>(info.st_size);
  identity.ModifiedNs = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return true;
}

}  // namespace sonalyne
