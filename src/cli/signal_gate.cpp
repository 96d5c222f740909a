#include "cli/signal_gate.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>

namespace sonalyne {
namespace {

// A second signal ends the command there and then: no destructor runs, none
// may wait for a thread. The line break after the terminal's "^C" is written
// only when it cannot block.
[[noreturn]] void EndAtOnce(int signal) {
  pollfd error{STDERR_FILENO, POLLOUT, 0};
  if (::poll(&error, 1, 0) == 1 && (error.revents & POLLOUT)) {
    const ssize_t written = ::write(STDERR_FILENO, "\n", 1);
    static_cast<void>(written);
  }
  ::_exit(128 + signal);
}

}  // namespace

TSignalGate::TSignalGate() {
  sigemptyset(&FSignals);
  sigaddset(&FSignals, SIGINT);
  sigaddset(&FSignals, SIGTERM);
  ::pthread_sigmask(SIG_BLOCK, &FSignals, &FPrevious);
  FSignalFd.Reset(::signalfd(-1, &FSignals, SFD_CLOEXEC));
  FEndFd.Reset(::eventfd(0, EFD_CLOEXEC));
  if (FSignalFd.Valid() && FEndFd.Valid()) FWatcher = std::thread([this] { Watch(); });
}

TSignalGate::~TSignalGate() {
  if (FWatcher.joinable()) {
    const uint64_t one = 1;
    const ssize_t written = ::write(FEndFd.Get(), &one, sizeof one);
    static_cast<void>(written);
    FWatcher.join();
  }
  // A signal still pending here was counted already (FirstSignal sees the
  // pending ones) or came as the command ended: it is taken now, since
  // unblocking it would end the process by the signal instead of with the
  // status the command chose.
  const timespec now{0, 0};
  while (::sigtimedwait(&FSignals, nullptr, &now) > 0) {
  }
  ::pthread_sigmask(SIG_SETMASK, &FPrevious, nullptr);
}

void TSignalGate::Watch() {
  for (;;) {
    pollfd waits[2] = {{FSignalFd.Get(), POLLIN, 0}, {FEndFd.Get(), POLLIN, 0}};
    if (::poll(waits, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (waits[1].revents != 0) return;
    {
      // Taken and recorded under the lock: FirstSignal never looks between
      // the two, when the signal is neither pending nor recorded.
      const std::lock_guard lock(FLock);
      signalfd_siginfo info{};
      if (::read(FSignalFd.Get(), &info, sizeof info) != static_cast<ssize_t>(sizeof info)) continue;
      const auto signal = static_cast<int>(info.ssi_signo);
      if (FFirst != 0) EndAtOnce(signal);
      FFirst = signal;
    }
    FCame.notify_all();
  }
}

int TSignalGate::Wait(int milliseconds) {
  std::unique_lock lock(FLock);
  if (!FWatcher.joinable()) {
    // Without a watcher (no descriptors left), signals are taken here.
    lock.unlock();
    timespec timeout{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    const int signal = ::sigtimedwait(&FSignals, nullptr, &timeout);
    if (signal <= 0) return 0;
    lock.lock();
    if (FFirst != 0) EndAtOnce(signal);
    FFirst = signal;
    FReported = true;
    return signal;
  }
  FCame.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return FFirst != 0 && !FReported; });
  if (FFirst == 0 || FReported) return 0;
  FReported = true;
  return FFirst;
}

int TSignalGate::FirstSignal() const {
  const std::lock_guard lock(FLock);
  if (FFirst != 0) return FFirst;
  // A signal sent but not yet taken by the watcher waits as pending (every
  // thread blocks it), yet it has come: a Ctrl-C just before the command
  // decides whether to go on must count, however late the watcher runs.
  sigset_t pending;
  if (::sigpending(&pending) == 0) {
    if (sigismember(&pending, SIGINT) == 1) return SIGINT;
    if (sigismember(&pending, SIGTERM) == 1) return SIGTERM;
  }
  return 0;
}

}  // namespace sonalyne
