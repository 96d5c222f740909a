#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "search/cache/file_identity.h"
#include "search/cache/fingerprint_cache.h"
#include "search/fingerprint/decode_settings.h"
#include "search/model/search_records.h"
#include "search/model/search_state.h"
#include "search/text/text.h"
#include "search/workers/fingerprint_store.h"

namespace sonalyne {

// Decodes one file into its record; the fingerprint decoder in the product,
// something simpler in tests. terminate, when set, asks it to stop early.
using TDecodeFunction = std::function<int32_t(TARObject& record, const TARDecodeSettings& settings,
                                              const std::atomic<bool>* terminate)>;

// Fills artist and title of one file from its tags.
using TTagStepFunction = std::function<void(TMetaDatas& metaDatas)>;

// Reads what the results list shows of one file.
using TDetailsStepFunction = std::function<TFileDetails(const std::filesystem::path& fileName)>;

// Worker 0's "now loading" notice. Called on the worker's thread; it must
// return at once (queue the notice, never wait for the front end).
using TLoadProgressCallback = std::function<void(const TWorkLoadMessage& message)>;

// What every load worker of one stage shares. Outlives the workers.
struct TLoadStageContext {
  TSearchState& State;
  TARDecodeSettings DecodeSettings;
  TDecodeFunction Decode;
  TTagStepFunction ReadTags;  // none: artist and title stay empty
  TLoadProgressCallback OnLoadProgress;
  // By file index, whether the content hash is worth computing (another file
  // has the same size); empty: every file is hashed.
  std::vector<bool> HashWanted;
  // By file index, the size the file had when the stage began (-1: missing);
  // empty when not known. A failure of a file that changed since is said so.
  std::vector<int64_t> ListedSizes;
  // By file index, why the file's sound could not be read in full; empty for
  // files that decoded (and for files a stop cut short). Written under the
  // state's WorkLock; sized by the driver before the workers start.
  std::vector<TText> FailureReasons;
  // Results kept between searches; none: every file is decoded.
  TFingerprintCache* Cache = nullptr;
  TDetailsStepFunction ReadDetails;  // none: the details are left unread
  // Called by each worker as it ends, after the running count went down, so
  // the driver need not poll for the end.
  std::function<void()> WorkerEnded{};
  // File indexes in the order the workers take them; empty: list order.
  std::vector<int64_t> Order{};
  // Where each file's fingerprints wait for the compare stage; none: they
  // stay in the records.
  TFingerprintStore* Store = nullptr;
  // By file index, the estimated audio the file holds (milliseconds), added
  // to the state's WorkDone or CachedWork when the file is done; empty: none.
  std::vector<int64_t> Work{};
  // By file index, the identity the file had when its reading began (Size
  // -1 when it could not be looked at), so what is grouped at the end can be
  // checked against what was read. Written under the state's WorkLock; sized
  // by the driver before the workers start (empty: not kept).
  std::vector<TFileIdentity> Identities{};
};

}  // namespace sonalyne
