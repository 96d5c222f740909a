#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/database/database.h"
#include "search/cache/file_identity.h"
#include "search/model/match_reason.h"
#include "search/model/search_options.h"
#include "search/model/search_records.h"

namespace sonalyne {

// One file of a search, as the pair memory sees it.
struct TPairMemoryFile {
  const std::filesystem::path* FileName = nullptr;
  // The state the file's results belong to; null: not known (the file takes
  // no part in the memory).
  const TFileIdentity* Identity = nullptr;
  // Its results came from the cache now, not from decoding it again.
  bool FromCache = false;
};

// A matched pair the memory gives, oriented as the compare found it.
struct TRememberedPair {
  int64_t First = 0;  // positions in the search's file list
  int64_t Second = 0;
  TMatchReason Reason;
};

// What the memory says about a search's files.
struct TPairRecall {
  // By file index: the file took part in the last completed search of the
  // same compare settings, is in the very state it was in then and its
  // results came from the cache. The result of every pair of two known
  // files is the memory's; such pairs need no comparison.
  std::vector<uint8_t> Known;
  // The matched pairs of two known files.
  std::vector<TRememberedPair> Pairs;
  // Each known file's number in the memory, for keeping it unchanged.
  std::vector<int64_t> Ids;
  int64_t KeptFiles = 0;  // files the memory held for the settings
};

// The pairs of the last completed search, kept in the cache database per
// compare-settings key (everything that can change a pair's result): which
// files took part, in which state, and which ordered pairs matched and why.
// A later search with the same key compares only the pairs in which a file
// is new, changed or did not take part; the rest it takes from here. The
// memory of a few keys is kept, the least recently used going first.
// Anything unreadable or out of range counts as no memory at all.
class TPairMemory {
 public:
  // Null when the database cannot be opened or the tables cannot be made.
  static std::unique_ptr<TPairMemory> Open(const std::filesystem::path& cacheFile, bool readOnly,
                                           std::string settingsKey);

  TPairRecall Recall(const std::vector<TPairMemoryFile>& files);

  // After a completed compare stage: this search's files (those whose
  // identity is known) and every matched pair it found replace what was kept
  // for the key. `recall` is what Recall gave this search. False when
  // nothing could be written (the memory then stays as it was, which still
  // describes the search it came from).
  bool Remember(const std::vector<TPairMemoryFile>& files, const TMatchesList& matches,
                const TPairRecall& recall);

 private:
  TPairMemory(TDatabase database, bool readOnly, std::string settingsKey)
      : FDatabase(std::move(database)), FReadOnly(readOnly), FSettingsKey(std::move(settingsKey)) {}

  TDatabase FDatabase;
  bool FReadOnly;
  std::string FSettingsKey;
};

// The key of everything a pair's result depends on: the fingerprints'
// settings (the cache's own key) and every compare option.
std::string PairMemoryKey(const std::string& cacheSettingsKey, const TSearchOptions& options);

}  // namespace sonalyne
