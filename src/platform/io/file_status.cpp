/*
 * Fills a TFileStatus from statx, asking for the basic fields and the birth time. A path of
 * PATH_MAX characters or more is split at its last slash: OpenPath opens the folder, and statx
 * looks up the last name relative to it. The result is 0 or the errno value.
 */
#include "platform/io/file_status.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <string>

#include "platform/io/open_file.h"
#include "platform/io/unique_fd.h"

namespace sonalyne {
namespace {

// 2 seconds and 5 nanoseconds give 2000000005.
int64_t Nanoseconds(const struct statx_timestamp& time) {
  return static_cast<int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

}  // namespace

int ReadFileStatus(const std::filesystem::path& path, TFileStatus& status, bool followLinks) {
  const std::string& text = path.native();
  const int flags = followLinks ? 0 : AT_SYMLINK_NOFOLLOW;
  constexpr unsigned kWanted = STATX_BASIC_STATS | STATX_BTIME;
  struct statx info {};
  int result = 0;
  if (text.size() < PATH_MAX) {
    result = ::statx(AT_FDCWD, text.c_str(), flags, kWanted, &info);
  } else {
    // The last name is looked at from its folder, so a link there is not
    // followed when the caller says so.
    const size_t slash = text.rfind('/');
    // Without a slash, or with one at the end, there is no last name to split off.
    if (slash == std::string::npos || slash + 1 == text.size()) return ENAMETOOLONG;
    // For a path like "/name", the folder is "/".
    const TUniqueFd folder(OpenPath(text.substr(0, slash == 0 ? 1 : slash), O_PATH | O_DIRECTORY));
    if (!folder.Valid()) return errno;
    result = ::statx(folder.Get(), text.c_str() + slash + 1, flags, kWanted, &info);
  }
  if (result != 0) return errno;
  // Fields not filled below keep their defaults, such as a BornNs of 0 and a MountRoot of Unknown.
  status = TFileStatus();
  // makedev packs the two parts into one number, in the same form as stat's st_dev.
  status.Device = static_cast<uint64_t>(makedev(info.stx_dev_major, info.stx_dev_minor));
  status.Inode = info.stx_ino;
  status.Size = static_cast<int64_t>(info.stx_size);
  status.ModifiedNs = Nanoseconds(info.stx_mtime);
  status.ChangedNs = Nanoseconds(info.stx_ctime);
  // Set only when the kernel says it supplied a birth time.
  if (info.stx_mask & STATX_BTIME) status.BornNs = Nanoseconds(info.stx_btime);
  status.Links = info.stx_nlink;
  status.Directory = S_ISDIR(info.stx_mode);
  status.Regular = S_ISREG(info.stx_mode);
  // The attribute is believed only when the kernel marks it as supported; otherwise MountRoot
  // stays Unknown.
  if (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT)
    status.MountRoot = (info.stx_attributes & STATX_ATTR_MOUNT_ROOT) ? TFileStatus::TMountRoot::Yes
                                                                     : TFileStatus::TMountRoot::No;
  return 0;
}

}  // namespace sonalyne
