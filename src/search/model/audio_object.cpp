/*
 * Frees a record's raw spectra, peaks and acoustic fingerprint; swapping with empty vectors
 * releases their storage, which clear would keep.
 */
#include "search/model/audio_object.h"

namespace sonalyne {

int ReleaseAudioObjectData(TARObject& object) {
  int result = 0;
  try {
    std::vector<float>().swap(object.Data);
  } catch (...) {
    result = 1;
  }
  try {
    object.FFTFrameStatsObject.reset();
  } catch (...) {
    result = 1;
  }
  TAcousticFingerprint().swap(object.AcousticFingerprint);
  return result;
}

}  // namespace sonalyne
