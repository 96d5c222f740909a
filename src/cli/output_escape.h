#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sonalyne {

// Makes any bytes safe for one field of a tab-separated line: a backslash
// becomes \\, tab \t, line feed \n, carriage return \r, and every other
// control character (C0, DEL, C1) and every byte that is not part of valid
// UTF-8 becomes \xHH, one escape per byte. The result is valid UTF-8 without
// control characters, so a file is always one line with the same field
// count, and bash's printf '%b' gives back the exact bytes.
std::string EscapeField(std::string_view bytes);

// Length of the valid UTF-8 sequence that starts at text[at] (1 to 4), or 0
// when the bytes there are not one (a stray continuation byte, an overlong
// form, a surrogate, a cut-off sequence, a value above U+10FFFF).
size_t Utf8SequenceLength(std::string_view text, size_t at);

}  // namespace sonalyne
