#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "search/model/audio_object.h"
#include "search/model/matches_list_holder.h"
#include "search/results/file_details.h"

namespace sonalyne {

// The shared work tables of one search. Every per-file table is indexed by the
// file's position in FileList; that index is the only link between them.
//
// Threading: FileList is written only while no worker runs. In stage 1 a load
// worker writes element i of the per-file tables and adds to BytesDone
// under WorkLock; in stage 2 they are read-only and read without a lock. The
// claim counters, ProcessedCount and the running-worker counters change only
// through atomic read-modify-write operations. MatchesHolder has its own lock;
// no path holds both locks.
struct TSearchState {
  std::vector<std::filesystem::path> FileList;

  std::vector<TARObject> AudioObjects;
  std::vector<std::string> FileHashes;
  std::vector<std::string> Artists;
  std::vector<std::string> Titles;
  // What the results list shows of each file, read in stage 1 with the rest
  // (empty file names when the search did not read them).
  std::vector<TFileDetails> Details;

  std::atomic<int64_t> LoadNextIndex{-1};
  std::atomic<int64_t> CompareNextIndex{-1};
  std::atomic<int64_t> ProcessedCount{0};
  std::atomic<int64_t> BytesDone{0};
  // Files whose results came from the fingerprint cache, and their bytes
  // (which the remaining time does not count: they were never decoded).
  std::atomic<int64_t> CachedCount{0};
  std::atomic<int64_t> CachedBytes{0};
  int64_t TotalBytes = 0;
  // Estimated audio of the files, in milliseconds: the remaining time of
  // stage 1 follows it, since decoding costs by the second of audio, not by
  // the byte. Decoded files add theirs to WorkDone, files from the cache to
  // CachedWork (they take no decoding time).
  std::atomic<int64_t> WorkDone{0};
  std::atomic<int64_t> CachedWork{0};
  int64_t TotalWork = 0;
  int64_t TotalFiles = 0;
  int64_t TotalPairs = 0;
  std::atomic<int32_t> RunningLoadThreads{0};
  std::atomic<int32_t> RunningCompareThreads{0};

  std::mutex WorkLock;
  TMatchesListHolder MatchesHolder;

  // Stage 1 start: the per-file tables re-made with the length of
  // FileList (zero records, empty texts), the match list cleared, the
  // counters reset.
  void PrepareLoadStage();
  // Cleanup after stage 2 or a stop: every stored record released, then the
  // per-file tables emptied. FileList survives until the next search.
  void FreeAudioObjects();
};

}  // namespace sonalyne
