#include "ui/main_window/audio_output.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>

#include "platform/audio/library_versions.h"
#include "ui/playback/audio_sink_output.h"

namespace sonalyne {

bool AudioLibrariesMatch() {
  return AudioLibraryVersionsMatch();
}

QString AudioLibrariesMismatchText() {
  return QCoreApplication::translate("Audio",
                                     "An incorrect version of the audio decoding libraries was loaded");
}

TPlaybackFeeder::TMakeOutput DefaultAudioOutput() {
  // The device is looked up here, on the window's thread; the output that
  // plays on it is made on the playback thread.
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return {};
  return [device] { return std::make_unique<TAudioSinkOutput>(device); };
}

}  // namespace sonalyne
