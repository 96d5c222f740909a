#include "search/workers/load_thread.h"

#include <chrono>
#include <optional>
#include <system_error>

#include "platform/audio/audio_error.h"
#include "platform/hash/sha256.h"
#include "search/fingerprint/decode_failure.h"
#include "search/fingerprint/decode_result.h"
#include "search/workers/debug_file.h"
#include "search/workers/file_size.h"
#include "search/workers/thread_priority.h"

namespace sonalyne {
namespace {

// Removes the debug entry on every way out of a file that is not a crash, so
// the file never blames an innocent file.
class TDebugEntryGuard {
 public:
  TDebugEntryGuard(const TLoadThreadParameters& parameters, const std::filesystem::path& fileName)
      : FActive(parameters.DebugMode && !parameters.DebugFileName.empty()),
        FDebugFile(parameters.DebugFileName) {
    if (FActive) AppendDebugFileName(FDebugFile, fileName);
  }
  ~TDebugEntryGuard() {
    std::error_code error;
    if (FActive) std::filesystem::remove(FDebugFile, error);
  }
  TDebugEntryGuard(const TDebugEntryGuard&) = delete;
  TDebugEntryGuard& operator=(const TDebugEntryGuard&) = delete;

 private:
  bool FActive;
  std::filesystem::path FDebugFile;
};

}  // namespace

TLoadThread::TLoadThread(const TLoadThreadParameters& parameters, TLoadStageContext& context)
    : FParameters(parameters), FContext(context), FThread([this] { Execute(); }) {}

TLoadThread::~TLoadThread() {
  Terminate();
  WaitFor();
}

void TLoadThread::WaitFor() {
  if (FThread.joinable()) FThread.join();
}

void TLoadThread::Execute() {
  struct TRunningGuard {
    std::atomic<int32_t>& Running;
    const std::function<void()>& Ended;
    ~TRunningGuard() {
      --Running;
      if (Ended) Ended();
    }
  } running{FContext.State.RunningLoadThreads, FContext.WorkerEnded};
  LowerCurrentThreadPriority();
  if (FContext.Cache) FCacheReader = FContext.Cache->OpenReader();

  using TClock = std::chrono::steady_clock;
  auto lastReport = TClock::now();
  const auto fileCount = static_cast<int64_t>(FContext.State.FileList.size());
  while (!FTerminated) {
    const int64_t next = ++FContext.State.LoadNextIndex;
    if (next >= fileCount) break;
    const auto& order = FContext.Order;
    const int64_t index = static_cast<size_t>(next) < order.size() ? order[static_cast<size_t>(next)] : next;
    if (FParameters.ThreadNumber == 0 && FContext.OnLoadProgress) {
      const auto now = TClock::now();
      const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastReport).count();
      if (elapsed > FParameters.ReportProgressInterval) {
        lastReport = now;
        try {
          FContext.OnLoadProgress(TWorkLoadMessage{FContext.State.FileList[static_cast<size_t>(index)]});
        } catch (...) {
          // A notice that cannot be delivered is not worth a file.
        }
      }
    }
    try {
      if (!ProcessFile(index)) break;
    } catch (...) {
      // The file is skipped; the worker goes on with the next one.
    }
  }
  // Closed on the thread that used it.
  FCacheReader.reset();
}

