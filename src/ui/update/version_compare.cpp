/*
 * Splits a version text into four unsigned 32-bit numbers and compares two texts by those arrays,
 * where the first part that differs decides.
 */
#include "ui/update/version_compare.h"

#include <algorithm>
#include <limits>

namespace sonalyne {
namespace {

bool IsSeparator(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // IsBlank is this set without the period, so trimming keeps outer periods; these then produce
  // empty parts, which count as 0.
  return c == '.' || c == ' ' || byte < 0x20 || byte == 0x7F;
}

bool IsBlank(char c) {
  return c != '.' && IsSeparator(c);
}

// A part's number; 0 for anything but decimal digits that fit 32 bits.
uint32_t PartValue(std::string_view part) {
  if (part.empty()) return 0;
  uint64_t value = 0;
  for (const char c : part) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<uint64_t>(c - '0');
    // Checking after every digit keeps the 64-bit value from ever overflowing, since it never
    // exceeds the 32-bit maximum times 10 plus 9.
    if (value > std::numeric_limits<uint32_t>::max()) return 0;
  }
  return static_cast<uint32_t>(value);
}

}  // namespace

std::array<uint32_t, 4> VersionParts(std::string_view version) {
  // A version file saved by an editor may start with a byte-order mark.
  if (version.substr(0, 3) == "\xEF\xBB\xBF") version.remove_prefix(3);
  while (!version.empty() && IsBlank(version.front()))
    version.remove_prefix(1);
  while (!version.empty() && IsBlank(version.back()))
    version.remove_suffix(1);

  std::array<uint32_t, 4> parts{};
  size_t part = 0;
  while (part < parts.size() && !version.empty()) {
    const auto end = std::find_if(version.begin(), version.end(), IsSeparator);
    const auto length = static_cast<size_t>(end - version.begin());
    parts[part++] = PartValue(version.substr(0, length));
    // A final part with no separator after it ends the loop here. "1.2." ends because the view
    // becomes empty and gives {1,2,0,0}, while "1..3" gives {1,0,3,0}.
    if (length == version.size()) break;
    version.remove_prefix(length + 1);
  }
  return parts;
}

bool IsVersionNewer(std::string_view current, std::string_view offered) {
  // std::array's > compares element by element from the first.
  return VersionParts(offered) > VersionParts(current);
}

}  // namespace sonalyne
