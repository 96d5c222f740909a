#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace sonalyne::test {

struct TCommandResult {
  int ExitCode = -1;   // -1 when the command could not be started or was killed
  std::string Output;  // standard output and standard error, interleaved
};

// Runs a program with arguments, without a shell, and waits for it.
TCommandResult RunCommand(const std::vector<std::string>& argv);

// Starts a program with arguments, found on PATH, without a shell, its
// output thrown away, and returns at once: its process id, or -1.
pid_t SpawnSilently(const std::vector<std::string>& argv);

// True when the program can be found on PATH.
bool HaveProgram(const std::string& name);

}  // namespace sonalyne::test
