/*
 * Builds test byte layouts with TBytes. Each of its methods appends to one vector and returns the
 * builder, so calls chain and each call sets its own byte order. OggPage uses the builder to wrap
 * data in a single Ogg page with a computed lacing table.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace sonalyne::test {

// Builds tag layouts byte by byte for the format tests.
class TBytes {
 public:
  TBytes() = default;
  TBytes(std::initializer_list<uint8_t> bytes) : FBytes(bytes) {}

  TBytes& Text(std::string_view text) {
    FBytes.insert(FBytes.end(), text.begin(), text.end());
    return *this;
  }
  TBytes& Raw(std::span<const uint8_t> bytes) {
    FBytes.insert(FBytes.end(), bytes.begin(), bytes.end());
    return *this;
  }
  TBytes& Raw(const TBytes& other) { return Raw(other.FBytes); }
  TBytes& Byte(uint8_t value) {
    FBytes.push_back(value);
    return *this;
  }
  TBytes& Zeros(size_t count) {
    FBytes.insert(FBytes.end(), count, 0);
    return *this;
  }
  TBytes& BE16(uint16_t v) { return Big(v, 2); }
  TBytes& BE24(uint32_t v) { return Big(v, 3); }
  TBytes& BE32(uint32_t v) { return Big(v, 4); }
  TBytes& BE64(uint64_t v) { return Big(v, 8); }
  TBytes& LE16(uint16_t v) { return Little(v, 2); }
  TBytes& LE32(uint32_t v) { return Little(v, 4); }
  TBytes& LE64(uint64_t v) { return Little(v, 8); }
  // UTF-16LE of ASCII or Latin-1 text, with a final zero character when asked.
  TBytes& Utf16(std::u16string_view text, bool terminated = true) {
    for (char16_t c : text)
      LE16(c);
    if (terminated) LE16(0);
    return *this;
  }

  size_t Size() const { return FBytes.size(); }
  const std::vector<uint8_t>& Get() const { return FBytes; }
  // The span is a view of the vector. A TBytes can therefore go to Raw, OggPage or any span
  // parameter, but the view is only good while the TBytes lives and is not grown.
  operator std::span<const uint8_t>() const { return FBytes; }

 private:
  // Writes the n low bytes of v, highest first, so BE24(0x010203) gives 01 02 03. Little writes
  // the same call as 03 02 01.
  TBytes& Big(uint64_t v, int n) {
    for (int i = n - 1; i >= 0; --i)
      FBytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
  TBytes& Little(uint64_t v, int n) {
    for (int i = 0; i < n; ++i)
      FBytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }

  std::vector<uint8_t> FBytes;
};

// One Ogg page holding data (lacing values computed; data under 65025 bytes).
inline TBytes OggPage(std::span<const uint8_t> data, uint64_t granule = 0, uint32_t sequence = 0,
                      uint8_t flags = 0) {
  TBytes page;
  // Ogg page header fields in order: capture pattern, version 0, header type flags, granule
  // position, serial number 1, page sequence, and a checksum written as zero.
  page.Text("OggS").Byte(0).Byte(flags).LE64(granule).LE32(1).LE32(sequence).LE32(0);
  std::vector<uint8_t> lacing;
  size_t left = data.size();
  // A lacing value of 255 means the packet goes on, so a size that is a multiple of 255 ends with
  // a 0. For example, 300 bytes give 255, 45; 510 bytes give 255, 255, 0; empty data gives a
  // single 0.
  do {
    const size_t piece = left < 255 ? left : 255;
    lacing.push_back(static_cast<uint8_t>(piece));
    left -= piece;
    if (piece < 255) break;
  } while (true);
  // The count of lacing values goes in one byte, which is where the size limit comes from.
  page.Byte(static_cast<uint8_t>(lacing.size())).Raw(lacing).Raw(data);
  return page;
}

}  // namespace sonalyne::test
