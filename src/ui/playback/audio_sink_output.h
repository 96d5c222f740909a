#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <memory>
#include <vector>

#include "ui/playback/playback_output.h"

class QAudioSink;
class QIODevice;

namespace sonalyne {

// The desktop's audio device through Qt Multimedia. Streams are opened at
// the device's rate; their frames are converted to its sample format and
// channel count and written from a short timer on the thread the output
// lives on (the playback feeder's, never the window's). The device is opened
// at the first play, so a window that never plays keeps it free.
class TAudioSinkOutput : public QObject, public TPlaybackOutput {
  Q_OBJECT

 public:
  explicit TAudioSinkOutput(const QAudioDevice& device);
  ~TAudioSinkOutput() override;

  uint32_t SampleRate() const override;
  void Attach(TPlaybackSource* source) override;
  void StateChanged() override;
  void PositionChanged() override;
  QString Failure() const override { return FFailure; }

 private:
  bool StartSink();
  void StopSink();
  void Feed();
  void ReportDelay();

  QAudioDevice FDevice;
  QAudioFormat FFormat;
  std::unique_ptr<QAudioSink> FSink;
  QIODevice* FSinkInput = nullptr;  // owned by FSink while it runs
  TPlaybackSource* FSource = nullptr;
  QTimer FFeedTimer;
  std::vector<float> FSamples;
  QByteArray FPending;  // converted bytes the device has not taken yet
  QString FFailure;     // why the device could not be started
};

}  // namespace sonalyne
