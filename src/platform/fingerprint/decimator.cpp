#include "platform/fingerprint/decimator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace sonalyne {
namespace {

// Taps per unit of factor. At factor 4 (44100 to 11025 Hz) the 48 taps give a
// transition band of about 3.5 kHz around 5.5 kHz and more than 60 dB of
// stop-band attenuation, so nothing above 7.5 kHz folds into the range below
// 3.5 kHz where the acoustic fingerprint's pitch features lie.
constexpr int32_t kTapsPerFactor = 12;
// Kaiser window shape for about 60 dB of attenuation.
constexpr double kKaiserBeta = 5.65;

// Outputs are filtered eight at a time with the compiler's generic vectors:
// one AVX2 register, or two SSE registers on processors without it. Each
// lane is one output, whose products are summed in the same order either
// way, so every processor gives the same samples.
constexpr size_t kLanes = 8;
typedef float TFloats __attribute__((vector_size(kLanes * sizeof(float))));

// Modified Bessel function of the first kind, order 0, by its power series.
double BesselI0(double x) {
  double sum = 1.0;
  double term = 1.0;
  for (int k = 1; k < 50; ++k) {
    term *= (x / (2.0 * k)) * (x / (2.0 * k));
    sum += term;
    if (term < sum * 1e-12) break;
  }
  return sum;
}

std::vector<float> LowPassTaps(int32_t factor) {
  const int32_t count = kTapsPerFactor * factor;
  const double cutoff = 0.5 / factor;  // of the input rate
  const double middle = (count - 1) / 2.0;
  std::vector<double> taps(static_cast<size_t>(count));
  double sum = 0.0;
  for (int32_t n = 0; n < count; ++n) {
    const double t = n - middle;
    const double sinc =
        t == 0.0 ? 2.0 * cutoff : std::sin(2.0 * std::numbers::pi * cutoff * t) / (std::numbers::pi * t);
    const double ratio = t / middle;
    const double window =
        BesselI0(kKaiserBeta * std::sqrt(std::max(0.0, 1.0 - ratio * ratio))) / BesselI0(kKaiserBeta);
    taps[static_cast<size_t>(n)] = sinc * window;
    sum += taps[static_cast<size_t>(n)];
  }
  // Unity gain at 0 Hz.
  std::vector<float> normalised(taps.size());
  for (size_t n = 0; n < taps.size(); ++n)
    normalised[n] = static_cast<float>(taps[n] / sum);
  return normalised;
}

// Phase r (of `factor`, each `phaseLength` long) holds every factor-th
// sample, so the samples one tap meets in consecutive outputs lie side by
// side and a vector of outputs takes one operation per tap: tap
// t = a x factor + r meets phase r at a.
[[gnu::always_inline]] inline void FilterBody(const float* phases, size_t phaseLength, const float* taps,
                                              size_t factor, size_t groups, float* out) {
  constexpr auto perPhase = static_cast<size_t>(kTapsPerFactor);
  for (size_t g = 0; g < groups; ++g) {
    TFloats sums{};
    for (size_t r = 0; r < factor; ++r) {
      const float* phase = phases + r * phaseLength + g * kLanes;
      const float* tap = taps + r;
      for (size_t a = 0; a < perPhase; ++a) {
        TFloats samples;
        std::memcpy(&samples, phase + a, sizeof samples);
        sums += tap[a * factor] * samples;
      }
    }
    std::memcpy(out + g * kLanes, &sums, sizeof sums);
  }
}

// The clones stay inside this file: callers see a plain function.
__attribute__((target_clones("avx2", "default"))) void Filter(const float* phases, size_t phaseLength,
                                                              const float* taps, size_t factor, size_t groups,
                                                              float* out) {
  FilterBody(phases, phaseLength, taps, factor, groups, out);
}

}  // namespace

TDecimator::TDecimator(int32_t factor) : FFactor(factor < 1 ? 1 : factor) {
  if (FFactor > 1) {
    FTaps = LowPassTaps(FFactor);
    FHistory.assign(FTaps.size() - 1, 0.0f);
  }
}

void TDecimator::Process(std::span<const float> input, std::vector<float>& out) {
  if (FFactor == 1) {
    out.insert(out.end(), input.begin(), input.end());
    return;
  }
  const size_t taps = FTaps.size();
  const size_t kept = taps - 1;
  const auto factor = static_cast<size_t>(FFactor);
  FHistory.insert(FHistory.end(), input.begin(), input.end());
  // Output k is filtered from the taps-long window that starts at history
  // sample FPhase + k x factor and ends on the output's newest sample;
  // FPhase counts the new samples before the next output's newest one.
  const auto available = static_cast<int64_t>(FHistory.size() - kept);
  const int64_t count = available > FPhase ? (available - FPhase + FFactor - 1) / FFactor : 0;
  if (count > 0) {
    // Polyphase: phase r holds every factor-th sample from FPhase + r on.
    // Zeros pad the phases to whole vectors.
    const size_t groups = (static_cast<size_t>(count) + kLanes - 1) / kLanes;
    const size_t phaseLength = (taps - 1) / factor + groups * kLanes + 1;
    FPhases.assign(factor * phaseLength, 0.0f);
    for (size_t r = 0; r < factor; ++r) {
      float* phase = FPhases.data() + r * phaseLength;
      for (size_t m = 0, at = static_cast<size_t>(FPhase) + r; m < phaseLength && at < FHistory.size();
           ++m, at += factor)
        phase[m] = FHistory[at];
    }
    const size_t first = out.size();
    out.resize(first + groups * kLanes);
    Filter(FPhases.data(), phaseLength, FTaps.data(), factor, groups, out.data() + first);
    out.resize(first + static_cast<size_t>(count));
  }
  FPhase = FPhase + count * FFactor - available;
  FHistory.erase(FHistory.begin(), FHistory.end() - static_cast<std::ptrdiff_t>(kept));
}

}  // namespace sonalyne
