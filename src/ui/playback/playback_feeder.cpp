#include "ui/playback/playback_feeder.h"

#include <QMetaObject>

#include "ui/playback/null_playback_output.h"

namespace sonalyne {

TPlaybackFeeder::TPlaybackFeeder(const TMakeOutput& make) : FContext(std::make_unique<QObject>()) {
  FThread.setObjectName(QStringLiteral("Playback feeder"));
  FContext->moveToThread(&FThread);
  FThread.start();
  // Sound must not wait for the rest of the program.
  FThread.setPriority(QThread::TimeCriticalPriority);
  RunThere([this, &make] {
    FOutput = make();
    if (!FOutput) FOutput = std::make_unique<TNullPlaybackOutput>();
    FSampleRate = FOutput->SampleRate();
  });
}

TPlaybackFeeder::~TPlaybackFeeder() {
  // The output's device and timers belong to its thread and end there.
  RunThere([this] {
    if (FOutput) FOutput->Attach(nullptr);
    FOutput.reset();
  });
  FThread.quit();
  FThread.wait();
}

void TPlaybackFeeder::RunThere(const std::function<void()>& action) {
  QMetaObject::invokeMethod(FContext.get(), action, Qt::BlockingQueuedConnection);
}

void TPlaybackFeeder::Attach(TPlaybackSource* source) {
  RunThere([this, source] {
    FSource = source;
    FOutput->Attach(source);
    FallBackWhenFailed();
  });
}

void TPlaybackFeeder::StateChanged() {
  RunThere([this] {
    FOutput->StateChanged();
    FallBackWhenFailed();
  });
}

void TPlaybackFeeder::PositionChanged() {
  RunThere([this] {
    FOutput->PositionChanged();
    FallBackWhenFailed();
  });
}

void TPlaybackFeeder::MoveSource(std::function<bool()> move) {
  // Queued behind every earlier call and before every later one, so the
  // source it moves is still attached when it runs.
  QMetaObject::invokeMethod(
      FContext.get(),
      [this, move = std::move(move)] {
        if (!move()) return;
        FOutput->PositionChanged();
        FallBackWhenFailed();
      },
      Qt::QueuedConnection);
}

void TPlaybackFeeder::FallBackWhenFailed() {
  if (FFellBack) return;
  const QString failure = FOutput->Failure();
  if (failure.isEmpty()) return;
  FFellBack = true;
  FOutput->Attach(nullptr);
  FOutput = std::make_unique<TNullPlaybackOutput>();
  FOutput->Attach(FSource);
  QMetaObject::invokeMethod(
      this,
      [this, failure] {
        FFailure = failure;
        if (OnDeviceFailed) OnDeviceFailed(failure);
      },
      Qt::QueuedConnection);
}

}  // namespace sonalyne
