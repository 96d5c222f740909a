#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace sonalyne {

// Rounds to the nearest integer, halves to even. Bit rates come from divisions
// by play times read from files, so a non-finite or out-of-range value (a zero
// or absurd play time) gives 0 rather than undefined behaviour.
inline int32_t RoundHalfEvenToInt32(double value) {
  if (!std::isfinite(value)) return 0;
  const double rounded = std::nearbyint(value);
  if (rounded < std::numeric_limits<int32_t>::min() || rounded > std::numeric_limits<int32_t>::max())
    return 0;
  return static_cast<int32_t>(rounded);
}

// The integer part, with the same guard.
inline int32_t TruncateToInt32(double value) {
  if (!std::isfinite(value)) return 0;
  const double truncated = std::trunc(value);
  if (truncated < std::numeric_limits<int32_t>::min() || truncated > std::numeric_limits<int32_t>::max())
    return 0;
  return static_cast<int32_t>(truncated);
}

}  // namespace sonalyne
