/*
 * Collects matched pairs into pre-sized slots counted by FCount; only Add takes the lock, so Clear
 * and reading the slots need the workers stopped.
 */
#include "search/model/matches_list_holder.h"

namespace sonalyne {

TMatchesListHolder::TMatchesListHolder() {
  FMatches.resize(kGrowth);
}

void TMatchesListHolder::Add(const std::filesystem::path& fileName1, const std::filesystem::path& fileName2,
                             int64_t index1, int64_t index2, TMatchReason reason) {
  const std::lock_guard lock(FCriticalSection);
  FMatches[FCount] = TMatchItem{fileName1, fileName2, index1, index2, reason};
  ++FCount;
  // Grows as soon as the last slot fills, so the next Add's FMatches[FCount] is always in range.
  if (FCount == FMatches.size()) FMatches.resize(FMatches.size() + kGrowth);
}

void TMatchesListHolder::Clear() {
  FMatches.clear();
  FMatches.resize(kGrowth);
  FCount = 0;
}

}  // namespace sonalyne
