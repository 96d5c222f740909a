#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "search/results/results_xml.h"

namespace sonalyne {

struct TCliOptions;

// The protected folders of a command-line run: the settings file's list and
// the --protect folders.
std::vector<std::filesystem::path> CliProtectedFolders(const TCliOptions& options);

// The files a clean-up would remove, with the run's protected folders.
std::vector<std::filesystem::path> CliRemovableFiles(const std::vector<TResultGroup>& groups,
                                                     const TCliOptions& options);

// Each path escaped as a field of the listing (EscapeField) followed by a
// line end, or as its bytes followed by a NUL byte when nullTerminated: a
// name may hold any byte but NUL, a line end included.
std::string RemovableText(const std::vector<std::filesystem::path>& files, bool nullTerminated);

}  // namespace sonalyne
