#include "search/files/files_process.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <set>
#include <utility>

#include "platform/io/open_file.h"
#include "platform/io/unique_fd.h"

namespace sonalyne {

// One folder of the walk: where it is, its listing, how far its subfolders
// are walked, and the accepted files of its tree so far.
struct TFilesProcess::TFrame {
  struct TFolderEntry {
    std::string Name;
    bool Link = false;  // reached through a symbolic link that is followed
  };
  struct TFileEntry {
    std::string Name;
    dev_t Device = 0;
    ino_t Inode = 0;
    bool Readable = true;
    bool SkippedLink = false;  // a link to a file, not followed: counted, never reported
  };

  std::filesystem::path Dir;
  std::string Name;  // in the parent folder
  bool Link = false;
  dev_t Device = 0;
  ino_t Inode = 0;
  // Closed while deeper folders are walked when too many are open; see
  // ReopenParent.
  TUniqueFd Fd;
  std::vector<TFolderEntry> SubFolders;
  std::vector<TFileEntry> Files;
  size_t NextSubFolder = 0;
  int64_t Count = 0;
};

namespace {

// Folders kept open at once: the root and the deepest ones. A deeper folder's
// parent is opened again through ".." when the walk climbs back to it.
constexpr size_t kMaxOpenFolders = 64;

struct TDirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

int OpenFolderAt(int parent, const std::string& name, bool followLink) {
  int fd;
  do {
    fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// A folder that vanished or was replaced by something else between its
// listing and its opening was not there to be read: nothing was lost.
bool GoneMeanwhile(int error) {
  return error == ENOENT || error == ENOTDIR || error == ELOOP;
}

bool SameFolder(int fd, dev_t device, ino_t inode) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && info.st_dev == device && info.st_ino == inode;
}

TMediaTypes MediaTypeOf(TDriveKind kind) {
  switch (kind) {
    case TDriveKind::Removable:
      return TMediaTypes::mtDRIVE_REMOVABLE;
    case TDriveKind::Remote:
      return TMediaTypes::mtDRIVE_REMOTE;
    case TDriveKind::CdRom:
      return TMediaTypes::mtDRIVE_CDROM;
    case TDriveKind::RamDisk:
      return TMediaTypes::mtDRIVE_RAMDISK;
    default:
      return TMediaTypes::mtDRIVE_FIXED;
  }
}

}  // namespace

bool TMediaTypesSet::Selects(TDriveKind kind) const {
  return kind != TDriveKind::Pseudo && Contains(MediaTypeOf(kind));
}

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
  if (pattern == "*.*" || pattern == "*") return true;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  // Greedy match with one backtrack point, linear in practice.
  size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*')
    ++p;
  return p == pattern.size();
}

TFilesProcess::TFilesProcess() : MountTable(ListMounts) {}

void TFilesProcess::BeginRun() {
  fProgress = 0;
  fFileCount = 0;
  fCancel = false;
  fSkips = TWalkSkips();
  fIdentities.Clear();
  fMounts = MountTable ? MountTable() : std::vector<TMountEntry>();
}

std::vector<std::filesystem::path> TFilesProcess::Roots() const {
  if (!Path.empty()) return {Path};
  std::vector<std::filesystem::path> roots;
  for (const auto& mount : fMounts)
    if (MediaTypes.Selects(mount.Kind)) roots.push_back(mount.MountPoint);
  std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.native() < b.native(); });
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  return roots;
}

bool TFilesProcess::Execute() {
  bool completed = true;
  try {
    BeginRun();
    for (const auto& root : Roots()) {
      if (fCancel) break;
      Walk(root, Criteria, Recurse, TMode::Process);
    }
  } catch (...) {
    completed = false;
  }
  if (OnProcessingFinished) OnProcessingFinished(*this);
  return completed;
}

int64_t TFilesProcess::Count() {
  try {
    BeginRun();
    for (const auto& root : Roots()) {
      if (fCancel) break;
      Walk(root, Criteria, Recurse, TMode::CountOnly);
    }
  } catch (...) {
    // What was counted before the failure stands.
  }
  return fFileCount;
}

int32_t TFilesProcess::RecurseProcess(const std::filesystem::path& dirPath, const std::string& criteria,
                                      bool recurse) {
  return static_cast<int32_t>(Walk(dirPath, criteria, recurse, TMode::Process));
}

int64_t TFilesProcess::CountFiles(const std::filesystem::path& dirPath, const std::string& criteria,
                                  bool recurse) {
  return Walk(dirPath, criteria, recurse, TMode::CountOnly);
}

