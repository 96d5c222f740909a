#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace sonalyne {

// "128 kbps", "~127 kbps" when approximate, empty for 0 (or less).
std::string BitRateText(int64_t kbps, bool approximate);

// The file's bit rate as the results list shows it: the rate its headers
// state (by extension group), else "~" and the estimate from its audio size
// and playtime (the value AudioPlaytime gave for the same file). Empty when
// neither gives a rate. Never throws.
std::string AudioBitRateText(const std::filesystem::path& fileName, double playtime) noexcept;

}  // namespace sonalyne
