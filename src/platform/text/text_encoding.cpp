/*
 * Converts between UTF-8, UTF-16 in either byte order, Latin-1 and Windows-1252, and upper-cases
 * text. The converters build their output through AppendUtf8 or DecodeUtf8At, which turn
 * surrogates, values above U+10FFFF and each maximal invalid UTF-8 subpart into U+FFFD, so what
 * they return is valid UTF-8. UpperCaseUtf8 maps ASCII itself, expands the multi-character upper
 * cases listed in SpecialUpper, and leaves the rest to towupper_l in a C.UTF-8 locale that is made
 * once.
 */
#include "platform/text/text_encoding.h"

#include <locale.h>
#include <wctype.h>

#include <array>

namespace sonalyne {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252 code points for 0x80..0x9F. The five bytes the code page leaves
// unassigned map to the C1 controls of the same value, as the system's own
// conversion does.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsHighSurrogate(char32_t u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char32_t u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

template <typename UnitAt>
std::string DecodeUtf16(size_t unitCount, UnitAt unitAt) {
  std::string out;
  out.reserve(unitCount);
  for (size_t i = 0; i < unitCount; ++i) {
    const char32_t u = unitAt(i);
    // A high unit followed by a low one forms one code point: D83D DE00 gives 0x10000 + (0x3D <<
    // 10) + 0x200 = 0x1F600.
    if (IsHighSurrogate(u) && i + 1 < unitCount && IsLowSurrogate(unitAt(i + 1))) {
      const char32_t low = unitAt(i + 1);
      AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

// Decodes one UTF-8 sequence at text[i]; returns its length in bytes, or 0 for
// an invalid sequence, whose maximal invalid subpart length goes to badLength.
size_t DecodeUtf8At(std::span<const uint8_t> text, size_t i, char32_t& codePoint, size_t& badLength) {
  const uint8_t b0 = text[i];
  badLength = 1;
  if (b0 < 0x80) {
    codePoint = b0;
    return 1;
  }
  size_t length;
  char32_t value;
  // low and high bound only the second byte, which rules out overlong forms, surrogates and values
  // above U+10FFFF: it must be at least A0 after E0, at most 9F after ED, at least 90 after F0 and
  // at most 8F after F4.
  uint8_t low = 0x80, high = 0xBF;
  // C0 and C1 could only start overlong two-byte forms, so two-byte lead bytes begin at C2.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    value = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    value = b0 & 0x0F;
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    value = b0 & 0x07;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  for (size_t k = 1; k < length; ++k) {
    if (i + k >= text.size()) {
      // A sequence cut off by the end of the text: the k bytes seen form one invalid subpart, so
      // E2 82 at the end gives badLength 2 and a single U+FFFD.
      badLength = k;
      return 0;
    }
    const uint8_t b = text[i + k];
    const uint8_t lo = k == 1 ? low : 0x80;
    const uint8_t hi = k == 1 ? high : 0xBF;
    if (b < lo || b > hi) {
      // badLength k covers the lead byte and the valid bytes after it but not the bad byte, so
      // decoding resumes there: E2 41 gives U+FFFD and then 'A'.
      badLength = k;
      return 0;
    }
    value = value << 6 | (b & 0x3F);
  }
  codePoint = value;
  return length;
}

// Calls visit(codePoint) for every code point of UTF-8 bytes, U+FFFD for
// each maximal invalid subpart.
template <typename TVisit>
void ForEachCodePoint(std::span<const uint8_t> bytes, TVisit&& visit) {
  size_t i = 0;
  while (i < bytes.size()) {
    char32_t c = 0;
    size_t bad = 1;
    const size_t length = DecodeUtf8At(bytes, i, c, bad);
    i += length == 0 ? bad : length;
    visit(length == 0 ? kReplacement : c);
  }
}

std::span<const uint8_t> BytesOf(std::string_view text) {
  return std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

locale_t Utf8Locale() {
  // Made once and kept for the life of the process: the C.UTF-8 locale carries
  // the Unicode case tables, independent of the user's own locale.
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return locale;
}

// Characters whose upper case is longer than one code point (the unconditional
// mappings that matter in names).
std::u32string_view SpecialUpper(char32_t c) {
  switch (c) {
    case 0x00DF:
      return U"SS";
    case 0xFB00:
      return U"FF";
    case 0xFB01:
      return U"FI";
    case 0xFB02:
      return U"FL";
    case 0xFB03:
      return U"FFI";
    case 0xFB04:
      return U"FFL";
    case 0xFB05:
      return U"ST";
    case 0xFB06:
      return U"ST";
    case 0x0149:
      return U"\u02BCN";
    default:
      return {};
  }
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  // Values that cannot be encoded become U+FFFD, so callers may pass any char32_t.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    // Two bytes carry 11 bits: U+00E9 gives C3 A9.
    out.push_back(static_cast<char>(0xC0 | c >> 6));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | c >> 12));
    out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | c >> 18));
    out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string Latin1ToUtf8(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (uint8_t b : bytes)
    AppendUtf8(out, b);
  return out;
}

std::string AnsiToUtf8(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (uint8_t b : bytes)
    AppendUtf8(out, b >= 0x80 && b <= 0x9F ? kWindows1252High[b - 0x80] : char32_t{b});
  return out;
}

std::string Utf16ToUtf8(std::span<const uint8_t> bytes, TUtf16Order order) {
  const bool little = order == TUtf16Order::LittleEndian;
  // A trailing odd byte is dropped, because size / 2 counts only whole units.
  return DecodeUtf16(bytes.size() / 2, [&](size_t i) -> char32_t {
    const uint8_t a = bytes[2 * i], b = bytes[2 * i + 1];
    // Little-endian puts the low byte first: the bytes 41 00 give 0x0041.
    return little ? char32_t(b << 8 | a) : char32_t(a << 8 | b);
  });
}

std::string Utf16WithBomToUtf8(std::span<const uint8_t> bytes, TUtf16Order fallback) {
  if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
    return Utf16ToUtf8(bytes.subspan(2), TUtf16Order::LittleEndian);
  if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF)
    return Utf16ToUtf8(bytes.subspan(2), TUtf16Order::BigEndian);
  // Without a mark, the caller's byte order is used and nothing is stripped.
  return Utf16ToUtf8(bytes, fallback);
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  return DecodeUtf16(utf16.size(), [&](size_t i) -> char32_t { return utf16[i]; });
}

std::string SanitizeUtf8(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    char32_t c = 0;
    size_t bad = 1;
    const size_t length = DecodeUtf8At(bytes, i, c, bad);
    if (length == 0) {
      AppendUtf8(out, kReplacement);
      i += bad;
    } else {
      // Valid sequences are copied byte for byte rather than encoded again.
      out.append(reinterpret_cast<const char*>(bytes.data() + i), length);
      i += length;
    }
  }
  return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  ForEachCodePoint(BytesOf(utf8), [&](char32_t c) {
    // Code points above U+FFFF become a surrogate pair: U+1F600 gives D83D DE00.
    if (c >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  });
  return out;
}

std::string UpperCaseUtf8(std::string_view utf8) {
  const locale_t locale = Utf8Locale();
  std::string out;
  out.reserve(utf8.size());
  ForEachCodePoint(BytesOf(utf8), [&](char32_t c) {
    // SpecialUpper is checked first, because towupper_l can return only one code point: U+00DF
    // becomes "SS".
    if (const auto special = SpecialUpper(c); !special.empty()) {
      for (char32_t s : special)
        AppendUtf8(out, s);
    } else if (c < 0x80) {
      // ASCII is mapped directly, whatever the locale.
      out.push_back(static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c));
    } else if (locale != static_cast<locale_t>(nullptr)) {
      AppendUtf8(out, static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), locale)));
    } else {
      AppendUtf8(out, c);
    }
  });
  return out;
}

std::string UpperCaseAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  // Strings of different lengths cannot match, since ASCII case folding never changes the length.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

}  // namespace sonalyne
