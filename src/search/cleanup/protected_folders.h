#pragma once

#include <filesystem>
#include <vector>

#include "platform/settings/ini_file.h"

namespace sonalyne {

// Folders whose files are never marked for removal nor moved to the trash.
// A file is inside a folder when the folder's path components are the first
// components of the file's path: "/music/keep" holds "/music/keep/a.mp3" but
// not "/music/keeper/a.mp3". Folders are compared both as given (made
// absolute) and with their symbolic links resolved, so a folder named through
// a link still protects the files a search lists by their real paths.
class TProtectedFolders {
 public:
  TProtectedFolders() = default;
  explicit TProtectedFolders(const std::vector<std::filesystem::path>& folders);

  bool Contains(const std::filesystem::path& fileName) const;
  bool Empty() const { return FFolders.empty(); }

 private:
  std::vector<std::filesystem::path> FFolders;  // absolute, normal, without a trailing separator
};

// The stored list of protected folders, in the order the user gave them.
std::vector<std::filesystem::path> ReadProtectedFolders(const TIniFile& ini);
void WriteProtectedFolders(TIniFile& ini, const std::vector<std::filesystem::path>& folders);

}  // namespace sonalyne
