#pragma once

// Internal to the audio adapter: owner of an FFTW array. FFTW's own allocator
// gives the alignment its SIMD code paths (and a shared plan) expect.

#include <fftw3.h>

#include <cstddef>
#include <memory>

namespace sonalyne::audio_detail {

struct TFftwFreer {
  void operator()(float* data) const { fftwf_free(data); }
};

using TFftwFloats = std::unique_ptr<float[], TFftwFreer>;

// Null when the allocation fails.
inline TFftwFloats AllocateFftwFloats(size_t count) {
  return TFftwFloats(static_cast<float*>(fftwf_malloc(sizeof(float) * count)));
}

}  // namespace sonalyne::audio_detail
