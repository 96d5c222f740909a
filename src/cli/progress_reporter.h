#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "search/run/search_display.h"

namespace sonalyne {

// Draws a search's progress on standard error: one line rewritten in place on
// a terminal, occasional plain lines otherwise, nothing when quiet.
class TProgressReporter {
 public:
  enum class TMode { Terminal, Plain, Quiet };

  TProgressReporter(TMode mode, std::FILE* out);

  // Called from the command's loop, a few times a second.
  void Update(TSearchPhase phase, const TSearchDisplay& display);
  // Clears a live line before other output goes to the same stream.
  void Clear();
  // The last line left on the stream is this status (a plain line stays; a
  // live line is cleared).
  bool LastShown(const std::string& status) const { return FMode == TMode::Plain && FLastStatus == status; }

  // The live line for a display, fitted to a width (exposed for tests).
  static std::string LiveLine(const TSearchDisplay& display, int columns);

 private:
  TMode FMode;
  std::FILE* FOut;
  bool FLineShown = false;
  std::string FLastStatus;
  std::chrono::steady_clock::time_point FLastPlain;
};

}  // namespace sonalyne
