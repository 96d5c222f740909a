#pragma once

#include <filesystem>
#include <string_view>

namespace sonalyne {

// The user's music and documents folders from the XDG user directories
// (user-dirs.dirs in the configuration folder), falling back to ~/Music and
// ~/Documents. Empty when the folder named there does not exist.
std::filesystem::path UserMusicFolder();
std::filesystem::path UserDocumentsFolder();

// The value of one entry (e.g. "XDG_MUSIC_DIR") of a user-dirs.dirs text, with
// "$HOME" expanded; empty when absent or when it names the home folder itself
// (which the format uses to switch the folder off).
std::filesystem::path ParseUserDirsEntry(std::string_view text, std::string_view name,
                                         const std::filesystem::path& home);

}  // namespace sonalyne
