#include "ui/playback/playback_channel.h"

#include "platform/audio/playback_stream.h"
#include "ui/playback/playback_output.h"

namespace sonalyne {

std::unique_ptr<TPlaybackChannel> TPlaybackChannel::Open(const std::filesystem::path& fileName,
                                                         TPlaybackOutput& output) {
  auto stream = TPlaybackStream::Open(fileName, output.SampleRate());
  if (!stream) return nullptr;
  return std::make_unique<TPlaybackChannel>(std::move(stream), output);
}

TPlaybackChannel::TPlaybackChannel(std::unique_ptr<TPlaybackStream> stream, TPlaybackOutput& output)
    : FStream(std::move(stream)), FOutput(output) {
  FOutput.Attach(FStream.get());
}

TPlaybackChannel::~TPlaybackChannel() {
  FOutput.Attach(nullptr);
}

void TPlaybackChannel::Play(bool restart) {
  if (!FStream->Play(restart)) return;
  if (restart) FOutput.PositionChanged();
  FOutput.StateChanged();
}

void TPlaybackChannel::Pause() {
  if (FStream->Pause()) FOutput.StateChanged();
}

void TPlaybackChannel::Stop() {
  FStream->Stop();
  FOutput.StateChanged();
}

TChannelActivity TPlaybackChannel::IsActive() const {
  return FStream->IsActive();
}

int64_t TPlaybackChannel::GetLength() const {
  return FStream->GetLength();
}

int64_t TPlaybackChannel::GetPosition() const {
  return FStream->GetPosition();
}

bool TPlaybackChannel::SetPosition(int64_t bytes) {
  if (!FStream->SetPosition(bytes)) return false;
  FOutput.PositionChanged();
  return true;
}

double TPlaybackChannel::BytesToSeconds(int64_t bytes) const {
  return FStream->BytesToSeconds(bytes);
}

}  // namespace sonalyne
