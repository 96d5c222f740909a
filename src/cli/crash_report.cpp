/*
 * Warns on standard error about the file that a debug-mode run last recorded. The name is escaped
 * so that a stored path cannot put control characters on the terminal, and an empty entry prints
 * nothing.
 */
#include "cli/crash_report.h"

#include <cstdio>

#include "cli/output_escape.h"
#include "search/workers/debug_file.h"

namespace sonalyne {

bool ReportDebugCrash(const std::filesystem::path& debugFile) {
  const std::string culprit = ReadLastDebugEntry(debugFile);
  if (culprit.empty()) return false;
  std::fprintf(stderr,
               "sonalyne-cli: last time debug mode was used, the program crashed while processing this "
               "file:\n  %s\nRemove it from the folders you search and search again.\n",
               EscapeField(culprit).c_str());
  return true;
}

}  // namespace sonalyne
