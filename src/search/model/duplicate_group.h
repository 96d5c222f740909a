#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "search/model/match_reason.h"
#include "search/model/search_records.h"
#include "search/results/file_details.h"
#include "search/text/text.h"

namespace sonalyne {

// One file of a group of duplicates, as a finished search hands it to the
// front ends.
struct TMatchMember {
  std::filesystem::path FileName;
  int64_t Index = -1;  // the file's position in the search's file list; -1 when not known
  // The rule of the pair that linked the file into its group; for the first
  // file, that of the pair it was found with.
  TMatchReason Reason;
  // What the results list shows of the file, read in stage 1 (or kept in the
  // fingerprint cache); an empty FileName when the search did not read them.
  TFileDetails Details;
  // The file's acoustic fingerprint as the search made it (null when it had
  // none), kept so front ends can show where two copies agree without
  // reading the file again.
  std::shared_ptr<const std::vector<uint32_t>> AcousticFingerprint{};
  // Members with the same number are linked by their sound (a chain of equal
  // contents, fingerprint or acoustic matches); a member whose number no
  // other member has joined through equal tags alone.
  int32_t SoundSet = 0;
  // Why the search could not read the file's sound in full; empty when it did.
  TText UnreadReason{};
};

// One group of duplicates: its files in the order they joined it.
struct TDuplicateGroup {
  std::vector<TMatchMember> Members;

  // The members' paths, in order.
  TMatchGroup Paths() const {
    TMatchGroup paths;
    paths.reserve(Members.size());
    for (const TMatchMember& member : Members)
      paths.push_back(member.FileName);
    return paths;
  }
};

// The paths of every group, in order.
inline std::vector<TMatchGroup> GroupPaths(const std::vector<TDuplicateGroup>& groups) {
  std::vector<TMatchGroup> paths;
  paths.reserve(groups.size());
  for (const TDuplicateGroup& group : groups)
    paths.push_back(group.Paths());
  return paths;
}

}  // namespace sonalyne
