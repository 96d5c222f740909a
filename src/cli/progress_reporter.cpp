#include "cli/progress_reporter.h"

#include <unistd.h>

#include "cli/output_escape.h"
#include "cli/terminal.h"

namespace sonalyne {
namespace {

// Plain lines while nothing changes, at most this often.
constexpr auto kPlainInterval = std::chrono::seconds(10);

// Cuts UTF-8 text to at most `width` characters, keeping its end (the end of
// a path says more than its start).
std::string FitFromEnd(const std::string& text, size_t width) {
  size_t characters = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++characters;
  if (characters <= width) return text;
  if (width <= 3) return std::string(width, '.');
  size_t drop = characters - (width - 3);
  size_t i = 0;
  while (i < text.size() && drop > 0) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
      ++i;
    --drop;
  }
  return "..." + text.substr(i);
}

}  // namespace

TProgressReporter::TProgressReporter(TMode mode, std::FILE* out) : FMode(mode), FOut(out) {}

std::string TProgressReporter::LiveLine(const TSearchDisplay& display, int columns) {
  std::string head;
  if (display.Stage != 0) {
    head = std::to_string(display.ProgressBar) + "% | left " + display.WorkLeft + " | ETA " +
           display.EstimatedTime.English() + " | ";
  } else if (!display.FilesFound.empty()) {
    head = display.FilesFound + " audio files | ";
  }
  const size_t width = columns > 1 ? static_cast<size_t>(columns - 1) : 1;
  if (head.size() >= width) return head.substr(0, width);
  // A path with a line end or an escape sequence must not break the line.
  return head + FitFromEnd(EscapeField(display.Status.English()), width - head.size());
}

void TProgressReporter::Update(TSearchPhase, const TSearchDisplay& display) {
  switch (FMode) {
    case TMode::Quiet:
      return;
    case TMode::Terminal: {
      const std::string line = LiveLine(display, TerminalColumns(::fileno(FOut)));
      std::fprintf(FOut, "\r\033[K%s", line.c_str());
      std::fflush(FOut);
      FLineShown = true;
      return;
    }
    case TMode::Plain: {
      // Stage lines repeat the path being loaded; their first words say enough.
      std::string status = EscapeField(display.Status.English());
      if (status.rfind("Stage 1 of 2 - Loading", 0) == 0) status = "Stage 1 of 2 - Loading audio files...";
      const auto now = std::chrono::steady_clock::now();
      if (status == FLastStatus && now - FLastPlain < kPlainInterval) return;
      FLastStatus = status;
      FLastPlain = now;
      if (display.Stage != 0) {
        std::fprintf(FOut, "%s (%d%%, %s left, estimated %s)\n", status.c_str(), display.ProgressBar,
                     display.WorkLeft.c_str(), display.EstimatedTime.English().c_str());
      } else {
        std::fprintf(FOut, "%s\n", status.c_str());
      }
      std::fflush(FOut);
      return;
    }
  }
}

void TProgressReporter::Clear() {
  if (FMode == TMode::Terminal && FLineShown) {
    std::fprintf(FOut, "\r\033[K");
    std::fflush(FOut);
    FLineShown = false;
  }
}

}  // namespace sonalyne
