#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "search/cache/fingerprint_cache.h"
#include "search/cache/pair_memory.h"
#include "search/model/search_state.h"
#include "search/run/search_request.h"
#include "search/workers/fingerprint_store.h"

namespace sonalyne {

// The pair memory's part in one compare stage: which files it knows, the
// pairs it gives, and afterwards what the stage found, kept for the next
// search. Without a cache there is no memory and every pair is compared.
class TComparePairs {
 public:
  TComparePairs(const TSearchRequest& request, TSearchState& state, const TFingerprintStore& store,
                const TFingerprintCache* cache);

  // By file index, the files whose pairs with each other the memory gives;
  // empty when it knows none.
  std::vector<uint8_t> Known() const;
  // Adds the remembered matched pairs to the match list.
  void AddRemembered();
  int64_t RememberedCount() const { return static_cast<int64_t>(FRecall.Pairs.size()); }
  // After the stage completed: its files and matched pairs replace the memory.
  void Remember(const TMatchesList& matches);

 private:
  TSearchState& FState;
  std::unique_ptr<TPairMemory> FMemory;
  std::vector<TPairMemoryFile> FFiles;
  TPairRecall FRecall;
};

}  // namespace sonalyne
