#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace sonalyne {

// The four numbers of a version text "a.b.c.d". Parts are separated by
// periods, blanks and control characters (blanks and control characters
// around the text are ignored, so a version file may end with a line break);
// a missing part, or one that is not a plain decimal number that fits 32 bits,
// counts as 0, and parts after the fourth are ignored.
std::array<uint32_t, 4> VersionParts(std::string_view version);

// Whether `offered` names a later version than `current`: the four parts are
// compared most significant first, so 2.0.0.0 is newer than 1.9.9.9 and
// 1.0.44.90 is older than 1.0.45.82. Texts without numbers count as 0.0.0.0.
bool IsVersionNewer(std::string_view current, std::string_view offered);

}  // namespace sonalyne
