/*
 * Works out the per-user paths for settings and cache. Absolute XDG variables take priority;
 * otherwise the paths fall back to subfolders of the home folder, taken from $HOME or the password
 * database. Only SettingsFolder with create set and CreateSettingsFileIfMissing touch the disk.
 */
#include "platform/settings/settings_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/io/unique_fd.h"

namespace sonalyne {

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return {};
}

std::filesystem::path SettingsFolder(bool create) {
  std::filesystem::path base;
  // Relative values do not count as an XDG base folder.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/') {
    base = config;
  } else {
    base = HomeFolder() / ".config";
  }
  // The empty last element gives the path a trailing separator, so it names a folder.
  std::filesystem::path folder = base / "Korvath" / "Sonalyne" / "";
  if (create) {
    std::error_code error;
    // The error_code overload does not throw, and a failure leaves the folder missing.
    std::filesystem::create_directories(folder, error);
  }
  return folder;
}

std::filesystem::path CacheFileName() {
  std::filesystem::path base;
  // A relative XDG folder is ignored, as the XDG rules ask.
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') {
    base = cache;
  } else {
    base = HomeFolder() / ".cache";
  }
  return base / "Korvath" / "Sonalyne" / "cache.sqlite";
}

std::filesystem::path SettingsFileName(bool create) {
  return SettingsFolder(create) / "sonalyne.ini";
}

bool CreateSettingsFileIfMissing() {
  const std::filesystem::path file = SettingsFileName(true);
  TUniqueFd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  // O_EXCL makes the call fail with EEXIST on an existing file, which counts as success, so an
  // existing file is never truncated or rewritten.
  if (!fd.Valid()) return errno == EEXIST;
  const unsigned char mark[2] = {0xFF, 0xFE};
  return ::write(fd.Get(), mark, 2) == 2;
}

}  // namespace sonalyne