bool TLoadThread::ProcessFile(int64_t index) {
  TSearchState& state = FContext.State;
  const std::filesystem::path& fileName = state.FileList[static_cast<size_t>(index)];
  const TDebugEntryGuard debugEntry(FParameters, fileName);

  const auto i = static_cast<size_t>(index);
  const bool hashWanted =
      FContext.HashWanted.empty() || (i < FContext.HashWanted.size() && FContext.HashWanted[i]);
  // The identity is taken before anything is read: a file that has another
  // one once it is read was changed meanwhile, and what was read of it
  // stands for no one state of the file.
  TFileIdentity identity;
  const bool identified = ReadFileIdentity(fileName, identity);
  if (identified && FCacheReader) {
    std::optional<TCachedFile> cached;
    try {
      // With a store to keep them, the fingerprints stay in the row until the
      // compare stage asks for them.
      cached = FCacheReader->Lookup(fileName, identity, FContext.DecodeSettings.AcousticFingerprint,
                                    FContext.Store == nullptr);
    } catch (...) {
      // Out of memory reading the row: the file is decoded instead.
    }
    if (cached) {
      try {
        return StoreCached(i, std::move(*cached), hashWanted);
      } catch (...) {
        // Nothing of it was stored yet: the file is decoded instead.
      }
    }
  }

  std::string hash = hashWanted ? FileSha256(fileName, &FTerminated) : std::string();
  if (FTerminated) return false;

  TMetaDatas metaDatas{fileName, {}, {}};
  if (FContext.ReadTags) FContext.ReadTags(metaDatas);
  if (FTerminated) return false;

  TARObject record;
  record.FileName = &fileName;
  int32_t code = kDecodeOk;
  // A failed open is described by this thread's last audio error; one left
  // from the file before must not be taken for it.
  ClearAudioError();
  try {
    if (FContext.Decode) code = FContext.Decode(record, FContext.DecodeSettings, &FTerminated);
  } catch (...) {
    // Whatever the decoder left in the record is stored.
    code = kDecodeError;
  }
  // A file whose decoding the stop cut short is not done: the work left
  // still counts it.
  if (FTerminated) return false;
  TText failure = DecodeFailureReason(code, record, FContext.DecodeSettings);

  // The details are read once the file decoded to its end: their reading
  // cannot be stopped halfway, and a file that is so damaged or so huge that
  // it did not decode is left to the list's own reading, as it always was.
  std::optional<TFileDetails> details;
  if (FContext.ReadDetails && code == kDecodeOk) {
    try {
      details = FContext.ReadDetails(fileName);
    } catch (...) {
      // The list reads them later instead.
    }
    if (FTerminated) return false;
  }

  // Written to, truncated, replaced or deleted while it was read: it is said
  // so, and it takes no part in the comparison, nor is it kept.
  const bool changed = ChangedWhileRead(i, fileName, identified ? &identity : nullptr, failure);
  if (changed) {
    record = TARObject();
    record.FileName = &fileName;
    hash.clear();
    metaDatas.Artist.clear();
    metaDatas.Title.clear();
    details.reset();
  }

  // Only a file decoded to its end is kept: a damaged or unreadable one, or
  // one whose audio ends before its header says, is tried again next time
  // rather than remembered half-read.
  if (identified && !changed && FContext.Cache && FContext.Decode && code == kDecodeOk && failure.Empty()) {
    try {
      TCachedFile cached = CachedFileOf(record, identity);
      cached.HasAcoustic = FContext.DecodeSettings.AcousticFingerprint;
      cached.Hash = hash;
      cached.Artist = metaDatas.Artist;
      cached.Title = metaDatas.Title;
      cached.Details = details;
      FContext.Cache->Store(std::move(cached));
    } catch (...) {
      // Not kept this time; the search itself has what it needs.
    }
  }

  if (FContext.Store) FContext.Store->KeepDecoded(index, record, identified ? &identity : nullptr);
  {
    const std::lock_guard lock(state.WorkLock);
    if (i < state.AudioObjects.size()) state.AudioObjects[i] = std::move(record);
    if (i < state.FileHashes.size()) state.FileHashes[i] = std::move(hash);
    if (i < state.Artists.size()) state.Artists[i] = std::move(metaDatas.Artist);
    if (i < state.Titles.size()) state.Titles[i] = std::move(metaDatas.Title);
    if (i < FContext.FailureReasons.size()) FContext.FailureReasons[i] = std::move(failure);
    if (i < state.Details.size() && details) state.Details[i] = std::move(*details);
    if (i < FContext.Identities.size() && identified) FContext.Identities[i] = identity;
    ++state.ProcessedCount;
    state.BytesDone += FileSizeOf(fileName);
    if (i < FContext.Work.size()) state.WorkDone += FContext.Work[i];
  }
  return !FTerminated;
}

