#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "search/model/match_reason.h"

namespace sonalyne {

// Artist and title of one file, read by the load worker's tag step.
struct TMetaDatas {
  std::filesystem::path FileName;
  std::string Artist;
  std::string Title;
};

// Identifies the front end that receives a worker's notices (an opaque value
// the front end chooses; the notices themselves go through a callback).
using TTargetHandle = uintptr_t;

struct TLoadThreadParameters {
  int32_t ThreadNumber = 0;  // 0-based; worker 0 alone reports progress
  int32_t Step = 1;          // number of load workers of the stage
  TTargetHandle TargetHandle = 0;
  bool DebugMode = false;
  std::filesystem::path DebugFileName;
  int32_t ReportProgressInterval = 250;  // milliseconds between notices
};

struct TCompareThreadParameters {
  int32_t ThreadNumber = 0;
  int32_t Step = 1;
  TTargetHandle TargetHandle = 0;
};

// The path load worker 0 is loading, for the front end's status line.
struct TWorkLoadMessage {
  std::filesystem::path FileName;
};

struct TMatchItem {
  std::filesystem::path FileName1;
  std::filesystem::path FileName2;
  // Positions of the two files in the file list, when known; they let the
  // pairs be put in one order whatever the workers' timing was.
  int64_t Index1 = -1;
  int64_t Index2 = -1;
  TMatchReason Reason = {};  // the rule that matched the pair
};
using TMatchesList = std::vector<TMatchItem>;

// The full paths of one group of duplicates.
using TMatchGroup = std::vector<std::filesystem::path>;

}  // namespace sonalyne
