#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace sonalyne {

namespace fingerprint_detail {
struct TContext;
}

// The acoustic fingerprint of one mono stream: chroma features smoothed over
// many frames, one 32-bit item for about every eighth of a second, robust to
// codecs, volume and small shifts in time. Fed with the samples a decoder has
// already produced; a stream at a whole multiple of the fingerprint's working
// rate (11025 Hz) is low-passed and decimated here, so the library never
// resamples it again.
class TAcousticFingerprinter {
  struct TPrivate {};

 public:
  // The rate the fingerprint is computed at.
  static constexpr uint32_t kWorkingRate = 11025;

  // Null when the library cannot be started for this rate.
  static std::unique_ptr<TAcousticFingerprinter> Create(uint32_t sampleRate);

  explicit TAcousticFingerprinter(TPrivate);
  ~TAcousticFingerprinter();
  TAcousticFingerprinter(const TAcousticFingerprinter&) = delete;
  TAcousticFingerprinter& operator=(const TAcousticFingerprinter&) = delete;

  // Takes the next mono samples (full scale is 1.0) at the rate given to
  // Create. False when the library refused them; the stream is then spoilt
  // and Finish gives nothing.
  bool Feed(std::span<const float> samples);

  // Ends the stream and returns the raw fingerprint: its items in time
  // order, empty when the stream was too short for one item or was spoilt.
  std::vector<uint32_t> Finish();

  // Seconds of audio between two items.
  static double ItemSeconds();

 private:
  bool Decimate();
  bool FeedWorking(std::span<const float> samples);
  bool Flush();

  std::unique_ptr<fingerprint_detail::TContext> FContext;
  std::vector<float> FInput;  // samples at the stream's rate not yet decimated
  std::vector<float> FDecimated;
  std::vector<int16_t> FPending;  // samples at the working rate not yet handed to the library
  bool FFailed = false;
};

// The acoustic fingerprint library and its version, as a person reads it
// ("Chromaprint 1.5.1").
std::string AcousticLibraryVersionText();

}  // namespace sonalyne
