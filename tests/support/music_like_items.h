#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace sonalyne::test {

// Acoustic fingerprint items like music's: each shares most bits with the one
// before, so neighbouring alignments of the same music are alike too.
inline std::vector<uint32_t> MusicLikeItems(std::mt19937& random, size_t count) {
  std::vector<uint32_t> items(count);
  uint32_t item = random();
  for (uint32_t& next : items) {
    for (int flips = static_cast<int>(random() % 7); flips > 0; --flips)
      item ^= 1u << (random() % 32);
    next = item;
  }
  return items;
}

}  // namespace sonalyne::test
