#pragma once

#include <filesystem>
#include <string>

namespace sonalyne {

// Name of the debug file in the settings folder. In debug mode it holds the
// path of the file being decoded, so a file that crashes the decoder is named
// at the next start.
inline constexpr const char* kDebugFileBaseName = "Debug loading crash file name.txt";

// Appends one entry (the path, then CR LF) as UTF-16LE; a new file starts with
// the mark FF FE. Errors are swallowed.
void AppendDebugFileName(const std::filesystem::path& debugFile, const std::filesystem::path& line);

// The last non-empty entry of a debug file, empty when there is none.
std::string ReadLastDebugEntry(const std::filesystem::path& debugFile);

}  // namespace sonalyne
