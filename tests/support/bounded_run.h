#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace sonalyne::test {

// Limits for a child process. They are bounds that catch a runaway (gigabytes
// of memory, minutes of work), generous enough that a loaded machine or a
// sanitizer build never reaches them otherwise: no speed is measured here.
struct TBounds {
  std::chrono::seconds Deadline{120};
  int64_t MaxResidentBytes = int64_t{1} << 30;
  // Extra environment entries ("NAME=value"), added to this process's own.
  std::vector<std::string> Environment;
  // When run as root, the child gets no capabilities, so file permissions
  // apply to it as to anyone (tests of unreadable folders).
  bool WithoutRootPowers = false;
  // When not empty, Ctrl-C (SIGINT) is sent once the output holds this text.
  std::string InterruptWhenShown;
};

struct TBoundedResult {
  int ExitCode = -1;        // -1 when killed or not started
  std::string Output;       // standard output and standard error, interleaved
  bool TimedOut = false;    // killed at the deadline
  bool OverMemory = false;  // killed for using more than MaxResidentBytes
  int64_t PeakResidentBytes = 0;
};

// Runs argv[0] (a path, not looked up) with standard input from /dev/null,
// watching its resident memory, and kills it when it passes a bound.
TBoundedResult RunBounded(const std::vector<std::string>& argv, const TBounds& bounds);

// Root reads and enters every folder whatever its permissions. While this
// lives, the calling thread (and every thread it starts) has that power
// dropped, so permissions apply as they do to other users. Nothing when the
// process is not root.
class TWithoutRootPowers {
 public:
  TWithoutRootPowers();
  ~TWithoutRootPowers();
  TWithoutRootPowers(const TWithoutRootPowers&) = delete;
  TWithoutRootPowers& operator=(const TWithoutRootPowers&) = delete;

 private:
  bool FDropped = false;
  uint32_t FEffective[2] = {};
};

}  // namespace sonalyne::test
