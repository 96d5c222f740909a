/*
 * Plays a TPlaybackSource through a QAudioSink. StateChanged turns the source's activity into
 * starting, resuming, suspending or stopping the sink. While playing, a timer calls Feed, which
 * retries bytes the device refused, renders and converts new frames, writes them, and reports the
 * audio still ahead of the listener to the source. StopSink drops everything held, so a seek
 * restarts from the new position.
 */
#include "ui/playback/audio_sink_output.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <algorithm>

#include "ui/playback/playback_source.h"
#include "ui/playback/sample_format.h"

namespace sonalyne {
namespace {

// At 15 ms the timer fires many times within the 250 ms buffer, so the device is topped up long
// before it empties.
constexpr int kFeedMilliseconds = 15;
// Enough to ride over a busy moment of the machine, short
// enough that pause and seeking answer at once.
constexpr int kBufferMilliseconds = 250;
constexpr int64_t kMaxFeedFrames = 16384;

}  // namespace

TAudioSinkOutput::TAudioSinkOutput(const QAudioDevice& device)
    : FDevice(device), FFormat(OutputFormatFor(device.preferredFormat())) {
  FFeedTimer.setInterval(kFeedMilliseconds);
  connect(&FFeedTimer, &QTimer::timeout, this, &TAudioSinkOutput::Feed);
}

TAudioSinkOutput::~TAudioSinkOutput() {
  StopSink();
}

uint32_t TAudioSinkOutput::SampleRate() const {
  return static_cast<uint32_t>(FFormat.sampleRate());
}

void TAudioSinkOutput::Attach(TPlaybackSource* source) {
  StopSink();
  FSource = source;
  StateChanged();
}

void TAudioSinkOutput::StateChanged() {
  if (FSource == nullptr) return;
  switch (FSource->IsActive()) {
    case TChannelActivity::Playing:
      if (FSinkInput == nullptr) {
        // A sink that fails to start leaves its reason in FFailure and the feed timer off.
        if (!StartSink()) return;
      } else if (FSink->state() == QAudio::SuspendedState) {
        FSink->resume();
      }
      FFeedTimer.start();
      Feed();
      return;
    case TChannelActivity::Paused:
      // The device keeps what it holds and plays it on resuming.
      if (FSink != nullptr && FSinkInput != nullptr) FSink->suspend();
      FFeedTimer.stop();
      return;
    case TChannelActivity::Stopped:
      StopSink();
      return;
  }
}

void TAudioSinkOutput::PositionChanged() {
  // What the device holds is from the old position.
  StopSink();
  StateChanged();
}

bool TAudioSinkOutput::StartSink() {
  if (FSink == nullptr) {
    FSink = std::make_unique<QAudioSink>(FDevice, FFormat);
    // The size is set only when the sink is made, in bytes for 250 ms of the device's format:
    // 44100 frames per second of 4 bytes each gives 44100 bytes.
    FSink->setBufferSize(static_cast<qsizetype>(FFormat.bytesForDuration(kBufferMilliseconds * 1000)));
  }
  FSinkInput = FSink->start();
  if (FSinkInput != nullptr && FSink->error() == QAudio::NoError) return true;
  FFailure = QCoreApplication::translate("Audio", "the audio device could not be started (error %1)")
                 .arg(static_cast<int>(FSink->error()));
  FSinkInput = nullptr;
  return false;
}

void TAudioSinkOutput::StopSink() {
  FFeedTimer.stop();
  FPending.clear();
  if (FSink != nullptr && FSinkInput != nullptr) FSink->stop();
  FSinkInput = nullptr;
  if (FSource != nullptr) FSource->SetOutputDelay(0);
}

void TAudioSinkOutput::Feed() {
  if (FSource == nullptr || FSinkInput == nullptr) return;
  const int frameBytes = FFormat.bytesPerFrame();
  if (!FPending.isEmpty()) {
    const qint64 written = FSinkInput->write(FPending);
    if (written > 0) FPending.remove(0, written);
  }
  // New frames are rendered only once the leftover is fully written, so bytes reach the device in
  // order.
  if (FPending.isEmpty() && FSource->IsActive() == TChannelActivity::Playing) {
    const int64_t frames = std::min<int64_t>(FSink->bytesFree() / frameBytes, kMaxFeedFrames);
    if (frames > 0) {
      FSamples.resize(static_cast<size_t>(frames) * FSource->Channels());
      const int64_t rendered = FSource->Render(FSamples.data(), frames);
      if (rendered > 0) {
        QByteArray bytes(static_cast<qsizetype>(rendered * frameBytes), Qt::Uninitialized);
        ConvertForOutput(FSamples.data(), rendered, static_cast<int>(FSource->Channels()), FFormat,
                         bytes.data());
        const qint64 written = FSinkInput->write(bytes);
        // Whatever the device did not take is kept for the next tick; a negative result keeps all
        // of it.
        FPending = bytes.mid(std::max<qint64>(written, 0));
      }
    }
  }
  ReportDelay();
  // Once everything has been heard the device may run dry.
  if (FSource->IsActive() == TChannelActivity::Stopped) FFeedTimer.stop();
}

void TAudioSinkOutput::ReportDelay() {
  const int frameBytes = FFormat.bytesPerFrame();
  qsizetype held = FPending.size();
  // A device that stopped taking data (idle or failed) holds nothing audible.
  if (FSink->state() == QAudio::ActiveState || FSink->state() == QAudio::SuspendedState)
    held += std::max<qsizetype>(0, FSink->bufferSize() - FSink->bytesFree());
  FSource->SetOutputDelay(frameBytes > 0 ? held / frameBytes : 0);
}

}  // namespace sonalyne
