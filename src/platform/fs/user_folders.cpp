/*
 * Finds the user's music and documents folders from user-dirs.dirs in the configuration folder,
 * falling back to a fixed name under the home folder. ParseUserDirsEntry only parses text and
 * never touches the disk; UserFolder reads the file and keeps a result only if it is an existing
 * folder. The result is empty when there is no home folder or when neither candidate exists.
 */
#include "platform/fs/user_folders.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/settings/settings_folder.h"

namespace sonalyne {
namespace {

std::filesystem::path UserFolder(std::string_view entryName, const char* fallbackName) {
  const std::filesystem::path home = HomeFolder();
  if (home.empty()) return {};
  std::filesystem::path config = home / ".config";
  // XDG_CONFIG_HOME counts only when it is an absolute path; an empty or relative value leaves
  // ~/.config.
  if (const char* value = std::getenv("XDG_CONFIG_HOME"); value && *value == '/') config = value;
  // A missing file reads as empty text, which finds no entry and leads to the fallback.
  std::ifstream in(config / "user-dirs.dirs", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::error_code error;
  if (auto folder = ParseUserDirsEntry(text, entryName, home);
      !folder.empty() && std::filesystem::is_directory(folder, error))
    return folder;
  if (auto folder = home / fallbackName; std::filesystem::is_directory(folder, error)) return folder;
  return {};
}

}  // namespace

// Only the first line carrying the name decides the result; every path in the loop returns on it,
// so later duplicates are ignored.
std::filesystem::path ParseUserDirsEntry(std::string_view text, std::string_view name,
                                         const std::filesystem::path& home) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
      line.remove_prefix(1);
    // Comment lines and other entries fail this prefix test and are skipped.
    if (line.substr(0, name.size()) != name) continue;
    line.remove_prefix(name.size());
    // No space may stand between the name and "="; the prefix test also rejects longer names such
    // as "XDG_MUSIC_DIRX".
    if (line.empty() || line.front() != '=') continue;
    line.remove_prefix(1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.remove_suffix(1);
    // Quotes are removed only when both ends have one.
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
    std::string value;
    // A backslash makes the next character literal; a lone backslash at the end is kept.
    for (size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) {
        value.push_back(line[++i]);
      } else {
        value.push_back(line[i]);
      }
    }
    std::filesystem::path folder;
    // "$HOME/Music" gives home/"Music"; "$HOME" or "$HOME/" leaves nothing and means the folder is
    // switched off.
    if (value.rfind("$HOME", 0) == 0) {
      std::string rest = value.substr(5);
      while (!rest.empty() && rest.front() == '/')
        rest.erase(0, 1);
      if (rest.empty()) return {};
      folder = home / rest;
    } else if (!value.empty() && value.front() == '/') {
      folder = value;
    } else {
      return {};
    }
    if (folder.lexically_normal() == home.lexically_normal()) return {};
    return folder;
  }
  return {};
}

std::filesystem::path UserMusicFolder() {
  return UserFolder("XDG_MUSIC_DIR", "Music");
}
std::filesystem::path UserDocumentsFolder() {
  return UserFolder("XDG_DOCUMENTS_DIR", "Documents");
}

}  // namespace sonalyne
