#pragma once

#include <cstdint>

namespace sonalyne {

// Loads of fixed-size integers from byte arrays whose bounds the caller has
// already checked. Spelled out byte by byte so they are free of alignment and
// aliasing concerns and independent of the host's byte order.

inline uint16_t LoadBigEndian16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] << 8 | p[1]);
}
inline uint16_t LoadLittleEndian16(const uint8_t* p) {
  return static_cast<uint16_t>(p[1] << 8 | p[0]);
}

inline uint32_t LoadBigEndian24(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
}

inline uint32_t LoadBigEndian32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
         static_cast<uint32_t>(p[2]) << 8 | p[3];
}
inline uint32_t LoadLittleEndian32(const uint8_t* p) {
  return static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[1]) << 8 | p[0];
}

inline uint64_t LoadBigEndian64(const uint8_t* p) {
  return static_cast<uint64_t>(LoadBigEndian32(p)) << 32 | LoadBigEndian32(p + 4);
}
inline uint64_t LoadLittleEndian64(const uint8_t* p) {
  return static_cast<uint64_t>(LoadLittleEndian32(p + 4)) << 32 | LoadLittleEndian32(p);
}

// Four bytes of seven significant bits each, most significant first (ID3v2 sizes).
inline uint32_t LoadSynchsafe32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0] & 0x7F) << 21 | static_cast<uint32_t>(p[1] & 0x7F) << 14 |
         static_cast<uint32_t>(p[2] & 0x7F) << 7 | (p[3] & 0x7F);
}

}  // namespace sonalyne
