#pragma once

#include <cstdint>
#include <string>

namespace sonalyne {

// The texts both front ends show for sizes, times and durations.

// "n Byte" below 1024, else the value in KB .. YB with two decimals (rounded to
// at most four significant digits) and the given decimal separator.
std::string FileSizeToText(int64_t bytes, char decimalSeparator = '.');

// The parts of that text: Unit -1 for bytes (Value the count), else 0 for KB
// up to 7 for YB, with Value already rounded as the text shows it (written
// with two decimals).
struct TFileSizeParts {
  double Value = 0;
  int32_t Unit = -1;
};
TFileSizeParts FileSizeParts(int64_t bytes);

// Seconds as hh:mm:ss.hh (hundredths truncated); hours beyond 99 keep all digits.
std::string SecondsToTimeText(double seconds);

// Whole seconds as hh:mm:ss, after "1 day " or "N days " when there are days.
std::string DurationText(int64_t seconds);

// A point in time as a count of days, the unit the progress arithmetic uses.
using TDateTime = double;
// Now, on a monotonic clock (only differences are meaningful).
TDateTime MonotonicNow();
// Whole seconds from a to b; for less than a day apart, the whole seconds of
// |b - a|. Non-finite or out-of-range input gives 0.
int64_t SecondsBetween(TDateTime from, TDateTime to);

}  // namespace sonalyne
