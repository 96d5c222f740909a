/*
 * Builds the raw bytes that the ID3 tests feed to the readers: text, zero fill, fixed-width
 * integers in both byte orders, synchsafe integers, and UTF-16 with an optional byte-order mark.
 * Each builder returns a TBytes vector, and larger layouts such as ID3v2 frames and whole tags are
 * composed from the smaller builders through Concat.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace sonalyne::test {

// Byte builders for the tag layouts the tests feed the readers.

using TBytes = std::vector<uint8_t>;

inline TBytes Bytes(std::string_view text) {
  return TBytes(text.begin(), text.end());
}

inline TBytes Concat(std::initializer_list<TBytes> parts) {
  TBytes out;
  for (const TBytes& part : parts)
    out.insert(out.end(), part.begin(), part.end());
  return out;
}

// The optional value fills the bytes instead of zero, which lets the tests mark filler regions.
inline TBytes Zeros(size_t count, uint8_t value = 0) {
  return TBytes(count, value);
}

// Only the low 16 bits of v are kept; any higher bits are silently dropped.
inline TBytes BigEndian16(uint32_t v) {
  return {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}
inline TBytes BigEndian24(uint32_t v) {
  return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}
inline TBytes BigEndian32(uint32_t v) {
  return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
          static_cast<uint8_t>(v)};
}
inline TBytes BigEndian64(uint64_t v) {
  // The high 32-bit word comes first, so the result is big-endian over all 8 bytes.
  return Concat({BigEndian32(static_cast<uint32_t>(v >> 32)), BigEndian32(static_cast<uint32_t>(v))});
}
inline TBytes LittleEndian16(uint32_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
}
inline TBytes LittleEndian32(uint32_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 24)};
}
inline TBytes LittleEndian64(uint64_t v) {
  return Concat({LittleEndian32(static_cast<uint32_t>(v)), LittleEndian32(static_cast<uint32_t>(v >> 32))});
}
// Each byte keeps 7 bits, so at most 28 bits survive: 257 becomes 00 00 02 01, and bits above 2^28
// - 1 are lost.
inline TBytes Synchsafe(uint32_t v) {
  return {static_cast<uint8_t>(v >> 21 & 0x7F), static_cast<uint8_t>(v >> 14 & 0x7F),
          static_cast<uint8_t>(v >> 7 & 0x7F), static_cast<uint8_t>(v & 0x7F)};
}

// UTF-16 code units, little- or big-endian, optionally after a byte-order mark.
inline TBytes Utf16(std::u16string_view text, bool bigEndian, bool mark) {
  TBytes out;
  // FE FF marks big-endian and FF FE marks little-endian; the mark goes before every code unit.
  if (mark) out = bigEndian ? TBytes{0xFE, 0xFF} : TBytes{0xFF, 0xFE};
  for (char16_t unit : text) {
    const auto high = static_cast<uint8_t>(unit >> 8), low = static_cast<uint8_t>(unit & 0xFF);
    out.push_back(bigEndian ? high : low);
    out.push_back(bigEndian ? low : high);
  }
  return out;
}

// A frame: identifier, size and (2.3, 2.4) flags, then the body.
inline TBytes ID3v2Frame(int version, std::string_view id, const TBytes& body, uint16_t flags = 0) {
  const auto size = static_cast<uint32_t>(body.size());
  // Version 2.2 frames have a 3-byte identifier slot, a 24-bit size and no flags; the caller must
  // pass an identifier of the right length.
  if (version == 2) return Concat({Bytes(id), BigEndian24(size), body});
  // Version 2.4 writes the size as a synchsafe integer, while 2.3 writes a plain big-endian 32-bit
  // size; both are followed by two flag bytes.
  return Concat({Bytes(id), version == 4 ? Synchsafe(size) : BigEndian32(size), BigEndian16(flags), body});
}

// A tag: header with the size of frames plus padding, then both.
inline TBytes ID3v2Tag(int version, const TBytes& frames, uint8_t flags = 0, size_t padding = 0) {
  // The header holds the version byte, a zero revision byte and the flags, and its size counts
  // frames plus padding but not the 10 header bytes.
  return Concat({Bytes("ID3"),
                 {static_cast<uint8_t>(version), 0, flags},
                 Synchsafe(static_cast<uint32_t>(frames.size() + padding)),
                 frames,
                 Zeros(padding)});
}

}  // namespace sonalyne::test
