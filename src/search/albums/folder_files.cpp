#include "search/albums/folder_files.h"

#include <unordered_set>

namespace sonalyne {

std::string FolderKeyOf(const std::filesystem::path& fileName) {
  return fileName.parent_path().native();
}

TFolderFiles TFolderFiles::OfGroupedFolders(const std::vector<std::filesystem::path>& fileList,
                                            const std::vector<int64_t>& sizes,
                                            const std::vector<TDuplicateGroup>& groups) {
  std::unordered_set<std::string> wanted;
  for (const TDuplicateGroup& group : groups)
    for (const TMatchMember& member : group.Members)
      wanted.insert(FolderKeyOf(member.FileName));
  TFolderFiles files;
  if (wanted.empty()) return files;
  for (size_t i = 0; i < fileList.size(); ++i)
    if (wanted.count(FolderKeyOf(fileList[i])) > 0) files.Add(fileList[i], i < sizes.size() ? sizes[i] : -1);
  return files;
}

void TFolderFiles::Add(const std::filesystem::path& fileName, int64_t size) {
  FFolders[FolderKeyOf(fileName)].push_back(TListedFile{fileName, size});
}

void TFolderFiles::Remove(const std::filesystem::path& fileName) {
  const auto folder = FFolders.find(FolderKeyOf(fileName));
  if (folder == FFolders.end()) return;
  std::erase_if(folder->second, [&](const TListedFile& file) { return file.FileName == fileName; });
  if (folder->second.empty()) FFolders.erase(folder);
}

const std::vector<TListedFile>* TFolderFiles::Files(const std::string& folderKey) const {
  const auto folder = FFolders.find(folderKey);
  return folder != FFolders.end() ? &folder->second : nullptr;
}

}  // namespace sonalyne
