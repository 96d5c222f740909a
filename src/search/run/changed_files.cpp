#include "search/run/changed_files.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "search/workers/file_size.h"

namespace sonalyne {
namespace {

// Why a file is no longer what was read; empty when it still is.
TText ChangeOf(const std::filesystem::path& fileName, const TFileIdentity& before) {
  TFileIdentity now;
  // A folder in its place is no file at all.
  if (FileSizeOf(fileName) < 0 || !ReadFileIdentity(fileName, now))
    return SONALYNE_TEXT("FailureReason", "deleted during the search");
  // Without an identity from when it was read, only its being gone can be told.
  if (before.Size < 0 || now == before) return {};
  return SONALYNE_TEXT("FailureReason", "changed during the search");
}

}  // namespace

bool LeaveOutChangedFiles(TMatchesList& matches, const std::vector<std::filesystem::path>& fileList,
                          const std::vector<TFileIdentity>& identities, TFailedFiles& failed) {
  // Each file once, however many pairs it is in.
  std::unordered_map<int64_t, bool> changed;
  for (const TMatchItem& match : matches) {
    for (const int64_t index : {match.Index1, match.Index2}) {
      if (index < 0 || static_cast<size_t>(index) >= fileList.size() || changed.contains(index)) continue;
      const auto i = static_cast<size_t>(index);
      const TText reason = ChangeOf(fileList[i], i < identities.size() ? identities[i] : TFileIdentity());
      changed[index] = !reason.Empty();
      if (reason.Empty()) continue;
      const auto listed = std::find_if(failed.begin(), failed.end(),
                                       [&](const TFailedFile& file) { return file.FileName == fileList[i]; });
      if (listed != failed.end()) {
        listed->Reason = reason;
      } else {
        failed.push_back(TFailedFile{fileList[i], reason});
      }
    }
  }
  const auto isChanged = [&](int64_t index) {
    const auto found = changed.find(index);
    return found != changed.end() && found->second;
  };
  const size_t before = matches.size();
  std::erase_if(matches,
                [&](const TMatchItem& match) { return isChanged(match.Index1) || isChanged(match.Index2); });
  return matches.size() != before;
}

}  // namespace sonalyne
