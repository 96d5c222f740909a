#pragma once

#include <cstdint>
#include <filesystem>

namespace sonalyne {

// The size of a file as its folder lists it; -1 when there is no such file.
int64_t FileSizeOf(const std::filesystem::path& fileName);

}  // namespace sonalyne
