#include "ui/main_window/audio_output.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include "platform/audio/library_versions.h"

namespace sonalyne {

bool AudioLibrariesMatch() {
  return AudioLibraryVersionsMatch();
}

QString AudioLibrariesMismatchText() {
  return QStringLiteral("An incorrect version of the audio decoding libraries was loaded");
}

bool OpenDefaultAudioOutput() {
  return !QMediaDevices::defaultAudioOutput().isNull();
}

}  // namespace sonalyne
