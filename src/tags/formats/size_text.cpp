#include "tags/formats/size_text.h"

#include <array>
#include <cstdio>

namespace sonalyne {

std::string SizeText(uint64_t bytes) {
  if (bytes < 1024) return std::to_string(bytes) + " Byte";
  static constexpr std::array<const char*, 8> kUnits = {" KB", " MB", " GB", " TB",
                                                        " PB", " EB", " ZB", " YB"};
  double value = static_cast<double>(bytes);
  size_t unit = 0;
  value /= 1024.0;
  while (value >= 1024.0 && unit + 1 < kUnits.size()) {
    value /= 1024.0;
    ++unit;
  }
  // The engine's texts do not follow the user's locale: the decimal separator is a point.
  char text[64];
  std::snprintf(text, sizeof(text), "%.2f%s", value, kUnits[unit]);
  return text;
}

}  // namespace sonalyne
