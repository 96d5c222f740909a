/*
 * Decodes Base64 through a 256-entry table built at compile time. Alphabet characters map to 0–63,
 * "=" maps to kPad, and every other byte maps to kSkip. DecodeBase64 gathers non-skipped values
 * four at a time and passes each full group, plus the final partial one, to DecodeGroup.
 */
#include "tags/formats/ogg/base64.h"

#include <array>

namespace sonalyne {
namespace {

constexpr uint8_t kPad = 64;
constexpr uint8_t kSkip = 255;

constexpr std::array<uint8_t, 256> MakeTable() {
  std::array<uint8_t, 256> table{};
  table.fill(kSkip);
  const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (uint8_t i = 0; i < 64; ++i)
    table[static_cast<uint8_t>(alphabet[i])] = i;
  table['='] = kPad;
  return table;
}

constexpr std::array<uint8_t, 256> kTable = MakeTable();

// Appends the bytes of one group; digits before the first padding count.
void DecodeGroup(const std::array<uint8_t, 4>& group, size_t length, std::vector<uint8_t>& out) {
  size_t digits = 0;
  while (digits < length && group[digits] != kPad)
    ++digits;
  // A single digit holds only 6 bits, too few for a byte, so it yields nothing.
  if (digits < 2) return;
  // For example, "TQ==" gives 19 and 16 with 2 digits; bits = 0x4C0000 | 0x10000 = 0x4D0000, which
  // emits the one byte 0x4D.
  const uint32_t bits = uint32_t{group[0]} << 18 | uint32_t{group[1]} << 12 |
                        (digits > 2 ? uint32_t{group[2]} << 6 : 0) | (digits > 3 ? group[3] : 0u);
  out.push_back(static_cast<uint8_t>(bits >> 16));
  if (digits > 2) out.push_back(static_cast<uint8_t>(bits >> 8));
  if (digits > 3) out.push_back(static_cast<uint8_t>(bits));
}

}  // namespace

std::vector<uint8_t> DecodeBase64(std::span<const uint8_t> text) {
  std::vector<uint8_t> out;
  // Upper bound: three bytes per full group plus up to three for a partial one.
  out.reserve(text.size() / 4 * 3 + 3);
  std::array<uint8_t, 4> group{};
  size_t length = 0;
  for (uint8_t c : text) {
    const uint8_t value = kTable[c];
    if (value == kSkip) continue;
    group[length++] = value;
    if (length == 4) {
      DecodeGroup(group, length, out);
      length = 0;
    }
  }
  // Flushes the leftover group; a length of 0 adds nothing.
  DecodeGroup(group, length, out);
  return out;
}

}  // namespace sonalyne
