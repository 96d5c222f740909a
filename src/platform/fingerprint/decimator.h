#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace sonalyne {

// Lowers the rate of a mono stream by a whole factor: a linear-phase FIR
// low-pass with its cut-off at the output's Nyquist frequency, then every
// factor-th sample. Samples are taken in blocks of any size; the output does
// not depend on how the input was split. The stream starts after silence.
class TDecimator {
 public:
  // Factor 1 passes the samples through unchanged.
  explicit TDecimator(int32_t factor);

  int32_t Factor() const { return FFactor; }

  // Appends the output samples the input completes to `out`.
  void Process(std::span<const float> input, std::vector<float>& out);

 private:
  int32_t FFactor;
  std::vector<float> FTaps;
  // The last taps - 1 input samples, then the new ones being filtered.
  std::vector<float> FHistory;
  // Input samples still to skip before the next output's newest sample.
  int64_t FPhase = 0;
  std::vector<float> FPhases;  // working space (one phase after the other), kept between blocks
};

}  // namespace sonalyne
