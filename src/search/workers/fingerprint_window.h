#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "search/compare/loaded_fingerprint.h"
#include "search/workers/fingerprint_store.h"

namespace sonalyne {

class TPairCandidates;

// The fingerprints the compare workers need now, and no others. Workers take
// the files in playtime order; a file is compared only with the files whose
// playtimes lie within the limit of its own, so the files they need form a
// window that slides along that order. A file's fingerprints are read from
// the store (by the worker that first needs them) when the window reaches it
// and dropped once every file whose window holds it is done, so memory
// follows the window, not the library. Without the playtime limit the window
// is every file. Files marked as not needed are never read.
class TFingerprintWindow {
 public:
  // `needed` by position in the candidates' order.
  TFingerprintWindow(const TPairCandidates& candidates, const TFingerprintStore& store,
                     std::vector<uint8_t> needed);

  // The next position to compare, once everything it needs is held (this
  // thread reads what no other is reading yet); -1 when every position is
  // taken or terminate is set.
  int64_t Claim(TFingerprintStore::TReader& reader, const std::atomic<bool>& terminate);
  // A file's fingerprints, for a position within the window of one this
  // thread has claimed and not yet finished.
  const TLoadedFingerprint& At(int64_t position) const;
  // The position is compared; what no later position needs is let go.
  void Finish(int64_t position);
  // The most bytes of fingerprints held at once, and how many files were read.
  int64_t PeakBytes() const { return FPeakBytes; }
  int64_t LoadedFiles() const { return FLoadedFiles; }

 private:
  // How far a worker may run ahead of the oldest position not yet finished,
  // so one slow position cannot make the window grow without bound.
  static constexpr int64_t kMaxLead = 64;

  void Release(int64_t upTo);

  const TPairCandidates& FCandidates;
  const TFingerprintStore& FStore;
  const std::vector<uint8_t> FNeeded;
  const int64_t FCount;

  // Written under FLock; a slot is set before its position is marked ready
  // and cleared only after every position whose window holds it is done.
  std::vector<std::shared_ptr<const TLoadedFingerprint>> FSlots;
  mutable std::mutex FLock;
  std::condition_variable FChanged;
  std::vector<uint8_t> FReady;     // by position
  std::vector<uint8_t> FFinished;  // by position
  int64_t FNextLoad = 0;           // the next position to read
  int64_t FReadyUpTo = 0;          // every position below is held
  int64_t FNextCompare = 0;        // the next position to hand out
  int64_t FFinishedUpTo = 0;       // every position below is done
  int64_t FReleasedUpTo = 0;       // every slot below is let go
  int64_t FBytes = 0;
  int64_t FPeakBytes = 0;
  int64_t FLoadedFiles = 0;
};

}  // namespace sonalyne
