#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "search/model/duplicate_group.h"

namespace sonalyne {

// One audio file a search listed, by its name in its folder.
struct TListedFile {
  std::filesystem::path Name;  // the last part of its path
  int64_t Size = -1;           // bytes when the search began; -1 when not known
};

// The folder a file is in, as the key albums use: its own folder, so a disc
// folder inside an album folder is a folder of its own.
std::string FolderKeyOf(const std::filesystem::path& fileName);
// The part of a file's path after its folder's.
std::string_view NameOf(const std::filesystem::path& fileName);

// The audio files a search listed, by the folder that holds them. Album pairs
// need every file of a folder, not only its grouped ones: how many there are
// decides whether two folders hold the same album, and the ones without a
// duplicate are shown beside the pair.
class TFolderFiles {
 public:
  // The files of the folders that hold a file of the groups; fileList[i] had
  // sizes[i] bytes (a shorter `sizes` leaves the rest unknown).
  static TFolderFiles OfGroupedFolders(const std::vector<std::filesystem::path>& fileList,
                                       const std::vector<int64_t>& sizes,
                                       const std::vector<TDuplicateGroup>& groups);

  void Add(const std::filesystem::path& fileName, int64_t size);
  // A file that is gone (moved to the trash) no longer counts in its folder.
  void Remove(const std::filesystem::path& fileName);
  // A folder's files in the order they were added; null when none are known.
  const std::vector<TListedFile>* Files(const std::string& folderKey) const;
  bool Empty() const { return FFolders.empty(); }

 private:
  std::unordered_map<std::string, std::vector<TListedFile>> FFolders;
};

}  // namespace sonalyne
