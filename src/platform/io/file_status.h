#pragma once

#include <cstdint>
#include <filesystem>

namespace sonalyne {

// What the file system says about a file without reading it, with the times
// that tell one state of a file from another: a write that restores the size
// and the modification time still moves the change time, and a file deleted
// and made again under a reused inode number has a new birth time.
struct TFileStatus {
  uint64_t Device = 0;
  uint64_t Inode = 0;
  int64_t Size = -1;
  int64_t ModifiedNs = 0;  // nanoseconds since the epoch
  int64_t ChangedNs = 0;
  int64_t BornNs = 0;  // 0 where the file system keeps no birth time
  uint64_t Links = 0;
  bool Directory = false;
  bool Regular = false;
  // The path is where a file system (or a bind mount of a folder) is mounted.
  // Unknown where the system does not say.
  enum class TMountRoot { No, Yes, Unknown };
  TMountRoot MountRoot = TMountRoot::Unknown;
};

// The status of a path of any length, links followed unless followLinks is
// false; the errno value on failure, 0 on success.
int ReadFileStatus(const std::filesystem::path& path, TFileStatus& status, bool followLinks = true);

}  // namespace sonalyne
