#pragma once

// Internal to the audio adapter: FFTW plans shared by every thread.

#include <fftw3.h>

namespace sonalyne::audio_detail {

// The real-to-complex plan for `size` points, made on first use and kept for
// the life of the process. FFTW's planner is not thread-safe, so plans are
// made under one lock; executing a plan on arrays from AllocateFftwFloats
// (fftwf_execute_dft_r2c) is safe from any number of threads at once. Null
// when FFTW cannot make the plan.
fftwf_plan RealForwardPlan(int size);

}  // namespace sonalyne::audio_detail
