#pragma once

#include <cstdint>
#include <filesystem>

namespace sonalyne {

// The size of a file as its folder lists it (for a symbolic link, which a
// search lists only when it follows links, the size of what it leads to); -1
// when there is no such file.
int64_t FileSizeOf(const std::filesystem::path& fileName);

}  // namespace sonalyne
