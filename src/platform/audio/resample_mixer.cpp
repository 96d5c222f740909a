/*
 * Delivers a decoding stream as float frames at a fixed rate, optionally averaged to mono, reading
 * the source only as far as the requested output needs. Read and GetSpectrum both go through Fill,
 * which reads source floats into FInput, mixes whole frames to mono when asked, passes them
 * through an swr context (or copies them when the rates match) into FOutput, and keeps a partial
 * frame back for the next read. FOutputOffset marks what has been handed out; that prefix is
 * erased only when Fill needs more. At the source's end the resampler is flushed once;
 * SetSourcePosition resets every buffer and flag and builds a fresh resampler.
 */
#include "platform/audio/resample_mixer.h"

#include <algorithm>

#include "platform/audio/audio_error.h"
#include "platform/audio/ffmpeg_handles.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

namespace sonalyne {

namespace audio_detail {
// Wraps the swr context so that the header names only a declared type and needs no FFmpeg headers.
struct TResampler {
  TResamplerPtr Context;
};
}  // namespace audio_detail

namespace {

// The same 1 MHz bound that the playback stream's frame conversion relies on for its products to
// fit.
constexpr uint32_t kMaxRate = 1'000'000;
// Source frames read at a time: few enough that the source is never read far
// beyond what the output needs, so its position tells how far the output got.
constexpr int64_t kMinReadFrames = 64;
// The upper bound keeps one source read, and so FInput, to at most 8192 frames whatever the output
// asks for.
constexpr int64_t kMaxReadFrames = 8192;

// The mean of each frame's channels; written for the common channel counts
// so that the compiler can vectorise them.
void MixToMono(const float* __restrict frames, uint32_t channels, int64_t count, float* __restrict mono) {
  switch (channels) {
    case 1:
      std::copy(frames, frames + count, mono);
      return;
    case 2:
      for (int64_t i = 0; i < count; ++i)
        mono[i] = (frames[2 * i] + frames[2 * i + 1]) * 0.5f;
      return;
    default: {
      const float share = 1.0f / static_cast<float>(channels);
      for (int64_t i = 0; i < count; ++i) {
        float sum = 0.0f;
        for (uint32_t c = 0; c < channels; ++c)
          sum += frames[i * channels + c];
        mono[i] = sum * share;
      }
    }
  }
}

}  // namespace

TResampleMixer::TResampleMixer(TPrivate, TDecodeStream& source) : FSource(source) {}
TResampleMixer::~TResampleMixer() = default;

std::unique_ptr<TResampleMixer> TResampleMixer::Create(TDecodeStream& source, uint32_t sampleRate,
                                                       TMixerChannels channels) {
  // A zero-channel source is refused too: frame counts are computed by dividing by the channel
  // count.
  if (sampleRate == 0 || sampleRate > kMaxRate || source.Info().Channels == 0) {
    SetAudioError(TAudioError::Parameter, "invalid mixer rate");
    return nullptr;
  }
  auto mixer = std::make_unique<TResampleMixer>(TPrivate{}, source);
  mixer->FRate = sampleRate;
  mixer->FSourceChannels = source.Info().Channels;
  // A mono mixer keeps FSourceChannels at the source's count, which is how ConvertInput knows to
  // mix.
  mixer->FChannels = channels == TMixerChannels::Mono ? 1 : mixer->FSourceChannels;
  if (!mixer->MakeResampler()) return nullptr;
  ClearAudioError();
  return mixer;
}

bool TResampleMixer::MakeResampler() {
  const uint32_t sourceRate = FSource.Info().SampleRate;
  // Equal rates need no resampler; ConvertInput then copies the frames as they are.
  if (sourceRate == FRate) {
    FResampler.reset();
    return true;
  }
  AVChannelLayout layout{};
  // The same default layout and packed float format on both sides: the context changes only the
  // rate, since any mono mixing happens before it.
  av_channel_layout_default(&layout, static_cast<int>(FChannels));
  SwrContext* context = nullptr;
  const int made = swr_alloc_set_opts2(&context, &layout, AV_SAMPLE_FMT_FLT, static_cast<int>(FRate), &layout,
                                       AV_SAMPLE_FMT_FLT, static_cast<int>(sourceRate), 0, nullptr);
  av_channel_layout_uninit(&layout);
  auto resampler = std::make_unique<audio_detail::TResampler>();
  resampler->Context.reset(context);
  // The context is already held by resampler here, so the failure path leaves it to that owner;
  // FResampler keeps whatever it held before.
  if (made < 0 || !context || swr_init(context) < 0) {
    SetAudioError(TAudioError::Memory, "cannot make the resampler");
    return false;
  }
  FResampler = std::move(resampler);
  return true;
}

bool TResampleMixer::SetSourcePosition(int64_t bytes) {
  // A byte count of silent samples can end inside a frame; the frame holding
  // that sample is where the output starts.
  const int64_t frameBytes = static_cast<int64_t>(FSourceChannels) * SourceBytesPerSample();
  // Example: stereo float frames are 8 bytes, so 13 bytes becomes 8; zero and negative values go
  // to the source unchanged.
  if (bytes > 0) bytes -= bytes % frameBytes;
  if (!FSource.SetPosition(bytes)) return false;
  FInputFill = 0;
  FOutput.clear();
  FOutputOffset = 0;
  FSourceEnded = false;
  FFlushed = false;
  FFailed = false;
  // A fresh resampler holds nothing of the old position.
  if (!MakeResampler()) {
    // FFailed stops Fill from converting with the resampler left over from before the move.
    FFailed = true;
    return false;
  }
  ClearAudioError();
  return true;
}

bool TResampleMixer::ConvertInput(int64_t frames) {
  const float* input = FInput.data();
  if (FChannels != FSourceChannels) {
    // Mono mixing comes before resampling, so the resampler works on one channel instead of all of
    // them.
    FMixed.resize(static_cast<size_t>(frames));
    MixToMono(FInput.data(), FSourceChannels, frames, FMixed.data());
    input = FMixed.data();
  }
  const size_t samples = static_cast<size_t>(frames) * FChannels;
  if (!FResampler) {
    FOutput.insert(FOutput.end(), input, input + samples);
    return true;
  }
  SwrContext* context = FResampler->Context.get();
  // An upper bound on the output for this input plus whatever the context still holds from earlier
  // calls; FOutput grows by that much and is then cut to what swr_convert made.
  const int capacity = swr_get_out_samples(context, static_cast<int>(frames));
  if (capacity < 0) return false;
  const size_t old = FOutput.size();
  FOutput.resize(old + static_cast<size_t>(capacity) * FChannels);
  auto* out = reinterpret_cast<uint8_t*>(FOutput.data() + old);
  const auto* in = reinterpret_cast<const uint8_t*>(input);
  const int made = swr_convert(context, &out, capacity, &in, static_cast<int>(frames));
  if (made < 0) {
    FOutput.resize(old);
    return false;
  }
  FOutput.resize(old + static_cast<size_t>(made) * FChannels);
  return true;
}

bool TResampleMixer::Flush() {
  if (FResampler) {
    SwrContext* context = FResampler->Context.get();
    for (;;) {
      // A null input asks the context for the samples it still buffers; the loop repeats until it
      // reports nothing left or gives out nothing.
      const int capacity = swr_get_out_samples(context, 0);
      if (capacity <= 0) break;
      const size_t old = FOutput.size();
      FOutput.resize(old + static_cast<size_t>(capacity) * FChannels);
      auto* out = reinterpret_cast<uint8_t*>(FOutput.data() + old);
      const int made = swr_convert(context, &out, capacity, nullptr, 0);
      // Keeps the frames made before an error, or none at all when made is negative.
      FOutput.resize(old + static_cast<size_t>(std::max(made, 0)) * FChannels);
      if (made < 0) return false;
      if (made == 0) break;
    }
  }
  FFlushed = true;
  return true;
}

bool TResampleMixer::Fill(int64_t frames) {
  const int64_t channels = FSourceChannels;
  const uint32_t sourceRate = FSource.Info().SampleRate;
  while (FramesLeft() < frames && !FFlushed && !FFailed) {
    // The handed-out prefix is dropped before more output is appended, so FOutput holds at most
    // what is pending plus one conversion.
    if (FOutputOffset > 0) {
      FOutput.erase(FOutput.begin(), FOutput.begin() + static_cast<ptrdiff_t>(FOutputOffset));
      FOutputOffset = 0;
    }
    if (FSourceEnded) {
      // Flush runs once: success sets FFlushed and failure sets FFailed, and either ends the loop.
      if (!Flush()) {
        FFailed = true;
        SetAudioError(TAudioError::Decode, "resampling failed");
      }
      continue;
    }
    // Realigns only while no partial frame is waiting, since a waiting partial frame already
    // accounts for the source being mid-frame.
    if (FInputFill == 0 && !SkipToWholeFrame()) return false;
    if (FSourceEnded) continue;
    const int64_t needed = frames - FramesLeft();
    const int64_t wanted =
        std::clamp<int64_t>((needed * sourceRate + FRate - 1) / FRate, kMinReadFrames, kMaxReadFrames);
    FInput.resize(FInputFill + static_cast<size_t>(wanted * channels));
    // ReadFloat counts samples, not frames, hence the product with the channel count.
    const int64_t read = FSource.ReadFloat(FInput.data() + FInputFill, wanted * channels);
    if (read < 0) {
      FFailed = true;
      return false;
    }
    if (read == 0) {
      FSourceEnded = true;
      continue;
    }
    FInputFill += static_cast<size_t>(read);
    // Only whole frames are converted; a trailing partial frame stays behind in FInput.
    const int64_t whole = static_cast<int64_t>(FInputFill) / channels;
    if (!ConvertInput(whole)) {
      FFailed = true;
      SetAudioError(TAudioError::Decode, "resampling failed");
      return false;
    }
    // A source moved to the middle of a frame leaves a partial frame behind.
    const size_t used = static_cast<size_t>(whole * channels);
    // The partial frame's samples move to the front, where the next read appends its rest.
    std::copy(FInput.begin() + static_cast<ptrdiff_t>(used),
              FInput.begin() + static_cast<ptrdiff_t>(FInputFill), FInput.begin());
    FInputFill -= used;
  }
  return !FFailed;
}

int64_t TResampleMixer::SourceBytesPerSample() const {
  return (FSource.Info().Flags & kOpenFloat) ? 4 : 2;
}

bool TResampleMixer::SkipToWholeFrame() {
  // The caller may have read the source itself and left it inside a frame.
  const int64_t partial = FSource.GetPosition() / SourceBytesPerSample() % FSourceChannels;
  if (partial == 0) return true;
  const int64_t rest = FSourceChannels - partial;
  FInput.resize(std::max(FInput.size(), static_cast<size_t>(rest)));
  // The skipped samples land in FInput and are overwritten by the next read, since FInputFill
  // stays 0.
  const int64_t skipped = FSource.ReadFloat(FInput.data(), rest);
  if (skipped < 0) {
    FFailed = true;
    return false;
  }
  // A short skip means the source ended inside that frame.
  if (skipped < rest) FSourceEnded = true;
  return true;
}

int64_t TResampleMixer::Read(float* out, int64_t frames) {
  if (frames < 0 || (!out && frames > 0)) {
    SetAudioError(TAudioError::Parameter, "invalid buffer");
    return -1;
  }
  // The result of Fill is not checked: frames made before a failure are handed out first, and -1
  // comes only once none are left.
  Fill(frames);
  const int64_t taken = std::min(FramesLeft(), frames);
  if (taken > 0) {
    const float* from = FOutput.data() + FOutputOffset;
    std::copy(from, from + taken * FChannels, out);
    Consume(taken);
    ClearAudioError();
    return taken;
  }
  if (FFailed) {
    SetAudioError(TAudioError::Decode, "the source cannot be decoded");
    return -1;
  }
  SetAudioError(TAudioError::Ended, "end of the stream");
  return 0;
}

int32_t TResampleMixer::GetSpectrum(float* magnitudes, int32_t fftSize) {
  // Reset first so that LastMonoBlock is empty after any call that returns early.
  FMonoFill = 0;
  if (!magnitudes || !TSpectrumAnalyser::ValidSize(fftSize)) {
    SetAudioError(TAudioError::Parameter, "FFT size must be a power of two from 256 to 16384");
    return -1;
  }
  // The analyser is rebuilt only when the size changes, keeping its plan and buffers across
  // blocks.
  if (!FAnalyser || FAnalyser->Size() != fftSize) {
    FAnalyser = TSpectrumAnalyser::Create(fftSize);
    if (!FAnalyser) return -1;
  }
  Fill(fftSize);
  const int64_t available = std::min<int64_t>(FramesLeft(), fftSize);
  // Only a clean end pads a short block with silence; a failure before the block is full is an
  // error.
  if (FFailed && available < fftSize) {
    SetAudioError(TAudioError::Decode, "the source cannot be decoded");
    return -1;
  }
  if (available == 0) {
    SetAudioError(TAudioError::Ended, "end of the stream");
    return 0;
  }
  FMono.resize(static_cast<size_t>(fftSize));
  // On a mono mixer this is a plain copy of the output.
  MixToMono(FOutput.data() + FOutputOffset, FChannels, available, FMono.data());
  std::fill(FMono.begin() + available, FMono.end(), 0.0f);
  Consume(available);
  FMonoFill = static_cast<size_t>(available);
  FAnalyser->Compute(FMono.data(), magnitudes);
  ClearAudioError();
  // Example: fftSize 4096 gives 2048 magnitudes, 8192 bytes.
  return fftSize / 2 * static_cast<int32_t>(sizeof(float));
}

TChannelActivity TResampleMixer::IsActive() {
  // A failure reports Playing so that the caller reads again and gets the error.
  if (FFailed || FramesLeft() > 0) return TChannelActivity::Playing;
  if (FFlushed) return TChannelActivity::Stopped;
  // A single frame shows whether any output is left; this may read the source and move its
  // position.
  Fill(1);
  return FFailed || FramesLeft() > 0 ? TChannelActivity::Playing : TChannelActivity::Stopped;
}

}  // namespace sonalyne
