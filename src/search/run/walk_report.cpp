#include "search/run/walk_report.h"

#include <cstdint>

namespace sonalyne {
namespace {

void Add(std::string& text, int64_t count, const char* one, const char* many) {
  if (count <= 0) return;
  if (!text.empty()) text += ' ';
  text += count == 1 ? std::string("1 ") + one : std::to_string(count) + " " + many;
}

}  // namespace

std::string WalkSkipsText(const TWalkSkips& skips) {
  std::string text;
  Add(text, skips.UnreadableFolders, "folder could not be read.", "folders could not be read.");
  Add(text, skips.UnenterableFolders, "folder could be listed but not entered.",
      "folders could be listed but not entered.");
  Add(text, skips.UnreadableFiles, "audio file could not be read.", "audio files could not be read.");
  Add(text, skips.RepeatedPaths, "path was skipped as a hard link or repeated mount.",
      "paths were skipped as hard links or repeated mounts.");
  Add(text, skips.SymbolicLinks, "symbolic link was not followed.", "symbolic links were not followed.");
  return text;
}

}  // namespace sonalyne
