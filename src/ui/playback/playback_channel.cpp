#include "ui/playback/playback_channel.h"

#include <mutex>

#include "platform/audio/playback_stream.h"
#include "ui/playback/playback_output.h"
#include "ui/playback/playback_source.h"

namespace sonalyne {

// The stream behind one lock: the window changes it, the output's thread
// pulls from it. The lock is never held while the output is called, so the
// two threads never wait for each other in turn.
class TLockedPlaybackStream : public TPlaybackSource {
 public:
  explicit TLockedPlaybackStream(std::unique_ptr<TPlaybackStream> stream) : FStream(std::move(stream)) {}

  // Runs `action` on the stream under the lock.
  template <typename TAction>
  auto With(TAction&& action) const {
    const std::lock_guard lock(FLock);
    return action(*FStream);
  }

  uint32_t OutputRate() const override { return FStream->OutputRate(); }
  uint32_t Channels() const override { return FStream->Channels(); }
  TChannelActivity IsActive() const override {
    return With([](const TPlaybackStream& stream) { return stream.IsActive(); });
  }
  int64_t Render(float* out, int64_t frames) override {
    return With([&](TPlaybackStream& stream) { return stream.Render(out, frames); });
  }
  void SetOutputDelay(int64_t frames) override {
    With([&](TPlaybackStream& stream) { stream.SetOutputDelay(frames); });
  }

 private:
  mutable std::mutex FLock;
  const std::unique_ptr<TPlaybackStream> FStream;
};

std::unique_ptr<TPlaybackChannel> TPlaybackChannel::Open(const std::filesystem::path& fileName,
                                                         TPlaybackOutput& output) {
  auto stream = TPlaybackStream::Open(fileName, output.SampleRate());
  if (!stream) return nullptr;
  return std::make_unique<TPlaybackChannel>(std::move(stream), output);
}

TPlaybackChannel::TPlaybackChannel(std::unique_ptr<TPlaybackStream> stream, TPlaybackOutput& output)
    : FStream(std::make_unique<TLockedPlaybackStream>(std::move(stream))),
      FOutput(output),
      FMoves(std::make_shared<TMoves>()) {
  FOutput.Attach(FStream.get());
}

TPlaybackChannel::~TPlaybackChannel() {
  // After this the output neither pulls from the stream nor moves it.
  FOutput.Attach(nullptr);
}

void TPlaybackChannel::Play(bool restart) {
  if (!FStream->With([&](TPlaybackStream& stream) { return stream.Play(restart); })) return;
  if (restart) FOutput.PositionChanged();
  FOutput.StateChanged();
}

void TPlaybackChannel::Pause() {
  if (FStream->With([](TPlaybackStream& stream) { return stream.Pause(); })) FOutput.StateChanged();
}

void TPlaybackChannel::Stop() {
  FStream->With([](TPlaybackStream& stream) { stream.Stop(); });
  FOutput.StateChanged();
}

TChannelActivity TPlaybackChannel::IsActive() const {
  return FStream->IsActive();
}

int64_t TPlaybackChannel::GetLength() const {
  return FStream->With([](const TPlaybackStream& stream) { return stream.GetLength(); });
}

int64_t TPlaybackChannel::GetPosition() const {
  if (FMoves->Pending.load() > 0) return FMoves->Target.load();
  return FStream->With([](const TPlaybackStream& stream) { return stream.GetPosition(); });
}

bool TPlaybackChannel::SetPosition(int64_t bytes) {
  if (bytes < 0 || bytes > GetLength()) return false;
  FMoves->Target = bytes;
  // Moves asked for while one waits are made as one, to the last target.
  if (FMoves->Pending.fetch_add(1) > 0) return true;
  // The output runs the move before it lets go of the stream, so the stream
  // outlives it.
  FOutput.MoveSource([moves = FMoves, stream = FStream.get()] {
    bool moved = false;
    int asked = 0;
    do {
      // A move asked for while this one ran is made next, to its target.
      asked = moves->Pending.load();
      const int64_t target = moves->Target.load();
      moved = stream->With([&](TPlaybackStream& locked) { return locked.SetPosition(target); }) || moved;
    } while (!moves->Pending.compare_exchange_strong(asked, 0));
    return moved;
  });
  return true;
}

double TPlaybackChannel::BytesToSeconds(int64_t bytes) const {
  return FStream->With([&](const TPlaybackStream& stream) { return stream.BytesToSeconds(bytes); });
}

}  // namespace sonalyne
