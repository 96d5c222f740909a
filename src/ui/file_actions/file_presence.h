#pragma once

#include <filesystem>

namespace sonalyne {

// True when nothing is at the path any more. A path that cannot be looked at
// (a folder without permission) is not gone: rows are only ever taken out
// for files known to be gone.
bool FileIsGone(const std::filesystem::path& fileName);

}  // namespace sonalyne