bool TFilesProcess::AcceptFile(const std::filesystem::path& fileName) {
  bool accept = true;
  if (OnFileAcceptCallback) OnFileAcceptCallback(*this, fileName, fCancel, accept);
  return accept;
}

TWalkSkips& TWalkSkips::operator+=(const TWalkSkips& other) {
  UnreadableFolders += other.UnreadableFolders;
  UnenterableFolders += other.UnenterableFolders;
  UnreadableFiles += other.UnreadableFiles;
  RepeatedPaths += other.RepeatedPaths;
  SymbolicLinks += other.SymbolicLinks;
  return *this;
}

void TFilesProcess::ListFolder(TFrame& frame, const std::string& criteria, bool recurse) {
  // The listing owns a descriptor of its own; the frame's stays for opening
  // the subfolders later.
  const int listingFd = ::fcntl(frame.Fd.Get(), F_DUPFD_CLOEXEC, 0);
  if (listingFd < 0) {
    ++fSkips.UnreadableFolders;
    return;
  }
  std::unique_ptr<DIR, TDirCloser> handle(::fdopendir(listingFd));
  if (!handle) {
    ::close(listingFd);
    ++fSkips.UnreadableFolders;
    return;
  }
  const int fd = frame.Fd.Get();
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(handle.get());
    if (!entry) {
      // What was listed before a read error stays.
      if (errno != 0) ++fSkips.UnreadableFolders;
      break;
    }
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat info {};
    if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
      // Names can be read but not looked up: the folder lacks search permission.
      if (errno == EACCES) {
        ++fSkips.UnenterableFolders;
        frame.SubFolders.clear();
        frame.Files.clear();
        return;
      }
      continue;
    }
    const bool link = S_ISLNK(info.st_mode);
    if (link && ::fstatat(fd, entry->d_name, &info, 0) != 0) continue;  // a broken link
    if (S_ISDIR(info.st_mode)) {
      if (!recurse || name.front() == '.') continue;
      if (link && !FollowSymbolicLinks)
        ++fSkips.SymbolicLinks;
      else
        frame.SubFolders.push_back({name, link});
    } else if (S_ISREG(info.st_mode) && MatchesWildcard(name, criteria)) {
      const bool skipped = link && !FollowSymbolicLinks;
      const bool readable = skipped || ::faccessat(fd, entry->d_name, R_OK, AT_EACCESS) == 0;
      frame.Files.push_back({name, info.st_dev, info.st_ino, readable, skipped});
    }
  }
  std::sort(frame.SubFolders.begin(), frame.SubFolders.end(),
            [](const auto& a, const auto& b) { return a.Name < b.Name; });
  std::sort(frame.Files.begin(), frame.Files.end(),
            [](const auto& a, const auto& b) { return a.Name < b.Name; });
}

void TFilesProcess::ReportFiles(TFrame& frame, TMode mode) {
  for (const auto& file : frame.Files) {
    if (fCancel) break;
    const std::filesystem::path fileName = frame.Dir / file.Name;
    try {
      if (file.SkippedLink) {
        if (AcceptFile(fileName)) ++fSkips.SymbolicLinks;
        continue;
      }
      bool accepted = AcceptFile(fileName);
      if (accepted && !file.Readable) {
        ++fSkips.UnreadableFiles;
        if (OnUnreadableFile) OnUnreadableFile(fileName);
        accepted = false;
      } else if (accepted && !Identities().Insert(file.Device, file.Inode)) {
        ++fSkips.RepeatedPaths;
        if (OnRepeatedFile && mode == TMode::Process) OnRepeatedFile(fileName, file.Device, file.Inode);
        accepted = false;
      }
      if (mode == TMode::CountOnly) {
        if (accepted) {
          ++frame.Count;
          ++fFileCount;
        }
        if (FileCountProgressCallback) FileCountProgressCallback(*this, fFileCount, fCancel);
      } else if (accepted) {
        ++frame.Count;
        if (FileProcessCallback) FileProcessCallback(*this, fileName, frame.Count, fCancel);
      }
    } catch (...) {
      // A failing callback loses only this file.
    }
  }
}

