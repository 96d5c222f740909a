/*
 * Builds a GUID from its 16 stored bytes and prints it in the braced upper-case hexadecimal form.
 */
#include "tags/formats/guid.h"

#include <algorithm>
#include <cstdio>

#include "platform/io/byte_order.h"

namespace sonalyne {

TGuid GuidFromBytes(std::span<const uint8_t> bytes) {
  std::array<uint8_t, 16> raw{};
  std::copy_n(bytes.begin(), std::min<size_t>(bytes.size(), raw.size()), raw.begin());
  TGuid guid;
  // Bytes 01 02 03 04 give D1 = 0x04030201; D2 and D3 swap their bytes the same way, while D4
  // keeps its order.
  guid.D1 = LoadLittleEndian32(raw.data());
  guid.D2 = LoadLittleEndian16(raw.data() + 4);
  guid.D3 = LoadLittleEndian16(raw.data() + 6);
  std::copy_n(raw.begin() + 8, 8, guid.D4.begin());
  return guid;
}

std::string GuidToText(const TGuid& guid) {
  // The 38 characters of the text plus the terminator fit in 40.
  char text[40];
  const auto& d = guid.D4;
  std::snprintf(text, sizeof(text), "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.D1, guid.D2,
                guid.D3, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
  return text;
}

}  // namespace sonalyne
