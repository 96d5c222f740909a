#include "ui/main_window/audio_output.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include "platform/audio/library_versions.h"
#include "ui/playback/audio_sink_output.h"

namespace sonalyne {

bool AudioLibrariesMatch() {
  return AudioLibraryVersionsMatch();
}

QString AudioLibrariesMismatchText() {
  return QStringLiteral("An incorrect version of the audio decoding libraries was loaded");
}

std::unique_ptr<TPlaybackOutput> OpenDefaultAudioOutput() {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return nullptr;
  return std::make_unique<TAudioSinkOutput>(device);
}

}  // namespace sonalyne