bool TLoadThread::ChangedWhileRead(size_t index, const std::filesystem::path& fileName,
                                   const TFileIdentity* before, TText& failure) const {
  TFileIdentity now;
  // A folder in its place is no file at all.
  const bool present = FileSizeOf(fileName) >= 0 && ReadFileIdentity(fileName, now);
  // Without an identity from before, the size the file was listed with is
  // all there is to go by, and only a failure is worth explaining.
  const bool listedSizeKnown = index < FContext.ListedSizes.size();
  if (!before && (failure.Empty() || !listedSizeKnown)) return false;
  const bool changed = !present || (before ? now != *before : now.Size != FContext.ListedSizes[index]);
  if (!changed) return false;
  const TText changedText = SONALYNE_TEXT("FailureReason", "changed during the search");
  if (!present) {
    failure = SONALYNE_TEXT("FailureReason", "deleted during the search");
  } else if (failure.Empty()) {
    failure = changedText;
  } else if (failure != changedText) {
    //: %1 is why decoding failed, such as "decoder error at 01:23".
    failure = TText::Message(SONALYNE_TEXT("FailureReason", "changed during the search: %1"), {failure});
  }
  return true;
}

bool TLoadThread::StoreCached(size_t index, TCachedFile cached, bool hashWanted) {
  TSearchState& state = FContext.State;
  const std::filesystem::path& fileName = state.FileList[index];
  TARObject record;
  record.FileName = &fileName;
  FillRecord(cached, FContext.DecodeSettings.AcousticFingerprint, record);
  std::string hash = hashWanted ? cached.Hash : std::string();
  std::string artist = cached.Artist;
  std::string title = cached.Title;
  std::optional<TFileDetails> details = FContext.ReadDetails ? cached.Details : std::nullopt;
  const TFileIdentity identity = cached.Identity;
  const bool hasPeaks = cached.FrameStats != nullptr;
  const int64_t peakFrames = cached.PeakFrames;
  if (hashWanted && hash.empty()) {
    // The last search had no other file of this size and left it unhashed;
    // the row gets the hash for the next time.
    hash = FileSha256(fileName, &FTerminated);
    if (FTerminated) return false;
    if (!hash.empty()) {
      try {
        // Written again whole: the fingerprints left in the row are read now.
        std::optional<TCachedFile> row(std::move(cached));
        if (row->FingerprintsInRow)
          row = FCacheReader
                    ? FCacheReader->Lookup(fileName, identity, FContext.DecodeSettings.AcousticFingerprint)
                    : std::nullopt;
        if (row) {
          row->Hash = hash;
          FContext.Cache->Store(std::move(*row));
        }
      } catch (...) {
        // The next search hashes it again.
      }
    }
  }
  if (FContext.Store)
    FContext.Store->KeepInCacheRow(static_cast<int64_t>(index), record, identity, hasPeaks, peakFrames);
  {
    const std::lock_guard lock(state.WorkLock);
    if (index < state.AudioObjects.size()) state.AudioObjects[index] = std::move(record);
    if (index < state.FileHashes.size()) state.FileHashes[index] = std::move(hash);
    if (index < state.Artists.size()) state.Artists[index] = std::move(artist);
    if (index < state.Titles.size()) state.Titles[index] = std::move(title);
    if (index < state.Details.size() && details) state.Details[index] = std::move(*details);
    if (index < FContext.Identities.size()) FContext.Identities[index] = identity;
    ++state.ProcessedCount;
    ++state.CachedCount;
    state.CachedBytes += identity.Size;
    if (index < FContext.Work.size()) state.CachedWork += FContext.Work[index];
  }
  return !FTerminated;
}

}  // namespace sonalyne
