/*
 * Returns the size reported by StatPath, or -1 for an empty path, a failed stat or a directory.
 */
#include "search/workers/file_size.h"

#include <sys/stat.h>

#include "platform/io/open_file.h"

namespace sonalyne {

int64_t FileSizeOf(const std::filesystem::path& fileName) {
  struct stat info {};
  if (fileName.empty() || StatPath(fileName, info) != 0 || S_ISDIR(info.st_mode)) return -1;
  return static_cast<int64_t>(info.st_size);
}

}  // namespace sonalyne
