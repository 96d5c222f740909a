#pragma once

#include <signal.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/io/unique_fd.h"

namespace sonalyne {

// Ctrl-C (SIGINT) and SIGTERM, blocked while this lives and taken by a thread
// of its own that never waits for anything else, so a signal becomes an
// ordinary Stop instead of interrupting a worker, and a second one ends the
// command at once whatever the others are doing (a worker held by a dead
// network mount, the main thread writing to a reader that stopped reading).
// Threads started meanwhile inherit the mask.
class TSignalGate {
 public:
  TSignalGate();
  ~TSignalGate();
  TSignalGate(const TSignalGate&) = delete;
  TSignalGate& operator=(const TSignalGate&) = delete;

  // Waits up to `milliseconds` for the first signal; returns its number the
  // first time it is asked for after it came, 0 otherwise.
  int Wait(int milliseconds);
  // The first signal that came (taken, or sent and still pending), 0 while
  // none came.
  int FirstSignal() const;
  // The exit status of a run the first signal ended: 128 + its number
  // (130 for Ctrl-C, 143 for SIGTERM).
  int ExitStatus() const { return 128 + FirstSignal(); }

 private:
  void Watch();

  sigset_t FSignals;
  sigset_t FPrevious;
  TUniqueFd FSignalFd;
  TUniqueFd FEndFd;  // written by the destructor to end the watch
  mutable std::mutex FLock;
  std::condition_variable FCame;
  int FFirst = 0;          // under FLock
  bool FReported = false;  // Wait returned the first signal; under FLock
  std::thread FWatcher;
};

}  // namespace sonalyne
