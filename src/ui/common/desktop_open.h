#pragma once

#include <filesystem>

namespace sonalyne {

// Opens a file or folder with the desktop's default application: a local
// file URL made from the path, never a shell command line. False when the
// desktop could not open it.
bool OpenWithDesktop(const std::filesystem::path& path);

}  // namespace sonalyne
