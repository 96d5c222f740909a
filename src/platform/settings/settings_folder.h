#pragma once

#include <filesystem>

namespace sonalyne {

// The per-user folder of Sonalyne's settings: $XDG_CONFIG_HOME (default
// ~/.config) followed by "Korvath/Sonalyne/". Created with its parents when
// create is true (failures leave it missing; the next write reports them).
std::filesystem::path SettingsFolder(bool create = true);

// The settings file in that folder. The window and the command line share it.
std::filesystem::path SettingsFileName(bool create = true);

// Creates the settings file as the two bytes FF FE (an empty UTF-16LE text) when
// it does not exist, so every later write stores UTF-16. False on failure.
bool CreateSettingsFileIfMissing();

// Where the fingerprint cache is kept: $XDG_CACHE_HOME (default ~/.cache)
// followed by "Korvath/Sonalyne/cache.sqlite". Only named here; nothing is
// created.
std::filesystem::path CacheFileName();

// The user's home folder: $HOME, else the password database's entry.
std::filesystem::path HomeFolder();

}  // namespace sonalyne
