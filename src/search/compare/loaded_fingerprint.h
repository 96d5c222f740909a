#pragma once

#include <cstdint>

#include "search/compare/acoustic_compare.h"
#include "search/compare/compact_peaks.h"
#include "search/model/audio_object.h"

namespace sonalyne {

// One file's fingerprints as the compare stage holds them while it needs
// them: the peaks in compact form and the acoustic items.
struct TLoadedFingerprint {
  bool HasPeaks = false;  // the decoder made a peak fingerprint (which may have no frames)
  TCompactPeaks Peaks;
  TAcousticFingerprint Acoustic;
  // Whether the acoustic items can tell recordings apart, worked out once.
  bool AcousticVaries = false;

  // Bytes held, for the memory the stage keeps track of.
  int64_t Size() const {
    return static_cast<int64_t>(sizeof(*this)) + Peaks.Size() +
           static_cast<int64_t>(Acoustic.capacity() * sizeof(uint32_t));
  }
};

// Moves a decoded record's fingerprints into the compact form (the acoustic
// items only when the search uses them); the record keeps none.
inline TLoadedFingerprint TakeFingerprints(TARObject& record, bool wantAcoustic) {
  TLoadedFingerprint fingerprint;
  if (record.FFTFrameStatsObject) {
    fingerprint.HasPeaks = true;
    fingerprint.Peaks = CompactPeaksOf(std::move(record.FFTFrameStatsObject->FFTFrameStats),
                                       record.DataFrameSize, record.LoadedSampleRate);
    record.FFTFrameStatsObject.reset();
  }
  if (wantAcoustic) fingerprint.Acoustic = std::move(record.AcousticFingerprint);
  TAcousticFingerprint().swap(record.AcousticFingerprint);
  fingerprint.AcousticVaries = AcousticFingerprintVaries(fingerprint.Acoustic);
  return fingerprint;
}

}  // namespace sonalyne
