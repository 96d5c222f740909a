#pragma once

#include <filesystem>

namespace sonalyne {

// The file's playtime in seconds from a pre-scanned decoding stream: exact
// for variable-bit-rate files, never negative, 0 when the file cannot be
// decoded. Never throws.
double AudioPlaytime(const std::filesystem::path& fileName) noexcept;

}  // namespace sonalyne
