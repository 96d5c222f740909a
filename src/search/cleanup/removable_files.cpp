/*
 * Collects, group by group, the file names CopiesToMark picks; each row's facts come from
 * CopyFactsOf with the protected folders, and the returned indexes point back into that group's
 * rows.
 */
#include "search/cleanup/removable_files.h"

#include "search/cleanup/best_copy.h"

namespace sonalyne {

std::vector<std::filesystem::path> RemovableFiles(const std::vector<TResultGroup>& groups,
                                                  const TProtectedFolders& protectedFolders,
                                                  const std::vector<TQualityRule>& rules) {
  std::vector<std::filesystem::path> files;
  for (const TResultGroup& group : groups) {
    std::vector<TCopyFacts> copies;
    copies.reserve(group.size());
    for (const TResultRow& row : group)
      copies.push_back(CopyFactsOf(row, protectedFolders));
    for (const size_t i : CopiesToMark(copies, rules))
      files.push_back(group[i].Details.FileName);
  }
  return files;
}

}  // namespace sonalyne
