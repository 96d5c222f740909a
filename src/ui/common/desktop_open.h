#pragma once

#include <QString>
#include <filesystem>

namespace sonalyne {

// A file: URI of a path made from its bytes, so any name survives, also one
// that is not valid UTF-8.
QString FileUri(const std::filesystem::path& fileName);

// Opens a file or folder with the desktop's default application: a local
// file URL made from the path's bytes, never a shell command line. False when
// the desktop could not open it.
bool OpenWithDesktop(const std::filesystem::path& path);

}  // namespace sonalyne
