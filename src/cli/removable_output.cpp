/*
 * Collects a command-line run's protected folders and the files a clean-up would remove, and turns
 * that file list into output text. CliRemovableFiles combines the protected folders with quality
 * rules that prefer the configured formats.
 */
#include "cli/removable_output.h"

#include <system_error>

#include "cli/cli_options.h"
#include "cli/output_escape.h"
#include "platform/settings/ini_file.h"
#include "platform/settings/settings_folder.h"
#include "search/cleanup/preferred_formats.h"
#include "search/cleanup/protected_folders.h"
#include "search/cleanup/removable_files.h"

namespace sonalyne {

std::vector<std::filesystem::path> CliProtectedFolders(const TCliOptions& options) {
  std::vector<std::filesystem::path> folders;
  std::error_code error;
  // The settings file's list is read only when the file exists; an error from exists is taken as
  // no file.
  if (const auto file = SettingsFileName(false); std::filesystem::exists(file, error))
    folders = ReadProtectedFolders(TIniFile(file));
  // The --protect folders come after the settings ones; a folder given in both places is kept
  // twice.
  folders.insert(folders.end(), options.ProtectFolders.begin(), options.ProtectFolders.end());
  return folders;
}

std::vector<std::filesystem::path> CliRemovableFiles(const std::vector<TResultGroup>& groups,
                                                     const TCliOptions& options) {
  return RemovableFiles(groups, TProtectedFolders(CliProtectedFolders(options)),
                        QualityRulesPreferring(TPreferredFormats(options.Settings.PreferredFormats)));
}

std::string RemovableText(const std::vector<std::filesystem::path>& files, bool nullTerminated) {
  std::string text;
  for (const auto& file : files) {
    // A line of its own per file, whatever its name holds, as in the listing.
    text += nullTerminated ? file.native() : EscapeField(file.native());
    // A NUL ending keeps the raw bytes, since a name cannot hold NUL; a line-end ending needs the
    // escaping.
    text.push_back(nullTerminated ? '\0' : '\n');
  }
  return text;
}

}  // namespace sonalyne
