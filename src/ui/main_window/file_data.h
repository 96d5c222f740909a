#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "search/model/match_reason.h"

namespace sonalyne {

// What a row of the results list knows about its file. The path is kept as
// the file system's bytes; the cells only show it. Texts are UTF-8.
struct TFileData {
  std::filesystem::path FileName;
  int64_t FileSize = -1;  // when the row was made; -1 when the file was missing
  double PlayTime = 0;    // seconds
  std::string BitRate;
  std::string Artist;
  std::string Title;
  std::string Album;
  std::string Format;
  TMatchReason Reason;  // why the file is in its group
};

}  // namespace sonalyne
