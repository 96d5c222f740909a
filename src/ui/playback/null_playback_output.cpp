/*
 * Consumes a playing source's frames at its output rate without any sound. StateChanged restarts
 * the clock and the counter whenever playing starts, and each 10 ms tick renders and discards
 * frames until the count matches the elapsed time.
 */
#include "ui/playback/null_playback_output.h"

#include <algorithm>

#include "ui/playback/playback_source.h"

namespace sonalyne {
namespace {

constexpr int kTickMilliseconds = 10;
constexpr int64_t kChunkFrames = 4096;

}  // namespace

TNullPlaybackOutput::TNullPlaybackOutput() {
  FTimer.setInterval(kTickMilliseconds);
  connect(&FTimer, &QTimer::timeout, this, &TNullPlaybackOutput::Tick);
}

void TNullPlaybackOutput::Attach(TPlaybackSource* source) {
  FSource = source;
  StateChanged();
}

void TNullPlaybackOutput::StateChanged() {
  if (FSource == nullptr || FSource->IsActive() != TChannelActivity::Playing) {
    FTimer.stop();
    return;
  }
  // Time spent paused or stopped is not playing time.
  FClock.start();
  FConsumed = 0;
  FTimer.start();
}

void TNullPlaybackOutput::Tick() {
  if (FSource == nullptr || FSource->IsActive() != TChannelActivity::Playing) {
    FTimer.stop();
    return;
  }
  const double seconds = static_cast<double>(FClock.nsecsElapsed()) / 1e9;
  // These are the frames due since playing began: after 0.5 s at 48000 Hz that is 24000, less
  // those already taken.
  const auto due = static_cast<int64_t>(seconds * FSource->OutputRate());
  FScratch.resize(static_cast<size_t>(kChunkFrames) * FSource->Channels());
  while (FConsumed < due && FSource->IsActive() == TChannelActivity::Playing) {
    // Frames are rendered in pieces of at most 4096, so the scratch buffer keeps one fixed size.
    const int64_t frames = std::min(due - FConsumed, kChunkFrames);
    FSource->Render(FScratch.data(), frames);
    // Time runs on whether the stream had the frames or not.
    FConsumed += frames;
  }
  emit Consumed();
}

}  // namespace sonalyne
