#pragma once

#include <filesystem>

namespace sonalyne {

// When the last search in debug mode ended in a crash, names the file that
// was being decoded on standard error, as the window does at its start.
// Returns true when it did (the debug file is then at `debugFile`).
bool ReportDebugCrash(const std::filesystem::path& debugFile);

}  // namespace sonalyne
