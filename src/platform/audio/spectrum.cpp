/*
 * Computes magnitude spectra of fixed-size blocks with FFTW. Create checks the size, takes a
 * forward real plan from the plan cache, allocates FFTW input and output buffers and fills a Hann
 * window; Compute removes the block's mean, applies the window, runs the plan on this analyser's
 * own buffers and scales the lower half of the bins. An analyser keeps its buffers across calls,
 * so one analyser serves any number of blocks of its size.
 */
#include "platform/audio/spectrum.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/audio_error.h"
#include "platform/audio/fft_plan_cache.h"
#include "platform/audio/fftw_buffer.h"

namespace sonalyne {

namespace audio_detail {
struct TSpectrumBuffers {
  fftwf_plan Plan = nullptr;  // shared, owned by the plan cache
  TFftwFloats Input;
  TFftwFloats Output;  // Size() / 2 + 1 complex values
  std::vector<float> Window;
};
}  // namespace audio_detail

bool TSpectrumAnalyser::ValidSize(int32_t size) {
  // A power of two has one bit set: 1024 & 1023 is 0, while 768 & 767 is 512.
  return size >= kMinSize && size <= kMaxSize && (size & (size - 1)) == 0;
}

TSpectrumAnalyser::TSpectrumAnalyser(TPrivate) {}
TSpectrumAnalyser::~TSpectrumAnalyser() = default;

std::unique_ptr<TSpectrumAnalyser> TSpectrumAnalyser::Create(int32_t size) {
  if (!ValidSize(size)) {
    SetAudioError(TAudioError::Parameter, "FFT size must be a power of two from 256 to 16384");
    return nullptr;
  }
  auto analyser = std::make_unique<TSpectrumAnalyser>(TPrivate{});
  analyser->FSize = size;
  auto buffers = std::make_unique<audio_detail::TSpectrumBuffers>();
  buffers->Plan = audio_detail::RealForwardPlan(size);
  buffers->Input = audio_detail::AllocateFftwFloats(static_cast<size_t>(size));
  // Size / 2 + 1 complex values as pairs of floats: 1024 gives 513 values, 1026 floats.
  buffers->Output = audio_detail::AllocateFftwFloats(2 * (static_cast<size_t>(size) / 2 + 1));
  if (!buffers->Plan || !buffers->Input || !buffers->Output) {
    SetAudioError(TAudioError::Memory, "cannot prepare the FFT");
    return nullptr;
  }
  buffers->Window.resize(static_cast<size_t>(size));
  for (int32_t i = 0; i < size; ++i)
    buffers->Window[static_cast<size_t>(i)] =
        static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / size));
  analyser->FBuffers = std::move(buffers);
  ClearAudioError();
  return analyser;
}

namespace {

// The sum in eight independent partial sums: one long chain of additions
// waits for each one to finish, eight keep the processor busy. Sizes are
// powers of two from 256 on.
double SumOf(const float* samples, int32_t size) {
  constexpr int32_t kChains = 8;
  double partial[kChains] = {};
  // Sizes are multiples of eight, so the unrolled loop leaves no tail.
  for (int32_t i = 0; i < size; i += kChains)
    for (int32_t c = 0; c < kChains; ++c)
      partial[c] += samples[i + c];
  double sum = 0.0;
  for (const double value : partial)
    sum += value;
  return sum;
}

}  // namespace

void TSpectrumAnalyser::Compute(const float* samples, float* magnitudes) {
  audio_detail::TSpectrumBuffers& b = *FBuffers;
  // Removing the mean takes the DC component out before windowing.
  const float mean = static_cast<float>(SumOf(samples, FSize) / FSize);
  for (int32_t i = 0; i < FSize; ++i)
    b.Input[i] = (samples[i] - mean) * b.Window[static_cast<size_t>(i)];
  // Runs the shared plan on this analyser's own input and output arrays rather than the arrays it
  // was planned with.
  fftwf_execute_dft_r2c(b.Plan, b.Input.get(), reinterpret_cast<fftwf_complex*>(b.Output.get()));
  // 2 / N for a one-sided spectrum, doubled again for the window's average of 0.5, so a full-scale
  // sine centred on a bin reads about 1.
  const float scale = 4.0f / static_cast<float>(FSize);
  // Bins 0 to N / 2 - 1; the Nyquist bin FFTW also returns is left out.
  for (int32_t k = 0; k < FSize / 2; ++k) {
    const float re = b.Output[2 * k];
    const float im = b.Output[2 * k + 1];
    magnitudes[k] = std::sqrt(re * re + im * im) * scale;
  }
}

}  // namespace sonalyne
