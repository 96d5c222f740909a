#include "search/cleanup/protected_folders.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <string>
#include <system_error>

#include "platform/io/file_status.h"

namespace sonalyne {
namespace {

constexpr const char* kSection = "Protected folders";
constexpr const char* kCountKey = "Count";
// More entries than anyone keeps by hand; a larger count is damage.
constexpr int32_t kMaxFolders = 1000;
// Folders deeper than this below a protected folder are not walked (a bind
// mount inside itself would otherwise go on as long as paths can grow).
constexpr size_t kMaxWalkDepth = 256;

std::filesystem::path WithoutTrailingSeparator(std::filesystem::path path) {
  path = path.lexically_normal();
  if (path.has_relative_path() && !path.has_filename()) path = path.parent_path();
  return path;
}

bool IsInside(const std::filesystem::path& fileName, const std::filesystem::path& folder) {
  auto file = fileName.begin();
  for (auto part = folder.begin(); part != folder.end(); ++part, ++file) {
    if (file == fileName.end() || *file != *part) return false;
  }
  // The folder itself is no file inside it.
  return file != fileName.end();
}

bool IsInsideAny(const std::filesystem::path& fileName, const std::vector<std::filesystem::path>& folders) {
  return std::any_of(folders.begin(), folders.end(),
                     [&](const std::filesystem::path& folder) { return IsInside(fileName, folder); });
}

}  // namespace

struct TProtectedFolders::TTrees {
  std::once_flag Walked;
  std::set<TFileKey> Folders;
  std::set<TFileKey> LinkedFiles;  // regular files with more than one name

  // Every folder below the roots (mounts inside them included, links not
  // followed) and every multiply linked file, each folder walked once.
  void Walk(const std::vector<std::filesystem::path>& roots) {
    std::vector<std::pair<std::filesystem::path, size_t>> stack;
    for (const auto& root : roots) {
      TFileStatus status;
      if (ReadFileStatus(root, status) == 0 && status.Directory &&
          Folders.insert({status.Device, status.Inode}).second)
        stack.emplace_back(root, 0);
    }
    while (!stack.empty()) {
      auto [folder, depth] = std::move(stack.back());
      stack.pop_back();
      std::error_code error;
      for (std::filesystem::directory_iterator entries(folder, error), end; !error && entries != end;
           entries.increment(error)) {
        const std::filesystem::path& path = entries->path();
        TFileStatus status;
        if (ReadFileStatus(path, status, false) != 0) continue;
        const TFileKey key{status.Device, status.Inode};
        if (status.Directory) {
          if (depth + 1 < kMaxWalkDepth && Folders.insert(key).second) stack.emplace_back(path, depth + 1);
        } else if (status.Regular && status.Links > 1) {
          LinkedFiles.insert(key);
        }
      }
    }
  }
};

TProtectedFolders::TProtectedFolders(const std::vector<std::filesystem::path>& folders)
    : FTrees(std::make_shared<TTrees>()) {
  for (const auto& folder : folders) {
    if (folder.empty()) continue;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    if (error) continue;
    FFolders.push_back(WithoutTrailingSeparator(absolute));
    const std::filesystem::path real = std::filesystem::weakly_canonical(absolute, error);
    if (error) continue;
    FFolders.push_back(WithoutTrailingSeparator(real));
    TFileStatus status;
    if (ReadFileStatus(real, status) == 0 && status.Directory) {
      FRealFolders.push_back(WithoutTrailingSeparator(real));
      FIdentities.push_back({status.Device, status.Inode});
    }
  }
  std::sort(FFolders.begin(), FFolders.end());
  FFolders.erase(std::unique(FFolders.begin(), FFolders.end()), FFolders.end());
}

const TProtectedFolders::TTrees& TProtectedFolders::Trees() const {
  std::call_once(FTrees->Walked, [this] { FTrees->Walk(FRealFolders); });
  return *FTrees;
}

bool TProtectedFolders::Contains(const std::filesystem::path& fileName) const {
  if (FFolders.empty() || fileName.empty()) return false;
  std::error_code error;
  std::filesystem::path file = std::filesystem::absolute(fileName, error);
  if (error) return false;
  file = file.lexically_normal();
  if (IsInsideAny(file, FFolders)) return true;
  // The path the file really has, links resolved: a link to a protected
  // folder, or a folder of links, reaches a protected file.
  const std::filesystem::path real = std::filesystem::weakly_canonical(file, error);
  if (error) return false;
  if (IsInsideAny(real, FFolders)) return true;
  if (FIdentities.empty()) return false;

  // The folders that hold the file, by identity: a protected folder (or a
  // folder above it) mounted a second time is the same folder.
  TFileStatus fileStatus;
  const bool linked = ReadFileStatus(real, fileStatus) == 0 && fileStatus.Regular && fileStatus.Links > 1;
  bool mountedElsewhere = false;
  std::vector<TFileKey> holders;
  for (std::filesystem::path folder = real.parent_path(); !folder.empty(); folder = folder.parent_path()) {
    TFileStatus status;
    if (ReadFileStatus(folder, status) == 0) {
      const TFileKey key{status.Device, status.Inode};
      if (std::find(FIdentities.begin(), FIdentities.end(), key) != FIdentities.end()) return true;
      holders.push_back(key);
      // A mount that holds a protected folder cannot also be a part of one;
      // any other may be a protected subfolder mounted here.
      if (status.MountRoot != TFileStatus::TMountRoot::No &&
          !std::any_of(FRealFolders.begin(), FRealFolders.end(),
                       [&](const auto& protectedFolder) { return IsInside(protectedFolder, folder); }))
        mountedElsewhere = true;
    }
    if (folder == folder.root_path()) break;
  }
  if (!linked && !mountedElsewhere) return false;
  const TTrees& trees = Trees();
  if (linked && trees.LinkedFiles.contains({fileStatus.Device, fileStatus.Inode})) return true;
  return mountedElsewhere && std::any_of(holders.begin(), holders.end(),
                                         [&](const TFileKey& key) { return trees.Folders.contains(key); });
}

std::vector<std::filesystem::path> ReadProtectedFolders(const TIniFile& ini) {
  std::vector<std::filesystem::path> folders;
  const int32_t count = std::clamp(ini.ReadInteger(kSection, kCountKey, 0), 0, kMaxFolders);
  for (int32_t n = 0; n < count; ++n) {
    const std::string folder = ini.ReadString(kSection, "Folder " + std::to_string(n), "");
    if (!folder.empty()) folders.emplace_back(folder);
  }
  return folders;
}

void WriteProtectedFolders(TIniFile& ini, const std::vector<std::filesystem::path>& folders) {
  const int32_t before = std::clamp(ini.ReadInteger(kSection, kCountKey, 0), 0, kMaxFolders);
  int32_t count = 0;
  for (const auto& folder : folders) {
    if (folder.empty() || count >= kMaxFolders) continue;
    ini.WriteString(kSection, "Folder " + std::to_string(count++), folder.native());
  }
  // Entries beyond the new count are emptied, so a shorter list stays shorter.
  for (int32_t n = count; n < before; ++n)
    ini.WriteString(kSection, "Folder " + std::to_string(n), "");
  ini.WriteInteger(kSection, kCountKey, count);
}

}  // namespace sonalyne
