/*
 * Validates and escapes UTF-8 byte strings for terminal and tab-separated output.
 * Utf8SequenceLength checks one sequence by its lead byte and second-byte range. EscapeField uses
 * it to copy valid printable sequences and to write everything else as backslash escapes.
 */
#include "cli/output_escape.h"

namespace sonalyne {
namespace {

void AppendHexEscape(std::string& out, unsigned char byte) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out.push_back(kHex[byte >> 4]);
  out.push_back(kHex[byte & 0x0F]);
}

}  // namespace

// Lead bytes 80 to C1 and F5 to FF give 0 at once. The narrowed second-byte range rejects overlong
// and out-of-range forms: E0 80 80 fails because after E0 the second byte must be at least A0.
size_t Utf8SequenceLength(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const size_t left = text.size() - at;
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80;  // the range the second byte must lie in
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  // left is tested first, so a sequence cut short by the end of the text returns 0 before byte(1)
  // is read.
  if (left < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  return length;
}

// The named escapes are checked before UTF-8 decoding. Multi-byte C1 controls are escaped byte by
// byte: C2 85 becomes \xC2\x85.
std::string EscapeField(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    switch (c) {
      case '\\':
        out += "\\\\";
        ++i;
        continue;
      case '\t':
        out += "\\t";
        ++i;
        continue;
      case '\n':
        out += "\\n";
        ++i;
        continue;
      case '\r':
        out += "\\r";
        ++i;
        continue;
      default:
        break;
    }
    const size_t length = Utf8SequenceLength(bytes, i);
    // C1 controls (U+0080..U+009F, C2 80..C2 9F) act on terminals like C0 ones.
    const bool control = c < 0x20 || c == 0x7F ||
                         (length == 2 && c == 0xC2 && static_cast<unsigned char>(bytes[i + 1]) < 0xA0);
    if (length == 0 || control) {
      // An invalid byte is escaped alone and the scan resumes at the next byte, which may start a
      // valid sequence.
      const size_t escaped = length == 0 ? 1 : length;
      for (size_t k = 0; k < escaped; ++k)
        AppendHexEscape(out, static_cast<unsigned char>(bytes[i + k]));
      i += escaped;
      continue;
    }
    out.append(bytes.substr(i, length));
    i += length;
  }
  return out;
}

}  // namespace sonalyne
