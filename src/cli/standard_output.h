#pragma once

#include <string>
#include <string_view>

namespace sonalyne {

// Standard output of a command, written through stdio, with the first
// failure kept: a full disk or a reader that went away must end the
// command with status 1, never 0.
class TStandardOutput {
 public:
  // Writes text; once a write has failed, the rest is not tried.
  void Write(std::string_view text);
  // Flushes. False when anything failed; the reason is then on standard
  // error, except for a closed pipe: its reader has gone on purpose (head,
  // a script that read enough), which is no news to anyone.
  bool Finish();

 private:
  int FError = 0;  // errno of the first failure
};

// For commands that print with stdio directly: flushes standard output and
// returns `status`, or 1 when the output could not be written and status was
// 0 (a failure already reported keeps its status).
int FinishStandardOutput(int status);

}  // namespace sonalyne
