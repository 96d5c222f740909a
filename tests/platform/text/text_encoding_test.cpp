/*
 * Tests conversions to UTF-8: single-byte code pages, UTF-16 with or without a BOM, repair of
 * invalid UTF-8, the UTF-16 round trip, and upper-casing and case-insensitive comparison.
 */
#include "platform/text/text_encoding.h"

#include <gtest/gtest.h>

#include <vector>

namespace sonalyne {
namespace {

// Taking ints lets bytes above 0x7F be written as plain hex literals.
std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<uint8_t> out;
  for (int v : values)
    out.push_back(static_cast<uint8_t>(v));
  return out;
}

TEST(TextEncodingTest, SingleByteCodePages) {
  const auto bytes = Bytes({'A', 0xE9, 0x80, 0x9F, 0x81});
  // 0x80 and 0x9F differ between the two code pages; 0x81, which Windows-1252 leaves undefined,
  // passes through as U+0081 in both.
  EXPECT_EQ(Latin1ToUtf8(bytes), "A\u00E9\u0080\u009F\u0081");
  EXPECT_EQ(AnsiToUtf8(bytes), "A\u00E9\u20AC\u0178\u0081");
}

TEST(TextEncodingTest, Utf16OrdersMarksAndDamage) {
  struct TCase {
    std::vector<uint8_t> Input;
    TUtf16Order Fallback;
    std::string Expected;
  };
  // A BOM overrides the fallback order, which applies only without one; in the last case the pair
  // becomes one emoji, the lone high surrogate before 'C' becomes U+FFFD and the odd final byte is
  // dropped.
  const TCase cases[] = {
      {Bytes({0xFF, 0xFE, 'A', 0, 0xE9, 0}), TUtf16Order::BigEndian, "A\u00E9"},
      {Bytes({0xFE, 0xFF, 0, 'A', 0, 0xE9}), TUtf16Order::LittleEndian, "A\u00E9"},
      {Bytes({'A', 0, 'B', 0}), TUtf16Order::LittleEndian, "AB"},
      {Bytes({0, 'A', 0, 'B'}), TUtf16Order::BigEndian, "AB"},
      // surrogate pair, then an unpaired high surrogate, then an odd byte
      {Bytes({0x3D, 0xD8, 0x00, 0xDE, 0x3D, 0xD8, 'C', 0, 'D'}), TUtf16Order::LittleEndian,
       "\U0001F600\uFFFDC"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utf16WithBomToUtf8(c.Input, c.Fallback), c.Expected);
}

TEST(TextEncodingTest, InvalidUtf8BecomesReplacementCharacters) {
  struct TCase {
    std::vector<uint8_t> Input;
    std::string Expected;
  };
  // Each byte of an invalid sequence becomes its own U+FFFD, except a sequence cut off at the end,
  // which becomes one; F4 90 lies above U+10FFFF.
  const TCase cases[] = {
      {Bytes({'a', 0xC3, 0xA9}), "a\u00E9"},
      {Bytes({0xC0, 0xAF}), "\uFFFD\uFFFD"},              // overlong
      {Bytes({0xED, 0xA0, 0x80}), "\uFFFD\uFFFD\uFFFD"},  // surrogate
      {Bytes({0xE2, 0x82}), "\uFFFD"},                    // truncated at the end
      {Bytes({0xF4, 0x90, 0x80, 0x80}), "\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SanitizeUtf8(c.Input), c.Expected);
}

TEST(TextEncodingTest, Utf16RoundTripAndCaseMapping) {
  const std::string text = "Zo\u00EB \U0001F3B5 \u00DF";
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text);
  // Full upper-casing turns ß into SS, lengthening the text, while UpperCaseAscii leaves é alone;
  // strings of different length never compare equal.
  EXPECT_EQ(UpperCaseUtf8("stra\u00DFe \u00E9t\u00E9 .mp3"), "STRASSE \u00C9T\u00C9 .MP3");
  EXPECT_EQ(UpperCaseAscii("\u00E9a"), "\u00E9A");
  EXPECT_TRUE(EqualsIgnoreAsciiCase("Compare Options", "COMPARE options"));
  EXPECT_FALSE(EqualsIgnoreAsciiCase("a", "ab"));
}

}  // namespace
}  // namespace sonalyne
