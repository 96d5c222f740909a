#include "search/cleanup/best_copy.h"

#include <algorithm>
#include <map>

namespace sonalyne {
namespace {

// How many files of the group share each sound set.
std::map<int32_t, size_t> SetSizes(std::span<const TCopyFacts> copies) {
  std::map<int32_t, size_t> sizes;
  for (const TCopyFacts& copy : copies)
    ++sizes[copy.SoundSet];
  return sizes;
}

bool ForReview(const TCopyFacts& copy, const std::map<int32_t, size_t>& setSizes) {
  return copy.SoundUnread || setSizes.at(copy.SoundSet) < 2;
}

}  // namespace

TCopyFacts CopyFactsOf(const TResultRow& row, const TProtectedFolders& protectedFolders) {
  TCopyFacts facts;
  facts.Quality = QualityFactsOf(row.Details);
  // The row's own path, also when its details could not be read.
  if (facts.Quality.FileName.empty()) facts.Quality.FileName = row.Details.FileName;
  facts.Protected = protectedFolders.Contains(row.Details.FileName);
  facts.SoundSet = row.SoundSet;
  facts.SoundUnread = !row.UnreadReason.Empty();
  return facts;
}

std::vector<TCopyRole> PlanCopies(std::span<const TCopyFacts> copies,
                                  const std::vector<TQualityRule>& rules) {
  std::vector<TCopyRole> roles(copies.size(), TCopyRole::Leave);
  const std::map<int32_t, size_t> setSizes = SetSizes(copies);
  for (size_t i = 0; i < copies.size(); ++i) {
    if (copies[i].Protected)
      roles[i] = TCopyRole::Protected;
    else if (ForReview(copies[i], setSizes))
      roles[i] = TCopyRole::Review;
  }
  for (const auto& [set, size] : setSizes) {
    // The recording's length: its longest copy, also one not read in full
    // (whose header still says how long the recording is).
    double longest = 0;
    for (size_t i = 0; i < copies.size(); ++i)
      if (copies[i].SoundSet == set) longest = std::max(longest, copies[i].Quality.PlayTime);
    size_t kept = copies.size();
    for (size_t i = 0; i < copies.size(); ++i) {
      if (copies[i].SoundSet != set || roles[i] != TCopyRole::Leave) continue;
      const bool whole = longest > 0 && copies[i].Quality.PlayTime >= kWholeCopyShare * longest;
      // Of equally good copies the one higher in the group stays.
      if (whole &&
          (kept == copies.size() || CompareQuality(copies[i].Quality, copies[kept].Quality, rules) < 0))
        kept = i;
    }
    if (kept == copies.size()) continue;
    for (size_t i = 0; i < copies.size(); ++i)
      if (copies[i].SoundSet == set && roles[i] == TCopyRole::Leave)
        roles[i] = i == kept ? TCopyRole::Keep : TCopyRole::Mark;
  }
  return roles;
}

std::vector<size_t> CopiesToMark(std::span<const TCopyFacts> copies, const std::vector<TQualityRule>& rules) {
  std::vector<size_t> marked;
  const std::vector<TCopyRole> roles = PlanCopies(copies, rules);
  for (size_t i = 0; i < roles.size(); ++i)
    if (roles[i] == TCopyRole::Mark) marked.push_back(i);
  // No set marks all of itself, so a group keeps a copy; checked once more
  // because losing a whole group is the one mistake a clean-up must not make.
  if (marked.size() == copies.size()) marked.clear();
  return marked;
}

bool NeedsReview(std::span<const TCopyFacts> copies) {
  const std::map<int32_t, size_t> setSizes = SetSizes(copies);
  return std::any_of(copies.begin(), copies.end(),
                     [&](const TCopyFacts& copy) { return ForReview(copy, setSizes); });
}

}  // namespace sonalyne
