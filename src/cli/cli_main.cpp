#include "cli/cli_main.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "cli/cli_options.h"
#include "cli/crash_report.h"
#include "cli/info_command.h"
#include "cli/output_escape.h"
#include "cli/search_command.h"
#include "cli/standard_output.h"
#include "platform/settings/ini_file.h"
#include "platform/settings/settings_folder.h"
#include "search/workers/debug_file.h"
#include "sonalyne/version.h"

namespace sonalyne {

namespace {

int RunCommand(const std::vector<std::string>& args) {
  if (!args.empty() && args[0] == "info") {
    ReportDebugCrash(SettingsFolder(false) / kDebugFileBaseName);
    return RunInfoCommand({args.begin() + 1, args.end()});
  }
  TSearchSettings defaults;
  std::error_code error;
  if (const auto file = SettingsFileName(false); std::filesystem::exists(file, error)) {
    const TIniFile ini(file);
    if (ini.TooLarge())
      std::fprintf(stderr, "sonalyne-cli: %s\n", EscapeField(IniFileTooLargeText(file)).c_str());
    defaults = ReadSearchSettings(ini);
  }

  TCliOptions options;
  std::string problem;
  if (!ParseCliOptions(args, defaults, options, problem)) {
    std::fprintf(stderr, "sonalyne-cli: %s\nTry 'sonalyne-cli --help' for more information.\n",
                 EscapeField(problem).c_str());
    return kExitUsage;
  }
  switch (options.Command) {
    case TCliOptions::TCommand::Help: {
      // Longer than stdio's buffer: written through the checked writer so a
      // failure names its cause, which a later flush no longer knows.
      TStandardOutput out;
      out.Write(CliUsageText());
      return out.Finish() ? kExitOk : kExitFailure;
    }
    case TCliOptions::TCommand::Version:
      std::printf("sonalyne-cli %s\n", SONALYNE_VERSION);
      return kExitOk;
    case TCliOptions::TCommand::ClearCache:
      return RunClearCacheCommand(stdout);
    case TCliOptions::TCommand::Search:
      break;
  }
  return RunSearchCommand(options);
}

}  // namespace

int CliMain(int argc, char** argv) {
  // A reader that went away shows as a failed write (EPIPE), which ends the
  // command quietly with status 1 instead of killing it in the middle of
  // stopping its workers.
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return FinishStandardOutput(RunCommand(args));
}

}  // namespace sonalyne
