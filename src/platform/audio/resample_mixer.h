#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/channel_info.h"
#include "platform/audio/decode_stream.h"
#include "platform/audio/spectrum.h"

namespace sonalyne {

namespace audio_detail {
struct TResampler;
}

// Takes one decoding stream and delivers it resampled to a fixed rate (float,
// same channels), reading the source only as far as the output asked for
// needs. It ends when its source ends. The source is not owned and must
// outlive the mixer; the caller may read it, ask its position and length,
// and move it through SetSourcePosition.
//
// Every call that can fail sets the calling thread's audio error
// (audio_error.h), Ok when it succeeds.
//
// A mono mixer takes the mean of the source's channels before resampling:
// what the spectra need, at a fraction of the resampling work.
enum class TMixerChannels { Source, Mono };

class TResampleMixer {
  struct TPrivate {};

 public:
  // Null (audio error set) when the source cannot be attached: an output
  // rate of 0 or above 1 MHz, or a resampler that cannot be made.
  static std::unique_ptr<TResampleMixer> Create(TDecodeStream& source, uint32_t sampleRate,
                                                TMixerChannels channels = TMixerChannels::Source);

  TResampleMixer(TPrivate, TDecodeStream& source);
  ~TResampleMixer();
  TResampleMixer(const TResampleMixer&) = delete;
  TResampleMixer& operator=(const TResampleMixer&) = delete;

  uint32_t SampleRate() const { return FRate; }
  // Of the output: the source's, or 1 for a mono mixer.
  uint32_t Channels() const { return FChannels; }
  TDecodeStream& Source() { return FSource; }

  // Moves the source (bytes, as TDecodeStream::SetPosition, rounded down to
  // a whole frame) and drops what the mixer had buffered, so the next output
  // starts there.
  bool SetSourcePosition(int64_t bytes);

  // Reads up to `frames` interleaved output frames. Returns the frames read,
  // 0 at the end, -1 on an error.
  int64_t Read(float* out, int64_t frames);

  // Consumes fftSize output frames (256..16384, a power of two), mixes the
  // channels to one (their mean) and writes fftSize / 2 magnitudes
  // (TSpectrumAnalyser::Compute: DC removed, Hann window). A last block that
  // the source cannot fill is padded with silence. Returns the bytes written
  // (fftSize / 2 x 4), 0 when no output is left, -1 on an error (an invalid
  // size, or a source that fails before the block is full).
  int32_t GetSpectrum(float* magnitudes, int32_t fftSize);

  // The mono samples the last GetSpectrum analysed, without the silence that
  // padded a last short block, so other analyses can share the same pass.
  // Empty when it analysed nothing.
  std::span<const float> LastMonoBlock() const { return {FMono.data(), FMonoFill}; }

  // Stopped once the source has ended and every output frame has been read.
  TChannelActivity IsActive();

 private:
  bool Fill(int64_t frames);
  bool ConvertInput(int64_t frames);
  bool Flush();
  bool SkipToWholeFrame();
  int64_t SourceBytesPerSample() const;
  int64_t FramesLeft() const { return static_cast<int64_t>(FOutput.size() - FOutputOffset) / FChannels; }
  void Consume(int64_t frames) { FOutputOffset += static_cast<size_t>(frames * FChannels); }
  bool MakeResampler();

  TDecodeStream& FSource;
  uint32_t FRate = 0;
  uint32_t FChannels = 0;                                // of the output
  uint32_t FSourceChannels = 0;                          // of FInput
  std::unique_ptr<audio_detail::TResampler> FResampler;  // null when the rates match
  std::vector<float> FInput;  // source samples read; a partial frame waits here for its rest
  size_t FInputFill = 0;
  std::vector<float> FMixed;   // a mono mixer's channel means of FInput's whole frames
  std::vector<float> FOutput;  // resampled interleaved frames not yet handed out
  size_t FOutputOffset = 0;
  bool FSourceEnded = false;
  bool FFlushed = false;  // the resampler has given out its last frames
  bool FFailed = false;
  std::unique_ptr<TSpectrumAnalyser> FAnalyser;
  std::vector<float> FMono;
  size_t FMonoFill = 0;  // samples of FMono that came from the source
};

}  // namespace sonalyne
