/*
 * Derives folder keys and file names from paths by splitting at the last '/', and keeps the files
 * a search listed under each folder key, so album pairing can count and show every file of a
 * folder. OfGroupedFolders builds the index from a search's file list, limited to folders that
 * hold grouped files. Add and Remove keep it current as files come and go.
 */
#include "search/albums/folder_files.h"

#include <unordered_set>

namespace sonalyne {

std::string FolderKeyOf(const std::filesystem::path& fileName) {
  // The bytes before the last separator, as parent_path() gives them, without
  // making a path of them: this runs for every grouped and listed file.
  const std::string& path = fileName.native();
  // Example: "/music//a.mp3" gives "/music", because the run of separators before the name is
  // dropped, and "/a.mp3" gives "/". A path without '/' has the empty key.
  size_t end = path.rfind('/');
  if (end == std::string::npos) return {};
  while (end > 0 && path[end - 1] == '/')
    --end;
  return end == 0 ? std::string("/") : path.substr(0, end);
}

std::string_view NameOf(const std::filesystem::path& fileName) {
  const std::string& path = fileName.native();
  const size_t slash = path.rfind('/');
  // The view points into fileName's own storage and is valid only while that path lives unchanged.
  return slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
}

TFolderFiles TFolderFiles::OfGroupedFolders(const std::vector<std::filesystem::path>& fileList,
                                            const std::vector<int64_t>& sizes,
                                            const std::vector<TDuplicateGroup>& groups) {
  std::unordered_set<std::string> wanted;
  for (const TDuplicateGroup& group : groups)
    for (const TMatchMember& member : group.Members)
      wanted.insert(FolderKeyOf(member.FileName));
  TFolderFiles files;
  // With no grouped folders there is nothing to list, so the file list is not scanned.
  if (wanted.empty()) return files;
  for (size_t i = 0; i < fileList.size(); ++i)
    if (wanted.count(FolderKeyOf(fileList[i])) > 0) files.Add(fileList[i], i < sizes.size() ? sizes[i] : -1);
  return files;
}

// Duplicates are not checked, so adding a name twice lists it twice.
void TFolderFiles::Add(const std::filesystem::path& fileName, int64_t size) {
  FFolders[FolderKeyOf(fileName)].push_back(TListedFile{std::string(NameOf(fileName)), size});
}

void TFolderFiles::Remove(const std::filesystem::path& fileName) {
  const auto folder = FFolders.find(FolderKeyOf(fileName));
  if (folder == FFolders.end()) return;
  const std::string_view name = NameOf(fileName);
  std::erase_if(folder->second, [&](const TListedFile& file) { return file.Name.native() == name; });
  // An emptied folder is dropped, so Files returns null for it and Empty can become true.
  if (folder->second.empty()) FFolders.erase(folder);
}

// The pointer stays valid until that folder is removed from the map.
const std::vector<TListedFile>* TFolderFiles::Files(const std::string& folderKey) const {
  const auto folder = FFolders.find(folderKey);
  return folder != FFolders.end() ? &folder->second : nullptr;
}

}  // namespace sonalyne
