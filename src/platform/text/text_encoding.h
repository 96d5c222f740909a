#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sonalyne {

// Conversions from the encodings that tags and settings files use into the
// engine's UTF-8. Every function accepts any bytes: what cannot be decoded
// becomes U+FFFD, never an error and never a read past the input.

enum class TUtf16Order { LittleEndian, BigEndian };

std::string Latin1ToUtf8(std::span<const uint8_t> bytes);
// Windows-1252, the "ANSI code page" of the tag formats on this platform.
std::string AnsiToUtf8(std::span<const uint8_t> bytes);
// UTF-16 in the given order; an odd trailing byte is dropped, an unpaired
// surrogate becomes U+FFFD. A byte-order mark is not interpreted here.
std::string Utf16ToUtf8(std::span<const uint8_t> bytes, TUtf16Order order);
// UTF-16 whose order a leading byte-order mark decides (the mark is dropped);
// without a mark, fallback is used.
std::string Utf16WithBomToUtf8(std::span<const uint8_t> bytes, TUtf16Order fallback);
// UTF-8 with every invalid sequence replaced by U+FFFD (one per maximal invalid subpart).
std::string SanitizeUtf8(std::span<const uint8_t> bytes);
inline std::string SanitizeUtf8(std::string_view text) {
  return SanitizeUtf8(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
void AppendUtf8(std::string& out, char32_t codePoint);

// Full Unicode upper-casing of UTF-8 text ("ß" becomes "SS"), as names and
// extensions are compared.
std::string UpperCaseUtf8(std::string_view utf8);
std::string UpperCaseAscii(std::string_view text);
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);

}  // namespace sonalyne
