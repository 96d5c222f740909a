#pragma once

#include <cstdint>

namespace sonalyne {

// Counting kernels of the fingerprint comparison. Peaks are mapped to unsigned
// integers so that "peak x agrees with frame j" is the single test
// T(x - lower[j]) < width; mapped peaks are never 0, and 0 pads the ends of the
// longer sequence so that frames outside it agree with nothing.

// Bytes of one vector; each kernel handles kAgreementVectorBytes / sizeof(T)
// frames per step.
constexpr int64_t kAgreementVectorBytes = 32;

template <typename T>
constexpr int64_t kAgreementLanes = kAgreementVectorBytes / static_cast<int64_t>(sizeof(T));

// Counts the frames j in [0, vectors x lanes) for which no d in
// [-frameVariation, frameVariation] gives T(peaks[j + d] - lower[j]) < width.
// peaks[j + d] must be readable for every such j and d. A negative
// frameVariation makes every frame disagree. AVX2 where the processor has it
// and SimdLevelLimit allows it.
int64_t CountDisagreements(const uint16_t* lower, const uint16_t* peaks, int64_t vectors, uint16_t width,
                           int32_t frameVariation);
int64_t CountDisagreements(const uint32_t* lower, const uint32_t* peaks, int64_t vectors, uint32_t width,
                           int32_t frameVariation);
int64_t CountDisagreements(const uint64_t* lower, const uint64_t* peaks, int64_t vectors, uint64_t width,
                           int32_t frameVariation);

}  // namespace sonalyne
