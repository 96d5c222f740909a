#pragma once

#include <signal.h>

namespace sonalyne {

// Ctrl-C (SIGINT) and SIGTERM, blocked while this lives and taken by the
// command's own loop, so a signal becomes an ordinary Stop instead of
// interrupting a worker. Threads started meanwhile inherit the mask.
class TSignalGate {
 public:
  TSignalGate();
  ~TSignalGate();
  TSignalGate(const TSignalGate&) = delete;
  TSignalGate& operator=(const TSignalGate&) = delete;

  // Waits up to `milliseconds` for a signal; returns its number, 0 when none
  // came.
  int Wait(int milliseconds);
  // The first signal taken, 0 while none came.
  int FirstSignal() const { return FFirst; }
  // More than one signal came: the user insists.
  bool Repeated() const { return FCount > 1; }
  // The exit status of a run the first signal ended: 128 + its number
  // (130 for Ctrl-C, 143 for SIGTERM).
  int ExitStatus() const { return 128 + FFirst; }

 private:
  sigset_t FSignals;
  sigset_t FPrevious;
  int FFirst = 0;
  int FCount = 0;
};

}  // namespace sonalyne