bool TFilesProcess::ReopenParent(std::vector<TFrame>& stack) {
  TFrame& child = stack.back();
  TFrame& parent = stack[stack.size() - 2];
  if (parent.Fd.Valid()) return true;
  // One step up from the child: the usual way back.
  if (child.Fd.Valid()) {
    TUniqueFd up(OpenFolderAt(child.Fd.Get(), "..", true));
    if (up.Valid() && SameFolder(up.Get(), parent.Device, parent.Inode)) {
      parent.Fd = std::move(up);
      return true;
    }
  }
  // A child reached through a link, or a tree moved meanwhile: down again by
  // name from the nearest folder still open (the root always is).
  size_t open = stack.size() - 2;
  while (open > 0 && !stack[open].Fd.Valid())
    --open;
  TUniqueFd fd;
  for (size_t k = open + 1; k < stack.size() - 1; ++k) {
    const int from = k == open + 1 ? stack[open].Fd.Get() : fd.Get();
    TUniqueFd next(OpenFolderAt(from, stack[k].Name, stack[k].Link));
    if (!next.Valid() || !SameFolder(next.Get(), stack[k].Device, stack[k].Inode)) return false;
    fd = std::move(next);
  }
  parent.Fd = std::move(fd);
  return parent.Fd.Valid();
}

int64_t TFilesProcess::Walk(const std::filesystem::path& root, const std::string& criteria, bool recurse,
                            TMode mode) {
  // A drive walk stays on its own mount; no walk enters a pseudo file system.
  const bool stayOnMount = Path.empty();
  std::set<std::filesystem::path> otherMounts;
  std::set<dev_t> pseudoDevices;
  for (const auto& mount : fMounts) {
    if ((stayOnMount || mount.Kind == TDriveKind::Pseudo) && mount.MountPoint != root)
      otherMounts.insert(mount.MountPoint);
    if (mount.Kind == TDriveKind::Pseudo && mount.MountPoint != root)
      pseudoDevices.insert(makedev(mount.Major, mount.Minor));
  }

  std::vector<TFrame> stack;
  {
    // The root itself may be a link the user chose.
    TFrame first;
    first.Dir = root;
    const int rootFd = OpenPath(root, O_RDONLY | O_DIRECTORY);
    const int openError = errno;
    first.Fd.Reset(rootFd);
    if (!first.Fd.Valid()) {
      if (!GoneMeanwhile(openError)) ++fSkips.UnreadableFolders;
      return 0;
    }
    struct stat info {};
    if (::fstat(first.Fd.Get(), &info) != 0) {
      ++fSkips.UnreadableFolders;
      return 0;
    }
    first.Device = info.st_dev;
    first.Inode = info.st_ino;
    if (!Identities().Insert(first.Device, first.Inode)) {
      ++fSkips.RepeatedPaths;
      return 0;
    }
    stack.push_back(std::move(first));
  }
  const dev_t rootDevice = stack.front().Device;
  ListFolder(stack.front(), criteria, recurse);

  int64_t total = 0;
  while (!stack.empty()) {
    if (fCancel) break;
    TFrame& top = stack.back();
    if (top.NextSubFolder < top.SubFolders.size()) {
      const TFrame::TFolderEntry sub = top.SubFolders[top.NextSubFolder++];
      std::filesystem::path child = top.Dir / sub.Name;
      if (otherMounts.count(child) != 0) continue;
      TUniqueFd fd(OpenFolderAt(top.Fd.Get(), sub.Name, sub.Link));
      if (!fd.Valid()) {
        if (!GoneMeanwhile(errno)) ++fSkips.UnreadableFolders;
        continue;
      }
      struct stat info {};
      if (::fstat(fd.Get(), &info) != 0) {
        ++fSkips.UnreadableFolders;
        continue;
      }
      // A link can lead where no path check sees it: into /proc, say.
      if ((stayOnMount && info.st_dev != rootDevice) || (sub.Link && pseudoDevices.count(info.st_dev) != 0))
        continue;
      if (!Identities().Insert(info.st_dev, info.st_ino)) {
        ++fSkips.RepeatedPaths;
        continue;
      }
      TFrame frame;
      frame.Dir = std::move(child);
      frame.Name = sub.Name;
      frame.Link = sub.Link;
      frame.Device = info.st_dev;
      frame.Inode = info.st_ino;
      frame.Fd = std::move(fd);
      stack.push_back(std::move(frame));
      ListFolder(stack.back(), criteria, recurse);
      // Only a listed folder with subfolders left needs its descriptor again.
      if (stack.size() > kMaxOpenFolders) stack[stack.size() - kMaxOpenFolders].Fd.Reset();
      continue;
    }
    ReportFiles(top, mode);
    if (stack.size() > 1) {
      TFrame& parent = stack[stack.size() - 2];
      if (parent.NextSubFolder < parent.SubFolders.size() && !ReopenParent(stack)) {
        // The rest of the parent cannot be reached any more.
        ++fSkips.UnreadableFolders;
        parent.NextSubFolder = parent.SubFolders.size();
      }
    }
    const int64_t count = top.Count;
    stack.pop_back();
    if (stack.empty()) {
      total = count;
    } else {
      stack.back().Count += count;
    }
  }
  return total;
}

}  // namespace sonalyne
