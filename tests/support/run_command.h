#pragma once

#include <string>
#include <vector>

namespace sonalyne::test {

struct TCommandResult {
  int ExitCode = -1;   // -1 when the command could not be started or was killed
  std::string Output;  // standard output and standard error, interleaved
};

// Runs a program with arguments, without a shell, and waits for it.
TCommandResult RunCommand(const std::vector<std::string>& argv);

// True when the program can be found on PATH.
bool HaveProgram(const std::string& name);

}  // namespace sonalyne::test
