/*
 * Sizes the per-file tables of a search to FileList before stage 1 and releases them afterwards;
 * PrepareLoadStage must run before the load workers start, since they write by index.
 */
#include "search/model/search_state.h"

namespace sonalyne {

void TSearchState::PrepareLoadStage() {
  const size_t count = FileList.size();
  AudioObjects.clear();
  AudioObjects.resize(count);
  FileHashes.assign(count, std::string());
  Artists.assign(count, std::string());
  Titles.assign(count, std::string());
  Details.assign(count, TFileDetails());
  MatchesHolder.Clear();
  ProcessedCount = 0;
  BytesDone = 0;
  CachedCount = 0;
  CachedBytes = 0;
  WorkDone = 0;
  CachedWork = 0;
}

void TSearchState::FreeAudioObjects() {
  for (auto& object : AudioObjects)
    if (object.FileName != nullptr) ReleaseAudioObjectData(object);
  // Swapping with an empty vector frees the storage, which clear() would keep allocated.
  std::vector<TARObject>().swap(AudioObjects);
  std::vector<std::string>().swap(FileHashes);
  std::vector<std::string>().swap(Artists);
  std::vector<std::string>().swap(Titles);
  std::vector<TFileDetails>().swap(Details);
}

}  // namespace sonalyne
