#pragma once

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

#include "ui/playback/playback_output.h"

namespace sonalyne {

// Plays through an output that lives on a thread of its own, so nothing the
// window's thread does (reading tags, decoding a cover, a busy moment) keeps
// the device from being fed: the output's timers run there and pull from the
// stream there. Calls come from the window's thread and return when the
// output has done them, except MoveSource, which returns at once.
//
// An output whose device fails is replaced by a silent one, so playback runs
// on at its real pace, and OnDeviceFailed says why on the window's thread.
class TPlaybackFeeder : public QObject, public TPlaybackOutput {
  Q_OBJECT

 public:
  using TMakeOutput = std::function<std::unique_ptr<TPlaybackOutput>()>;
  // `make` runs on the feeder's thread, where the output then lives.
  explicit TPlaybackFeeder(const TMakeOutput& make);
  ~TPlaybackFeeder() override;
  TPlaybackFeeder(const TPlaybackFeeder&) = delete;
  TPlaybackFeeder& operator=(const TPlaybackFeeder&) = delete;

  uint32_t SampleRate() const override { return FSampleRate; }
  void Attach(TPlaybackSource* source) override;
  void StateChanged() override;
  void PositionChanged() override;
  void MoveSource(std::function<bool()> move) override;
  // The reason of the device's failure once it was reported.
  QString Failure() const override { return FFailure; }

  // Runs on the window's thread, once, when the device failed.
  std::function<void(const QString& reason)> OnDeviceFailed;

 private:
  // Runs `action` on the feeder's thread and waits for it.
  void RunThere(const std::function<void()>& action);
  // On the feeder's thread: a failed output gives way to a silent one.
  void FallBackWhenFailed();

  QThread FThread;
  std::unique_ptr<QObject> FContext;  // lives on FThread; runs what is sent there
  // Used on the feeder's thread only, once made.
  std::unique_ptr<TPlaybackOutput> FOutput;
  TPlaybackSource* FSource = nullptr;
  bool FFellBack = false;
  // The window's thread.
  uint32_t FSampleRate = 0;
  QString FFailure;
};

}  // namespace sonalyne
