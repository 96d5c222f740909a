#pragma once

#include <cstdint>
#include <memory>

namespace sonalyne {

namespace audio_detail {
struct TSpectrumBuffers;
}

// Magnitude spectrum of one block of mono samples. Each analyser has its own
// buffers, so analysers on different threads run at the same time.
class TSpectrumAnalyser {
  struct TPrivate {};

 public:
  static constexpr int32_t kMinSize = 256;
  static constexpr int32_t kMaxSize = 16384;

  // A power of two from kMinSize to kMaxSize.
  static bool ValidSize(int32_t size);
  // Null (and the audio error set) for an invalid size or a failed allocation.
  static std::unique_ptr<TSpectrumAnalyser> Create(int32_t size);

  explicit TSpectrumAnalyser(TPrivate);
  ~TSpectrumAnalyser();
  TSpectrumAnalyser(const TSpectrumAnalyser&) = delete;
  TSpectrumAnalyser& operator=(const TSpectrumAnalyser&) = delete;

  int32_t Size() const { return FSize; }

  // From Size() samples: subtracts their mean (the DC component), applies a
  // periodic Hann window and writes Size() / 2 magnitudes, bin k standing for
  // k x sample rate / Size() Hz. Scaling: |X[k]| x 4 / Size(), so a sine of
  // amplitude A centred on a bin gives A there (1.0 at full scale).
  void Compute(const float* samples, float* magnitudes);

 private:
  int32_t FSize = 0;
  std::unique_ptr<audio_detail::TSpectrumBuffers> FBuffers;
};

}  // namespace sonalyne
