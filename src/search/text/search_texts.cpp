/*
 * Formats byte counts, seconds and durations as the front ends show them, and measures time in
 * days on a steady clock. FileSizeToText takes its rounding from FileSizeParts, and SecondsBetween
 * works on two MonotonicNow readings.
 */
#include "search/text/search_texts.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace sonalyne {
namespace {

std::string TwoDigits(int64_t value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

}  // namespace

TFileSizeParts FileSizeParts(int64_t bytes) {
  if (bytes < 1024) return {static_cast<double>(bytes), -1};
  double value = static_cast<double>(bytes);
  int32_t unit = -1;
  while (value >= 1024 && unit < 7) {
    value /= 1024;
    ++unit;
  }
  // Four significant digits or two decimals, whichever keeps fewer.
  int integerDigits = 1;
  for (double v = value; v >= 10; v /= 10)
    ++integerDigits;
  // 1.5 has one integer digit, so two decimals; 123.456 has three, so one decimal, giving 123.5;
  // four digits keep none, so 1023.999 becomes 1024.
  const int decimals = integerDigits >= 4 ? 0 : std::min(2, 4 - integerDigits);
  const double scale = std::pow(10.0, decimals);
  return {std::round(value * scale) / scale, unit};
}

std::string FileSizeToText(int64_t bytes, char decimalSeparator) {
  if (bytes < 1024) return std::to_string(bytes) + " Byte";
  static constexpr const char* kUnits[] = {" KB", " MB", " GB", " TB", " PB", " EB", " ZB", " YB"};
  const TFileSizeParts parts = FileSizeParts(bytes);
  char buffer[64];
  // The '.' that %.2f prints is swapped for the separator: 123.5 KB with ',' reads "123,50 KB".
  std::snprintf(buffer, sizeof buffer, "%.2f", parts.Value);
  std::string text = buffer;
  if (const size_t dot = text.find('.'); dot != std::string::npos) text[dot] = decimalSeparator;
  return text + kUnits[parts.Unit];
}

std::string SecondsToTimeText(double seconds) {
  // Exactly 4294967295 seconds is written as zero, as are negative and non-finite values.
  if (seconds == 4294967295.0) seconds = 0;
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  const auto h = static_cast<int64_t>(std::trunc(seconds / 3600));
  const auto m = static_cast<int64_t>(std::trunc((seconds - 3600.0 * h) / 60));
  const auto s = static_cast<int64_t>(std::trunc(seconds - 3600.0 * h - 60.0 * m));
  // The clamp keeps the milliseconds within 0 to 999 whatever rounding the subtraction shows; only
  // two of the three digits are kept, so 90.5 gives 00:01:30.50.
  auto ms = static_cast<int64_t>(std::trunc(1000 * seconds - 1000.0 * (3600.0 * h + 60.0 * m + s)));
  ms = std::clamp<int64_t>(ms, 0, 999);
  char hundredths[8];
  std::snprintf(hundredths, sizeof hundredths, "%03d", static_cast<int>(ms));
  return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s) + "." + std::string(hundredths, 2);
}

std::string DurationText(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  const int64_t days = seconds / 86400;
  const int64_t rest = seconds % 86400;
  const std::string clock =
      TwoDigits(rest / 3600) + ":" + TwoDigits(rest % 3600 / 60) + ":" + TwoDigits(rest % 60);
  if (days == 0) return clock;
  // 90061 seconds gives "1 day 01:01:01".
  return std::to_string(days) + (days == 1 ? " day " : " days ") + clock;
}

TDateTime MonotonicNow() {
  const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(sinceStart).count() / 86400.0;
}

int64_t SecondsBetween(TDateTime from, TDateTime to) {
  const double difference = (to - from) * 86400000.0;
  // Beyond this the millisecond count no longer fits 64 bits.
  if (!std::isfinite(difference) || std::fabs(difference) > 9.0e18) return 0;
  const auto ms = static_cast<int64_t>(std::nearbyint(difference));
  const int64_t absolute = ms < 0 ? -ms : ms;
  // Whole days come from the signed milliseconds and the rest from their absolute value: 1.5 days
  // forward gives 86400 + 43200 = 129600.
  return ms / 86400000 * 86400 + (absolute % 86400000) / 1000;
}

}  // namespace sonalyne
