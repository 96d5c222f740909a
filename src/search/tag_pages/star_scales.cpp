/*
 * Converts rating and popularity values into half-star counts and draws a count as star
 * characters. Ratings count thresholds reached upward, while popularity is parsed from text and
 * ranked downward.
 */
#include "search/tag_pages/star_scales.h"

#include <array>
#include <charconv>

namespace sonalyne {

std::string StarText(int32_t halfStars) {
  std::string text;
  // Example: 7 half stars give three "★" and then one "☆".
  for (int32_t i = 0; i < halfStars / 2; ++i)
    text += "\u2605";
  if (halfStars % 2 != 0) text += "\u2606";
  return text;
}

int32_t RatingHalfStars(uint8_t rating) {
  // The result is the number of thresholds the rating reaches. 230 to 254 reach all nine, giving
  // 9.
  static constexpr std::array<uint8_t, 9> kSteps = {25, 51, 76, 102, 127, 153, 178, 204, 229};
  // Only 255 reaches 10, which the thresholds alone cannot give.
  if (rating == 255) return 10;
  int32_t halfStars = 0;
  for (uint8_t step : kSteps)
    if (rating >= step) ++halfStars;
  return halfStars;
}

TPopularity PopularityFromText(std::string_view text) {
  // The result is the position of the first step at or below the value, plus one. Example: 200
  // first meets 178 at position 3, giving 4 half stars.
  static constexpr std::array<int64_t, 10> kSteps = {255, 229, 204, 178, 153, 127, 102, 76, 51, 25};
  // 256 means no usable number and gives no row.
  int64_t value = 256;
  // A sign, then decimal digits and nothing else; a number outside 32
  // bits is not a number.
  std::string_view digits = text;
  // from_chars takes no leading '+', so one is stripped. "+-5" is emptied rather than read as -5,
  // while a bare "-5" parses and falls below 25.
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == '-') digits = {};
  }
  int32_t parsed = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
  // The whole text must be consumed; trailing characters or a value outside int32 leave 256.
  if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size()) value = parsed;
  if (value >= 256) return {};
  for (size_t i = 0; i < kSteps.size(); ++i)
    if (value >= kSteps[i]) return {true, static_cast<int32_t>(i + 1)};
  return {true, 0};
}

}  // namespace sonalyne
