/*
 * Encodes bytes as standard Base64 with "=" padding, turning each group of three input bytes into
 * four characters.
 */
#pragma once

#include <span>
#include <string>

namespace sonalyne::test {

// Base64 with "=" padding, for building comment pictures in tests.
inline std::string EncodeBase64(std::span<const uint8_t> bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    // The group fills the top 24 bits of bits. A final single byte (n = 1) yields two data
    // characters and "==", and two bytes yield three characters and "=".
    uint32_t bits = uint32_t{bytes[i]} << 16;
    if (n > 1) bits |= uint32_t{bytes[i + 1]} << 8;
    if (n > 2) bits |= bytes[i + 2];
    out += kAlphabet[bits >> 18 & 63];
    out += kAlphabet[bits >> 12 & 63];
    out += n > 1 ? kAlphabet[bits >> 6 & 63] : '=';
    out += n > 2 ? kAlphabet[bits & 63] : '=';
  }
  return out;
}

}  // namespace sonalyne::test
