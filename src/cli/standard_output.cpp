/*
 * Keeps the first failure writing standard output: Write records its errno, or EIO when errno is
 * unset, and skips all later writes; Finish and FinishStandardOutput flush, report and turn a
 * failure into a failing result.
 */
#include "cli/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace sonalyne {
namespace {

void ReportWriteError(int error) {
  if (error == EPIPE) return;
  std::fprintf(stderr, "sonalyne-cli: cannot write to standard output: %s\n",
               error != 0 ? std::strerror(error) : "write error");
}

}  // namespace

void TStandardOutput::Write(std::string_view text) {
  if (FError != 0 || text.empty()) return;
  // Cleared first, so a failure that sets no errno shows as 0 and is recorded as EIO.
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) FError = errno != 0 ? errno : EIO;
}

bool TStandardOutput::Finish() {
  errno = 0;
  if (FError == 0 && (std::fflush(stdout) != 0 || std::ferror(stdout))) FError = errno != 0 ? errno : EIO;
  if (FError == 0) return true;
  ReportWriteError(FError);
  return false;
}

int FinishStandardOutput(int status) {
  errno = 0;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  const int error = errno;
  if (status != 0) return status;
  ReportWriteError(error);
  return 1;
}

}  // namespace sonalyne
