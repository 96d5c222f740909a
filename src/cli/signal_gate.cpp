#include "cli/signal_gate.h"

#include <pthread.h>

#include <ctime>

namespace sonalyne {

TSignalGate::TSignalGate() {
  sigemptyset(&FSignals);
  sigaddset(&FSignals, SIGINT);
  sigaddset(&FSignals, SIGTERM);
  ::pthread_sigmask(SIG_BLOCK, &FSignals, &FPrevious);
}

TSignalGate::~TSignalGate() {
  ::pthread_sigmask(SIG_SETMASK, &FPrevious, nullptr);
}

int TSignalGate::Wait(int milliseconds) {
  timespec timeout{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  const int signal = ::sigtimedwait(&FSignals, nullptr, &timeout);
  if (signal <= 0) return 0;
  if (FFirst == 0) FFirst = signal;
  ++FCount;
  return signal;
}

}  // namespace sonalyne
