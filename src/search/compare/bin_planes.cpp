#include "search/compare/bin_planes.h"

#include <immintrin.h>

#include <algorithm>
#include <cstring>

#include "search/compare/simd_level.h"

namespace sonalyne {
namespace {

// Loads eight bytes of a stream from any byte.
uint64_t Word(const uint8_t* bytes) {
  uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

void PutWord(uint8_t* bytes, uint64_t word) {
  std::memcpy(bytes, &word, sizeof word);
}

// Plane p of 16 bins: the bins' bit p, moved to each byte's top bit, as a
// 16-bit mask.
uint32_t PlaneBits16(const uint8_t* bins, int plane) {
  const __m128i values = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bins));
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_slli_epi16(values, 7 - plane)));
}

__attribute__((target("avx512f,avx512bw"))) void MakeStreamsAvx512(const uint8_t* bins, int64_t count,
                                                                   int planes, int64_t stride,
                                                                   uint8_t* streams) {
  const int64_t whole = count / 64 * 64;
  for (int plane = 0; plane < planes; ++plane) {
    const __m512i bit = _mm512_set1_epi8(static_cast<char>(1 << plane));
    uint8_t* out = streams + plane * stride;
    for (int64_t j = 0; j < whole; j += 64)
      PutWord(out + j / 8, _mm512_test_epi8_mask(_mm512_loadu_si512(bins + j), bit));
  }
}

// The first `whole` bins' planes 16 at a time (every level has that), the
// rest one by one.
void MakeStreamsPlain(const uint8_t* bins, int64_t count, int planes, int64_t stride, uint8_t* streams,
                      int64_t from) {
  for (int plane = 0; plane < planes; ++plane) {
    uint8_t* out = streams + plane * stride;
    int64_t j = from;
    for (; j + 16 <= count; j += 16) {
      const uint32_t bits = PlaneBits16(bins + j, plane);
      out[j / 8] = static_cast<uint8_t>(bits);
      out[j / 8 + 1] = static_cast<uint8_t>(bits >> 8);
    }
    for (; j < count; ++j)
      if ((bins[j] >> plane) & 1) out[j / 8] |= static_cast<uint8_t>(1u << (j % 8));
  }
}

// Each level counts the differing frames of whole blocks, adding up per lane
// and looking at the total once it may have passed the limit. The number of
// planes is a template argument, so each count's inner loop is unrolled.

// The streams' starts: blocks are whole bytes, so block k of either lies k
// blocks' bytes further on.
struct TStreams {
  const uint8_t* A[TBinPlanes::kMaxPlanes] = {};
  const uint8_t* B[TBinPlanes::kMaxPlanes] = {};
  TStreams(const TBinPlanes& a, const TBinPlanes& b, int64_t offset) {
    for (int plane = 0; plane < a.Planes(); ++plane) {
      A[plane] = a.At(plane, 0);
      B[plane] = b.At(plane, offset);
    }
  }
};

template <int Planes>
int64_t CountPlain(const TBinPlanes& a, const TBinPlanes& b, int64_t offset, int64_t blocks, int64_t limit) {
  const TStreams streams(a, b, offset);
  int64_t total = 0;
  for (int64_t block = 0; block < blocks && total <= limit; ++block) {
    const int64_t byte = block * 8;
    uint64_t differ = 0;
    for (int plane = 0; plane < Planes; ++plane)
      differ |= Word(streams.A[plane] + byte) ^ Word(streams.B[plane] + byte);
    total += __builtin_popcountll(differ);
  }
  return total;
}

// The blocks to count before the next look at the total, `left` more
// differences being needed to pass the limit. A block adds at most a frame's
// worth per frame, so fewer could not pass it; but one bit of different music
// differs in under half the frames, so with a single plane twice that many are
// counted at once. That saves looks (each adds up the lanes) and seldom counts
// past what passing the limit takes; the count stays a bound either way.
template <int Planes>
int64_t BlocksToCount(int64_t left, int64_t framesPerBlock) {
  const int64_t fewest = left / framesPerBlock + 1;
  return Planes == 1 ? 2 * fewest : fewest;
}

// Bits set in each 64-bit lane, through a table of the bits of every nibble.
__attribute__((target("avx2"))) __m256i BitsPerLane(__m256i x) {
  const __m256i table = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0, 1, 1, 2, 1, 2, 2,
                                         3, 1, 2, 2, 3, 2, 3, 3, 4);
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i low = _mm256_shuffle_epi8(table, _mm256_and_si256(x, nibble));
  const __m256i high = _mm256_shuffle_epi8(table, _mm256_and_si256(_mm256_srli_epi16(x, 4), nibble));
  return _mm256_sad_epu8(_mm256_add_epi8(low, high), _mm256_setzero_si256());
}

