#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "platform/settings/ini_file.h"

namespace sonalyne {

// Folders whose files are never marked for removal nor moved to the trash.
// A file is inside a folder when the folder's path components are the first
// components of the file's path: "/music/keep" holds "/music/keep/a.mp3" but
// not "/music/keeper/a.mp3". Folders are compared both as given (made
// absolute) and with their symbolic links resolved, so a folder named through
// a link still protects the files a search lists by their real paths.
//
// A file is one file however it is reached, so protection goes by identity
// too: a file whose real folder, or a folder above it, is a protected folder
// by device and inode (the folder mounted a second time) is inside it, and so
// is a file that is a protected file's hard link or lies in a protected
// folder's subfolder mounted elsewhere. For those two the protected trees are
// walked once, the first time a file may be one of them, and their folders
// and multiply linked files kept by identity.
class TProtectedFolders {
 public:
  TProtectedFolders() = default;
  explicit TProtectedFolders(const std::vector<std::filesystem::path>& folders);

  bool Contains(const std::filesystem::path& fileName) const;
  bool Empty() const { return FFolders.empty(); }

 private:
  using TFileKey = std::pair<uint64_t, uint64_t>;  // device and inode
  struct TTrees;

  const TTrees& Trees() const;

  std::vector<std::filesystem::path> FFolders;      // absolute, normal, without a trailing separator
  std::vector<std::filesystem::path> FRealFolders;  // the folders that exist, links resolved
  std::vector<TFileKey> FIdentities;                // of FRealFolders
  // What lies below the folders, walked when first needed; shared by copies.
  std::shared_ptr<TTrees> FTrees;
};

// The stored list of protected folders, in the order the user gave them.
std::vector<std::filesystem::path> ReadProtectedFolders(const TIniFile& ini);
void WriteProtectedFolders(TIniFile& ini, const std::vector<std::filesystem::path>& folders);

}  // namespace sonalyne
