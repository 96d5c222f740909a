#pragma once

#include <array>
#include <string_view>

namespace sonalyne {

inline constexpr size_t kID3v1GenreCount = 192;

// Genre names by ID3v1 genre number, 0 to 191.
extern const std::array<std::string_view, kID3v1GenreCount> kID3v1Genres;

}  // namespace sonalyne
