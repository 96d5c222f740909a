#include "cli/cli_main.h"

#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "cli/cli_options.h"
#include "cli/info_command.h"
#include "cli/search_command.h"
#include "platform/settings/ini_file.h"
#include "platform/settings/settings_folder.h"
#include "sonalyne/version.h"

namespace sonalyne {

int CliMain(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (!args.empty() && args[0] == "info") return RunInfoCommand({args.begin() + 1, args.end()});
  TSearchSettings defaults;
  std::error_code error;
  if (const auto file = SettingsFileName(false); std::filesystem::exists(file, error)) {
    const TIniFile ini(file);
    if (ini.TooLarge()) std::fprintf(stderr, "sonalyne-cli: %s\n", IniFileTooLargeText(file).c_str());
    defaults = ReadSearchSettings(ini);
  }

  TCliOptions options;
  std::string problem;
  if (!ParseCliOptions(args, defaults, options, problem)) {
    std::fprintf(stderr, "sonalyne-cli: %s\nTry 'sonalyne-cli --help' for more information.\n",
                 problem.c_str());
    return kExitUsage;
  }
  switch (options.Command) {
    case TCliOptions::TCommand::Help:
      std::fputs(CliUsageText().c_str(), stdout);
      return kExitOk;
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

}  // namespace sonalyne
