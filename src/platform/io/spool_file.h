#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "platform/io/unique_fd.h"

namespace sonalyne {

// A temporary file without a name, for data a program writes once and reads
// back later in another order: nothing of it is left behind however the
// program ends. Reads and writes at given offsets may run on several threads
// at once.
class TSpoolFile {
 public:
  // A new spool file in `folder` (the system's temporary folder when empty
  // or when `folder` cannot take one); null when none can be made.
  static std::unique_ptr<TSpoolFile> Create(const std::filesystem::path& folder);

  // False when not every byte could be written (a full disk).
  bool Write(int64_t offset, std::span<const uint8_t> bytes);
  // False when not every byte could be read.
  bool Read(int64_t offset, std::span<uint8_t> bytes) const;

 private:
  explicit TSpoolFile(TUniqueFd fd) : FFd(std::move(fd)) {}
  TUniqueFd FFd;
};

}  // namespace sonalyne
