#pragma once

#include <filesystem>
#include <vector>

#include "search/cleanup/protected_folders.h"
#include "search/results/results_xml.h"

namespace sonalyne {

// The files "Mark all but the best copy in each group" marks, group by group
// in list order: every file of a group but its best copy and the protected
// ones.
std::vector<std::filesystem::path> RemovableFiles(const std::vector<TResultGroup>& groups,
                                                  const TProtectedFolders& protectedFolders);

}  // namespace sonalyne
