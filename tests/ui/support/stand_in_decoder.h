#pragma once

#include <atomic>
#include <memory>

#include "search/run/search_run.h"

namespace sonalyne::test {

// A decoder for window tests that are about the window, not about audio. It
// counts its calls, takes DelayMs for each file, and holds a file (all of them
// with HoldAll, else those with "hold" in their names) until the search stops
// it, so a test finds the search in stage 1 for as long as it needs.
struct TStandInDecoder {
  std::shared_ptr<std::atomic<int>> Calls = std::make_shared<std::atomic<int>>(0);
  std::shared_ptr<std::atomic<bool>> Terminated = std::make_shared<std::atomic<bool>>(false);
  bool HoldAll = true;
  int DelayMs = 0;

  void InstallIn(TSearchRun& run) const;
};

}  // namespace sonalyne::test
