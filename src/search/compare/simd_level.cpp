#include "search/compare/simd_level.h"

#include <atomic>

namespace sonalyne {
namespace {

std::atomic<TSimdLevel> gLimit{TSimdLevel::Avx512};

}  // namespace

TSimdLevel SimdLevelLimit() {
  return gLimit.load(std::memory_order_relaxed);
}

void LimitSimdLevel(TSimdLevel level) {
  gLimit.store(level, std::memory_order_relaxed);
}

// The processor's answers are asked for once; the compiler's run-time
// support also checks that the operating system saves the wider registers.
bool ProcessorHasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

bool ProcessorHasAvx512Bytes() {
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
  return has;
}

bool ProcessorHasAvx512PopCount() {
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vpopcntdq");
  return has;
}

}  // namespace sonalyne
