#pragma once

#include <cstdint>
#include <filesystem>

namespace sonalyne {

// What a row of the results list knows about its file. The path is kept as
// the file system's bytes; the cells only show it.
struct TFileData {
  std::filesystem::path FileName;
  int64_t FileSize = -1;  // when the row was made; -1 when the file was missing
};

}  // namespace sonalyne
