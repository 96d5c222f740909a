#pragma once

#include <cstdint>
#include <filesystem>

namespace sonalyne {

// What tells one state of a file from another without reading it: where it
// lives (device and inode), its size, when it was last modified, when its
// inode last changed (a write that puts the size and the modification time
// back still moves it) and when it was made (0 where the file system keeps
// no birth time). A cached result is reused only for the very identity it
// was computed for.
struct TFileIdentity {
  uint64_t Device = 0;
  uint64_t Inode = 0;
  int64_t Size = -1;
  int64_t ModifiedNs = 0;  // nanoseconds since the epoch
  int64_t ChangedNs = 0;
  int64_t BornNs = 0;

  bool operator==(const TFileIdentity&) const = default;
};

// The identity of the file a path leads to (links followed); false when there
// is no such file or it cannot be examined.
bool ReadFileIdentity(const std::filesystem::path& fileName, TFileIdentity& identity);

}  // namespace sonalyne