template <int Planes>
__attribute__((target("avx2"))) int64_t CountAvx2(const TBinPlanes& a, const TBinPlanes& b, int64_t offset,
                                                  int64_t blocks, int64_t limit) {
  constexpr int64_t kFrames = 256;
  const TStreams streams(a, b, offset);
  int64_t total = 0;
  int64_t block = 0;
  while (block < blocks && total <= limit) {
    const int64_t wanted = BlocksToCount<Planes>(limit - total, kFrames);
    const int64_t end = blocks - block > wanted ? block + wanted : blocks;
    __m256i sums = _mm256_setzero_si256();
    for (; block < end; ++block) {
      const int64_t byte = block * 32;
      __m256i differ = _mm256_setzero_si256();
      for (int plane = 0; plane < Planes; ++plane) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(streams.A[plane] + byte));
        const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(streams.B[plane] + byte));
        differ = _mm256_or_si256(differ, _mm256_xor_si256(x, y));
      }
      sums = _mm256_add_epi64(sums, BitsPerLane(differ));
    }
    alignas(32) int64_t lanes[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), sums);
    total += lanes[0] + lanes[1] + lanes[2] + lanes[3];
  }
  return total;
}

template <int Planes>
__attribute__((target("avx512f,avx512vpopcntdq"))) int64_t CountAvx512(const TBinPlanes& a,
                                                                       const TBinPlanes& b, int64_t offset,
                                                                       int64_t blocks, int64_t limit) {
  constexpr int64_t kFrames = 512;
  const TStreams streams(a, b, offset);
  int64_t total = 0;
  int64_t block = 0;
  while (block < blocks && total <= limit) {
    const int64_t wanted = BlocksToCount<Planes>(limit - total, kFrames);
    const int64_t end = blocks - block > wanted ? block + wanted : blocks;
    __m512i sums = _mm512_setzero_si512();
    for (; block < end; ++block) {
      const int64_t byte = block * 64;
      __m512i differ =
          _mm512_xor_si512(_mm512_loadu_si512(streams.A[0] + byte), _mm512_loadu_si512(streams.B[0] + byte));
      for (int plane = 1; plane < Planes; ++plane) {
        const __m512i x = _mm512_loadu_si512(streams.A[plane] + byte);
        const __m512i y = _mm512_loadu_si512(streams.B[plane] + byte);
        // 0xF6: differ | (x ^ y).
        differ = _mm512_ternarylogic_epi64(differ, x, y, 0xF6);
      }
      sums = _mm512_add_epi64(sums, _mm512_popcnt_epi64(differ));
    }
    alignas(64) int64_t lanes[8];
    _mm512_store_si512(lanes, sums);
    for (const int64_t lane : lanes)
      total += lane;
  }
  return total;
}

}  // namespace

void TBinPlanes::Make(const uint8_t* bins, int64_t count, bool shifted, int planes) {
  FFrames = count;
  FPlanes = std::clamp(planes, 1, kMaxPlanes);
  // A whole vector can be read from the last frame's byte on, in every copy.
  FStride = count / 8 + 80;
  const int copies = shifted ? 8 : 1;
  FBytes.assign(static_cast<size_t>(copies * FPlanes * FStride), 0);
  int64_t from = 0;
  if (SimdLevelLimit() >= TSimdLevel::Avx512 && ProcessorHasAvx512Bytes()) {
    MakeStreamsAvx512(bins, count, FPlanes, FStride, FBytes.data());
    from = count / 64 * 64;
  }
  MakeStreamsPlain(bins, count, FPlanes, FStride, FBytes.data(), from);
  // Copy s holds the streams moved by s frames: byte i of it is made of
  // frames 8i + s to 8i + s + 7.
  for (int s = 1; s < copies; ++s) {
    for (int plane = 0; plane < FPlanes; ++plane) {
      const uint8_t* source = FBytes.data() + plane * FStride;
      uint8_t* target = FBytes.data() + (s * FPlanes + plane) * FStride;
      for (int64_t i = 0; i + 8 < FStride; i += 8)
        PutWord(target + i, (Word(source + i) >> s) | (static_cast<uint64_t>(source[i + 8]) << (64 - s)));
    }
  }
}

namespace {

template <int Planes>
int64_t CountAtLevel(const TBinPlanes& a, const TBinPlanes& b, int64_t offset, int64_t count, int64_t limit) {
  const TSimdLevel level = SimdLevelLimit();
  if (level >= TSimdLevel::Avx512 && ProcessorHasAvx512PopCount())
    return CountAvx512<Planes>(a, b, offset, count / 512, limit);
  if (level >= TSimdLevel::Avx2 && ProcessorHasAvx2())
    return CountAvx2<Planes>(a, b, offset, count / 256, limit);
  return CountPlain<Planes>(a, b, offset, count / 64, limit);
}

}  // namespace

int64_t CountPlaneDifferences(const TBinPlanes& a, const TBinPlanes& b, int64_t offset, int64_t count,
                              int64_t limit) {
  switch (a.Planes()) {
    case 1:
      return CountAtLevel<1>(a, b, offset, count, limit);
    case 2:
      return CountAtLevel<2>(a, b, offset, count, limit);
    default:
      return CountAtLevel<3>(a, b, offset, count, limit);
  }
}

}  // namespace sonalyne
