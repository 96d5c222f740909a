#include "cli/removable_output.h"

#include <system_error>

#include "cli/cli_options.h"
#include "platform/settings/ini_file.h"
#include "platform/settings/settings_folder.h"
#include "search/cleanup/protected_folders.h"
#include "search/cleanup/removable_files.h"

namespace sonalyne {

std::vector<std::filesystem::path> CliProtectedFolders(const TCliOptions& options) {
  std::vector<std::filesystem::path> folders;
  std::error_code error;
  if (const auto file = SettingsFileName(false); std::filesystem::exists(file, error))
    folders = ReadProtectedFolders(TIniFile(file));
  folders.insert(folders.end(), options.ProtectFolders.begin(), options.ProtectFolders.end());
  return folders;
}

size_t PrintRemovableFiles(const std::vector<TResultGroup>& groups, const TCliOptions& options,
                           std::FILE* out) {
  const auto files = RemovableFiles(groups, TProtectedFolders(CliProtectedFolders(options)));
  const char end = options.NullTerminated ? '\0' : '\n';
  for (const auto& file : files) {
    // Written as bytes: a name may hold any byte but NUL, a line end included.
    std::fwrite(file.native().data(), 1, file.native().size(), out);
    std::fputc(end, out);
  }
  return files.size();
}

}  // namespace sonalyne
