#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sonalyne {

// A count of half stars as text: one "★" per whole star, then "☆" for a half.
std::string StarText(int32_t halfStars);

// Half stars of a popularimeter rating byte: 25 gives 1, 51 gives 2, ... 229
// gives 9, and only 255 gives 10; below 25, 0 (no rating).
int32_t RatingHalfStars(uint8_t rating);

// The popularity counter runs the other way: 25 to 50 is the best (10 half
// stars), 255 the worst (1). Popularity is the counter's text read as an
// integer; a missing or non-numeric text counts as 256.
struct TPopularity {
  bool Shown = false;     // false from 256 up: no row
  int32_t HalfStars = 0;  // 0 below 25: the text itself is shown
};
TPopularity PopularityFromText(std::string_view text);

}  // namespace sonalyne
