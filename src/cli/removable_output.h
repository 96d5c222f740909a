#pragma once

#include <cstdio>
#include <filesystem>
#include <vector>

#include "search/results/results_xml.h"

namespace sonalyne {

struct TCliOptions;

// The protected folders of a command-line run: the settings file's list and
// the --protect folders.
std::vector<std::filesystem::path> CliProtectedFolders(const TCliOptions& options);

// Prints the files a clean-up would remove, each path as its bytes followed
// by a line end, or by a NUL byte when nullTerminated. Returns how many.
size_t PrintRemovableFiles(const std::vector<TResultGroup>& groups, const TCliOptions& options,
                           std::FILE* out);

}  // namespace sonalyne
