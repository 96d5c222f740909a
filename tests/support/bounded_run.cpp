/*
 * Runs a child program under memory and time limits, and can take away root's file-access
 * capabilities. RunBounded builds argv and the merged environment before forking. It sends the
 * child's standard output and error into one pipe. It then loops about every 50 ms: drain the
 * pipe, reap the child without blocking, send SIGINT once the awaited text appears, sample VmRSS,
 * and SIGKILL the child when a bound is passed. TWithoutRootPowers clears two capabilities from
 * the calling thread's effective set and restores the saved words when it is destroyed.
 */
#include "support/bounded_run.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/securebits.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

extern char** environ;

namespace sonalyne::test {
namespace {

// Reads the kB figure of the VmRSS line. For "VmRSS:   2048 kB", stoll skips the spaces, stops at
// " kB" and gives 2048, which becomes 2097152 bytes. Gives 0 when the file or the line is missing,
// as for a process already gone.
int64_t ResidentBytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6)) * 1024;
  }
  return 0;
}

bool GetCapabilities(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(SYS_capget, &header, data) == 0;
}

bool SetCapabilities(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(SYS_capset, &header, data) == 0;
}

// Both capabilities have numbers below 32, so they sit in the first word, data[0].
constexpr uint32_t kFileAccessPowers = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

}  // namespace

TBoundedResult RunBounded(const std::vector<std::string>& argv, const TBounds& bounds) {
  TBoundedResult result;
  if (argv.empty()) return result;
  // Everything the child needs is made before the fork: after it, only calls
  // that are safe in a copy of a threaded process.
  std::vector<char*> args;
  for (const auto& a : argv)
    args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // Entries from bounds come first and win. With {"LANG=C"} and an inherited LANG=en_US, only
  // LANG=C is passed on; every other inherited entry is appended after.
  std::vector<std::string> environment(bounds.Environment);
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const auto& extra : bounds.Environment)
      replaced = replaced || extra.substr(0, extra.find('=')) == name;
    if (!replaced) environment.push_back(entry);
  }
  std::vector<char*> envp;
  for (auto& e : environment)
    envp.push_back(e.data());
  envp.push_back(nullptr);
  const bool dropPowers = bounds.WithoutRootPowers && ::geteuid() == 0;

  int pipeFds[2];
  // Close-on-exec keeps the pipe's own descriptors out of the program. The dup2 copies made in the
  // child are not close-on-exec, so standard output and error survive the exec.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return result;
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    return result;
  }
  if (pid == 0) {
    ::dup2(pipeFds[1], STDOUT_FILENO);
    ::dup2(pipeFds[1], STDERR_FILENO);
    const int devNull = ::open("/dev/null", O_RDONLY);
    if (devNull >= 0) ::dup2(devNull, STDIN_FILENO);
    // Root keeps no capabilities across the exec, so permissions apply.
    if (dropPowers && ::prctl(PR_SET_SECUREBITS, SECBIT_NOROOT | SECBIT_NOROOT_LOCKED, 0, 0, 0) != 0)
      _exit(126);
    ::execve(args[0], args.data(), envp.data());
    // 126 means the securebits could not be set and 127 that execve failed. _exit keeps the
    // parent's copied atexit handlers and stdio buffers from running in the child.
    _exit(127);
  }
  ::close(pipeFds[1]);
  ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
  const auto start = std::chrono::steady_clock::now();
  bool open = true;
  bool interrupted = false;
  int status = 0;
  rusage usage{};
  // The parent has closed its write end, so a read of 0 means the child's copies are closed too.
  // The read end is nonblocking, so draining stops at EAGAIN instead of hanging.
  for (;;) {
    if (open) {
      pollfd output{pipeFds[0], POLLIN, 0};
      if (::poll(&output, 1, 50) > 0) {
        // Everything there is now, so a child that writes much never waits.
        for (;;) {
          char buffer[65536];
          const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
          if (got > 0) {
            result.Output.append(buffer, static_cast<size_t>(got));
            continue;
          }
          if (got == 0 || (errno != EINTR && errno != EAGAIN)) open = false;
          if (got < 0 && errno == EINTR) continue;
          break;
        }
      }
    } else {
      ::usleep(50'000);
    }
    // Reaping is checked before the bounds, so a child that has already ended is never reported as
    // timed out or over memory.
    const pid_t ended = ::wait4(pid, &status, WNOHANG, &usage);
    if (ended == pid) break;
    if (!interrupted && !bounds.InterruptWhenShown.empty() &&
        result.Output.find(bounds.InterruptWhenShown) != std::string::npos) {
      interrupted = true;
      ::kill(pid, SIGINT);
    }
    const int64_t resident = ResidentBytes(pid);
    result.PeakResidentBytes = std::max(result.PeakResidentBytes, resident);
    if (resident > bounds.MaxResidentBytes) result.OverMemory = true;
    if (std::chrono::steady_clock::now() - start > bounds.Deadline) result.TimedOut = true;
    if (result.OverMemory || result.TimedOut) {
      ::kill(pid, SIGKILL);
      ::wait4(pid, &status, 0, &usage);
      break;
    }
  }
  // What is left in the pipe after the end.
  for (;;) {
    char buffer[65536];
    // Collects what was written between the last poll and the exit; EAGAIN on the nonblocking end
    // stops this even if some other process still holds the write end.
    const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    result.Output.append(buffer, static_cast<size_t>(got));
  }
  ::close(pipeFds[0]);
  result.PeakResidentBytes = std::max<int64_t>(result.PeakResidentBytes, int64_t{usage.ru_maxrss} * 1024);
  if (!result.TimedOut && !result.OverMemory && WIFEXITED(status)) result.ExitCode = WEXITSTATUS(status);
  return result;
}

// Only the effective set is cleared and permitted is kept, which lets the destructor raise them
// again. If neither capability is effective, or capset fails, FDropped stays false and the
// destructor does nothing.
TWithoutRootPowers::TWithoutRootPowers() {
  __user_cap_data_struct data[2] = {};
  if (!GetCapabilities(data) || (data[0].effective & kFileAccessPowers) == 0) return;
  FEffective[0] = data[0].effective;
  FEffective[1] = data[1].effective;
  data[0].effective &= ~kFileAccessPowers;
  FDropped = SetCapabilities(data);
}

TWithoutRootPowers::~TWithoutRootPowers() {
  if (!FDropped) return;
  __user_cap_data_struct data[2] = {};
  if (!GetCapabilities(data)) return;
  data[0].effective = FEffective[0];
  data[1].effective = FEffective[1];
  SetCapabilities(data);
}

}  // namespace sonalyne::test
