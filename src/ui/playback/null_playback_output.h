#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <vector>

#include "ui/playback/playback_output.h"

namespace sonalyne {

// The output when there is no audio device: it takes the samples of a
// playing stream as fast as a device would and throws them away, so
// position, pause and seeking behave as with sound.
class TNullPlaybackOutput : public QObject, public TPlaybackOutput {
  Q_OBJECT

 public:
  TNullPlaybackOutput();

  uint32_t SampleRate() const override { return 0; }
  void Attach(TPlaybackSource* source) override;
  void StateChanged() override;
  void PositionChanged() override {}

 signals:
  // Samples were consumed (tests wait on it).
  void Consumed();

 private:
  void Tick();

  TPlaybackSource* FSource = nullptr;
  QTimer FTimer;
  QElapsedTimer FClock;   // since the stream started playing
  int64_t FConsumed = 0;  // frames taken since then
  std::vector<float> FScratch;
};

}  // namespace sonalyne
