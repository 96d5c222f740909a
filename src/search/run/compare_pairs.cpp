/*
 * Connects one compare stage to the pair memory kept beside the fingerprint cache. The constructor
 * opens the memory only when a cache and a cache file are given, describes each file by name,
 * identity and cache origin, and recalls what it knows. Known and AddRemembered then feed the
 * stage before its workers start, and Remember writes the stage's result back once it has
 * completed.
 */
#include "search/run/compare_pairs.h"

#include <algorithm>

#include "search/cache/cached_file.h"

namespace sonalyne {

TComparePairs::TComparePairs(const TSearchRequest& request, TSearchState& state,
                             const TFingerprintStore& store, const TFingerprintCache* cache)
    : FState(state) {
  if (!cache || request.CacheFile.empty()) return;
  const TSearchOptions& options = request.Options;
  const TARDecodeSettings decodeSettings{options.FFTSize, 44100, options.TrimSilence, options.AcousticMatch};
  FMemory = TPairMemory::Open(request.CacheFile, cache->ReadOnly(),
                              PairMemoryKey(CacheSettingsKey(decodeSettings), options));
  if (!FMemory) return;
  // Only indices that both the file list and the store cover are described.
  FFiles.resize(std::min(state.FileList.size(), store.FileCount()));
  for (size_t i = 0; i < FFiles.size(); ++i) {
    FFiles[i].FileName = &state.FileList[i];
    FFiles[i].Identity = store.Identity(static_cast<int64_t>(i));
    FFiles[i].FromCache = store.FromCacheRow(static_cast<int64_t>(i));
  }
  FRecall = FMemory->Recall(FFiles);
}

std::vector<uint8_t> TComparePairs::Known() const {
  const bool any =
      std::any_of(FRecall.Known.begin(), FRecall.Known.end(), [](uint8_t known) { return known != 0; });
  // Empty means the stage compares every pair itself.
  if (!any) return {};
  std::vector<uint8_t> known = FRecall.Known;
  // Padded with 0, so files past the recalled ones count as unknown.
  known.resize(FState.AudioObjects.size(), 0);
  return known;
}

void TComparePairs::AddRemembered() {
  const auto& files = FState.FileList;
  for (const TRememberedPair& pair : FRecall.Pairs)
    FState.MatchesHolder.Add(files[static_cast<size_t>(pair.First)], files[static_cast<size_t>(pair.Second)],
                             pair.First, pair.Second, pair.Reason);
}

void TComparePairs::Remember(const TMatchesList& matches) {
  if (FMemory) FMemory->Remember(FFiles, matches, FRecall);
}

}  // namespace sonalyne
