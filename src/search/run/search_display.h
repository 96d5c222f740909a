#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "search/text/text.h"

namespace sonalyne {

// The texts and figures a front end shows while a search runs; the window's
// labels hold exactly these (in the user's language), the command line draws
// its progress line from them.
struct TSearchDisplay {
  TText Status;                      // the status line
  TText StatusPanel;                 // the first panel of the status bar
  std::string WorkLeft;              // files (stage 1) or pairs (stage 2) still to do
  TText EstimatedTime;               // estimated remaining time
  std::string FilesFound;            // audio files counted
  int32_t ProgressBar = 0;           // 0..100
  int32_t Stage = 0;                 // 1 or 2 while the workers run, else 0
  std::filesystem::path NowLoading;  // the file load worker 0 last reported
};

// Phases of a search, in the order they follow each other.
enum class TSearchPhase {
  Idle,
  Counting,
  AwaitingLotOfFilesAnswer,  // the front end must call AnswerLotOfFiles
  Listing,
  Loading,
  Comparing,
  Grouping,
  Completed,  // groups are ready
  NoFiles,    // "No audio files found."
  Aborted,    // stopped, or the lot-of-files question answered with Cancel
  Failed,     // a request that cannot run (see FailureText)
};

}  // namespace sonalyne
