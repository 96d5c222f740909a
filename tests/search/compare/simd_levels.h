#pragma once

#include <string>
#include <vector>

#include "search/compare/simd_level.h"

namespace sonalyne::test {

// Every level a kernel can run at on this processor, plain first, so a test
// covers each of its forms (the wider ones only where the processor has them).
inline std::vector<TSimdLevel> SimdLevelsToTest(bool avx512) {
  std::vector<TSimdLevel> levels{TSimdLevel::Plain};
  if (ProcessorHasAvx2()) levels.push_back(TSimdLevel::Avx2);
  if (avx512) levels.push_back(TSimdLevel::Avx512);
  return levels;
}

inline std::string SimdLevelName(TSimdLevel level) {
  return level == TSimdLevel::Plain ? "plain" : level == TSimdLevel::Avx2 ? "AVX2" : "AVX-512";
}

// Limits the kernels to one level while it lives.
class TSimdLevelScope {
 public:
  explicit TSimdLevelScope(TSimdLevel level) : FKept(SimdLevelLimit()) { LimitSimdLevel(level); }
  ~TSimdLevelScope() { LimitSimdLevel(FKept); }
  TSimdLevelScope(const TSimdLevelScope&) = delete;
  TSimdLevelScope& operator=(const TSimdLevelScope&) = delete;

 private:
  TSimdLevel FKept;
};

}  // namespace sonalyne::test
