#pragma once

#include <filesystem>
#include <vector>

#include "search/cleanup/copy_quality.h"
#include "search/cleanup/protected_folders.h"
#include "search/results/results_xml.h"

namespace sonalyne {

// The files "Mark all but the best copy in each group" marks, group by group
// in list order (the marking rules of best_copy.h): never a protected file,
// a file matched by tags alone or one not read in full, and never every file
// of a group.
std::vector<std::filesystem::path> RemovableFiles(const std::vector<TResultGroup>& groups,
                                                  const TProtectedFolders& protectedFolders,
                                                  const std::vector<TQualityRule>& rules = QualityRules());

}  // namespace sonalyne
