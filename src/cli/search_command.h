#pragma once

#include <cstdio>

#include "cli/cli_options.h"

namespace sonalyne {

// Exit statuses of the command line.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitInterrupted = 130;

// Runs a search as the options say, prints the groups; returns the exit status.
int RunSearchCommand(const TCliOptions& options);

// Empties the fingerprint cache and says how much space that freed, on
// `out`; returns the exit status.
int RunClearCacheCommand(std::FILE* out);

}  // namespace sonalyne
