#pragma once

#include <cstdint>

namespace sonalyne {

// How files are decoded for one search; built once by the search run.
struct TARDecodeSettings {
  int32_t FFTSize = 256;  // 256 x 2^i, i = 0..6
  uint32_t SampleRate = 44100;
  bool TrimSilence = false;
  // Also make the acoustic fingerprint, from the same samples in the same pass.
  bool AcousticFingerprint = true;
};

}  // namespace sonalyne
