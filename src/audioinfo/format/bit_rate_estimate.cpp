#include "audioinfo/format/bit_rate_estimate.h"

#include <cmath>

namespace sonalyne {

int64_t EstimateBitRate(int64_t audioBytes, double playtime) {
  if (!(playtime > 0) || audioBytes <= 0) return 0;
  // Two divisions in this order: the figures users know come from them.
  const double kbps = static_cast<double>(audioBytes) / (playtime * 26) / 4.83034054828125;
  // 2^63 is the first double out of int64_t's range.
  if (!std::isfinite(kbps) || kbps >= 9223372036854775808.0) return 0;
  return static_cast<int64_t>(kbps);
}

}  // namespace sonalyne
