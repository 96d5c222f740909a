#include "search/files/files_process.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

namespace sonalyne {
namespace {

struct TDirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

struct TFolderEntry {
  std::string Name;
  dev_t Device = 0;
  ino_t Inode = 0;
};

// One folder of the walk: its listing, how far its subfolders are walked, and
// the accepted files of its tree so far.
struct TFrame {
  std::filesystem::path Dir;
  std::vector<TFolderEntry> SubFolders;
  std::vector<std::string> Files;
  size_t NextSubFolder = 0;
  int64_t Count = 0;
};

// Lists a folder once: subfolders (not hidden, not links) and regular files
// that fit the pattern, each in byte order. A folder that cannot be read
// gives an empty listing.
TFrame ListFolder(const std::filesystem::path& dir, const std::string& criteria, bool recurse) {
  TFrame frame;
  frame.Dir = dir;
  std::unique_ptr<DIR, TDirCloser> handle(::opendir(dir.c_str()));
  if (!handle) return frame;
  const int fd = ::dirfd(handle.get());
  while (const dirent* entry = ::readdir(handle.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat info {};
    if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(info.st_mode)) {
      if (recurse && name.front() != '.') frame.SubFolders.push_back({name, info.st_dev, info.st_ino});
    } else if (S_ISREG(info.st_mode) && MatchesWildcard(name, criteria)) {
      frame.Files.push_back(name);
    }
  }
  std::sort(frame.SubFolders.begin(), frame.SubFolders.end(),
            [](const auto& a, const auto& b) { return a.Name < b.Name; });
  std::sort(frame.Files.begin(), frame.Files.end());
  return frame;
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

int64_t TFilesProcess::Walk(const std::filesystem::path& root, const std::string& criteria, bool recurse,
                            TMode mode) {
  // A drive walk stays on its own mount; no walk enters a pseudo file system.
  const bool stayOnMount = Path.empty();
  std::set<std::filesystem::path> otherMounts;
  for (const auto& mount : fMounts)
    if ((stayOnMount || mount.Kind == TDriveKind::Pseudo) && mount.MountPoint != root)
      otherMounts.insert(mount.MountPoint);

  struct stat rootInfo {};
  // The root itself may be a link the user chose; only links inside are not followed.
  if (::stat(root.c_str(), &rootInfo) != 0 || !S_ISDIR(rootInfo.st_mode)) return 0;
  std::set<std::pair<dev_t, ino_t>> visited{{rootInfo.st_dev, rootInfo.st_ino}};

  std::vector<TFrame> stack;
  stack.push_back(ListFolder(root, criteria, recurse));
  int64_t total = 0;
  while (!stack.empty()) {
    if (fCancel) break;
    TFrame& top = stack.back();
    if (top.NextSubFolder < top.SubFolders.size()) {
      const TFolderEntry& sub = top.SubFolders[top.NextSubFolder++];
      std::filesystem::path child = top.Dir / sub.Name;
      if (!visited.insert({sub.Device, sub.Inode}).second) continue;
      if (otherMounts.count(child) != 0 || (stayOnMount && sub.Device != rootInfo.st_dev)) continue;
      stack.push_back(ListFolder(child, criteria, recurse));
      continue;
    }
    for (const auto& name : top.Files) {
      if (fCancel) break;
      const std::filesystem::path fileName = top.Dir / name;
      try {
        const bool accepted = AcceptFile(fileName);
        if (mode == TMode::CountOnly) {
          if (accepted) {
            ++top.Count;
            ++fFileCount;
          }
          if (FileCountProgressCallback) FileCountProgressCallback(*this, fFileCount, fCancel);
        } else if (accepted) {
          ++top.Count;
          if (FileProcessCallback) FileProcessCallback(*this, fileName, top.Count, fCancel);
        }
      } catch (...) {
        // A failing callback loses only this file.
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
