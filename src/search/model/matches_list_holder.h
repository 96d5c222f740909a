#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>

#include "search/model/search_records.h"

namespace sonalyne {

// The pairs the compare workers found, under a lock of its own. Pairs are not
// tested for repeats; grouping absorbs them.
class TMatchesListHolder {
 public:
  // Slots are added in steps of this size so Add rarely reallocates under the lock.
  static constexpr size_t kGrowth = 10000;

  TMatchesListHolder();

  void Add(const std::filesystem::path& fileName1, const std::filesystem::path& fileName2,
           int64_t index1 = -1, int64_t index2 = -1, TMatchReason reason = {});
  // Only while no worker runs.
  void Clear();

  // Only while no worker runs: the slots, of which the first Count are in use.
  TMatchesList& Matches() { return FMatches; }
  uint32_t Count() const { return FCount; }

 private:
  TMatchesList FMatches;
  uint32_t FCount = 0;
  std::mutex FCriticalSection;
};

}  // namespace sonalyne
