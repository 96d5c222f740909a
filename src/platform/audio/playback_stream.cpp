/*
 * Plays one file by putting a decoding source (float samples, length pre-scanned) in front of a
 * resample mixer at the output rate, and keeps the state and position a player shows. Render pulls
 * frames from the mixer and counts them, SetOutputDelay says how many of those the output still
 * holds, and GetPosition turns both counts into a file position measured from the frame where
 * rendering last started. The end comes in two steps: the mixer runs dry (drained), and the state
 * turns to Stopped only once the delay is also zero, so the tail still held by the output is heard
 * first.
 */
#include "platform/audio/playback_stream.h"

#include <algorithm>

#include "platform/audio/audio_error.h"
#include "platform/audio/decode_stream.h"
#include "platform/audio/resample_mixer.h"

namespace sonalyne {
namespace {

// Float decoding matters to the mixer, which counts four bytes per sample for a float source; the
// prescan makes GetLength exact before anything is played.
constexpr uint32_t kPlaybackFlags = kOpenDecode | kOpenFloat | kOpenPrescan;

// Output frames as frames of a stream at another rate; both rates are at
// most 1 MHz and frame counts below 2^40, so the product fits.
int64_t ConvertFrames(int64_t frames, uint32_t fromRate, uint32_t toRate) {
  // Truncates toward zero: 48000 output frames at 48000 Hz become 48000 * 44100 / 48000 = 44100
  // frames of a 44100 Hz file.
  return frames * static_cast<int64_t>(toRate) / static_cast<int64_t>(fromRate);
}

}  // namespace

TPlaybackStream::TPlaybackStream(TPrivate) {}
TPlaybackStream::~TPlaybackStream() = default;

std::unique_ptr<TPlaybackStream> TPlaybackStream::Open(const std::filesystem::path& path,
                                                       uint32_t outputRate) {
  auto source = TDecodeStream::Open(path, kPlaybackFlags);
  if (!source) return nullptr;
  // When the rates match, the mixer is built without a resampler and copies frames straight
  // through.
  const uint32_t rate = outputRate != 0 ? outputRate : source->Info().SampleRate;
  auto mixer = TResampleMixer::Create(*source, rate);
  if (!mixer) return nullptr;
  auto stream = std::make_unique<TPlaybackStream>(TPrivate{});
  stream->FSource = std::move(source);
  stream->FMixer = std::move(mixer);
  stream->FOutputRate = rate;
  ClearAudioError();
  return stream;
}

const TChannelInfo& TPlaybackStream::Info() const {
  return FSource->Info();
}

uint32_t TPlaybackStream::Channels() const {
  return FSource->Info().Channels;
}

int64_t TPlaybackStream::FrameBytes() const {
  return static_cast<int64_t>(FSource->Info().Channels) * static_cast<int64_t>(sizeof(float));
}

int64_t TPlaybackStream::LengthFrames() const {
  // The length in frames: a stereo file of 800 bytes has 8-byte frames, so 100 frames.
  return FSource->GetLength() / FrameBytes();
}

bool TPlaybackStream::Play(bool restart) {
  // A failed seek returns before the state changes, so a failed restart leaves a stopped stream
  // stopped.
  if (restart && !SetPosition(0)) return false;
  FState = TChannelActivity::Playing;
  // A stream already at its end has nothing more to play.
  StopIfHeardAll();
  ClearAudioError();
  return true;
}

bool TPlaybackStream::Pause() {
  if (FState != TChannelActivity::Playing) {
    SetAudioError(TAudioError::NotAvailable, "the stream is not playing");
    return false;
  }
  FState = TChannelActivity::Paused;
  ClearAudioError();
  return true;
}

void TPlaybackStream::Stop() {
  FState = TChannelActivity::Stopped;
  ClearAudioError();
}

int64_t TPlaybackStream::GetLength() const {
  return FSource->GetLength();
}

int64_t TPlaybackStream::GetPosition() const {
  const uint32_t fileRate = FSource->Info().SampleRate;
  const int64_t length = LengthFrames();
  const int64_t delay = ConvertFrames(FDelayFrames, FOutputRate, fileRate);
  int64_t frames = 0;
  if (FEnded) {
    // After a clean end the position counts back from the length rather than up from the start, so
    // once the delay is zero it is exactly the length, whatever rounding the rate conversion made;
    // it never drops below the start frame.
    frames = std::max(FStartFrame, length - delay);
  } else {
    // Example: start 1000, 48000 Hz output, 44100 Hz file, 4800 frames rendered, 960 still held:
    // 3840 heard, 3528 file frames, position 4528 frames.
    const int64_t heard = std::max<int64_t>(0, FRenderedFrames - FDelayFrames);
    frames = FStartFrame + ConvertFrames(heard, FOutputRate, fileRate);
  }
  ClearAudioError();
  return std::min(frames, length) * FrameBytes();
}

bool TPlaybackStream::SetPosition(int64_t bytes) {
  if (bytes < 0 || bytes > GetLength()) {
    SetAudioError(TAudioError::Position, "position outside the stream");
    return false;
  }
  const int64_t frame = bytes / FrameBytes();
  // The mixer moves first; if it fails, the counters and flags keep describing the old position.
  if (!FMixer->SetSourcePosition(frame * FrameBytes())) return false;
  FStartFrame = frame;
  // Everything rendered before the move is dropped by the output, so the delay and the end state
  // restart from zero.
  FRenderedFrames = 0;
  FDelayFrames = 0;
  FDrained = false;
  FEnded = false;
  ClearAudioError();
  return true;
}

double TPlaybackStream::BytesToSeconds(int64_t bytes) const {
  return FSource->BytesToSeconds(bytes);
}

void TPlaybackStream::SetOutputDelay(int64_t frames) {
  // The output cannot hold more than was rendered since the last move; a negative count reads as
  // zero.
  FDelayFrames = std::clamp<int64_t>(frames, 0, FRenderedFrames);
  StopIfHeardAll();
}

void TPlaybackStream::StopIfHeardAll() {
  // Only a playing stream stops here; a paused stream that has drained stays paused until it plays
  // again.
  if (FDrained && FDelayFrames == 0 && FState == TChannelActivity::Playing)
    FState = TChannelActivity::Stopped;
}

int64_t TPlaybackStream::Render(float* out, int64_t frames) {
  if (frames < 0 || (!out && frames > 0)) {
    SetAudioError(TAudioError::Parameter, "invalid buffer");
    return 0;
  }
  // Not playing, or asked for nothing, is no error: 0 with Ok.
  if (FState != TChannelActivity::Playing || frames == 0) {
    ClearAudioError();
    return 0;
  }
  // Each further call after the end reports Ended, and stops the stream if the output has
  // meanwhile emptied.
  if (FDrained) {
    StopIfHeardAll();
    SetAudioError(TAudioError::Ended, "end of the stream");
    return 0;
  }
  const int64_t read = FMixer->Read(out, frames);
  if (read > 0) {
    FRenderedFrames += read;
    return read;
  }
  // 0 is the end of the file; -1 a failure, after which the position stays
  // where decoding stopped. Either way nothing more comes from here.
  FDrained = true;
  // After a failure FEnded stays false, so GetPosition keeps counting the frames actually rendered
  // instead of jumping to the length.
  FEnded = read == 0;
  StopIfHeardAll();
  return 0;
}

}  // namespace sonalyne
