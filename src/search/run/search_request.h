#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "search/cleanup/non_duplicates.h"
#include "search/model/search_options.h"

namespace sonalyne {

// What one search is asked to do.
struct TSearchRequest {
  // The folders to walk. Empty with WholeComputer: every fixed drive. Empty
  // without it is refused: an unrequested walk of the whole computer is never
  // the answer to a missing folder.
  std::vector<std::filesystem::path> Folders;
  bool WholeComputer = false;
  // Enabled extensions with their dot, upper case (".MP3").
  std::vector<std::string> Extensions;
  TSearchOptions Options;
  // Where debug mode keeps the name of the file being decoded.
  std::filesystem::path DebugFileName;
  // Workers per stage; 0: one per logical processor (stage 1: one in debug mode).
  int32_t Threads = 0;
  // Follow symbolic links to files and folders (each file still counts once).
  bool FollowSymbolicLinks = false;
  // The fingerprint cache's database; empty: nothing is read from or
  // written to a cache.
  std::filesystem::path CacheFile;
  // Pairs the user said are no duplicates: left out before the groups are
  // formed. Null: none.
  std::shared_ptr<const TNonDuplicates> NonDuplicates;
  // The grouped files keep their acoustic fingerprints, for a front end that
  // shows where two copies agree; one that does not saves reading them back.
  bool KeepAcousticFingerprints = true;
};

// More files than this bring up the lot-of-files question first.
constexpr int64_t kLotOfFilesThreshold = 5000;

}  // namespace sonalyne
