#include "search/workers/fingerprint_window.h"

#include <algorithm>
#include <chrono>

#include "search/workers/pair_candidates.h"

namespace sonalyne {
namespace {

const TLoadedFingerprint kNone{};
constexpr auto kStopTick = std::chrono::milliseconds(50);

}  // namespace

TFingerprintWindow::TFingerprintWindow(const TPairCandidates& candidates, const TFingerprintStore& store,
                                       std::vector<uint8_t> needed)
    : FCandidates(candidates),
      FStore(store),
      FNeeded(std::move(needed)),
      FCount(candidates.Positions()),
      FSlots(static_cast<size_t>(FCount)),
      FReady(static_cast<size_t>(FCount), 0),
      FFinished(static_cast<size_t>(FCount), 0) {}

int64_t TFingerprintWindow::Claim(TFingerprintStore::TReader& reader, const std::atomic<bool>& terminate) {
  std::unique_lock lock(FLock);
  for (;;) {
    if (terminate || FNextCompare >= FCount) return -1;
    const int64_t position = FNextCompare;
    const int64_t needs = FCandidates.WindowOf(position).High;
    if (FReadyUpTo >= needs && position < FFinishedUpTo + kMaxLead) {
      ++FNextCompare;
      return position;
    }
    if (FNextLoad < needs) {
      const int64_t load = FNextLoad++;
      std::shared_ptr<const TLoadedFingerprint> fingerprint;
      if (FNeeded[static_cast<size_t>(load)] != 0) {
        lock.unlock();
        try {
          fingerprint = FStore.Load(FCandidates.FileAt(load), reader);
        } catch (...) {
          // Out of memory: the file is compared as one without fingerprints,
          // and the positions waiting for it go on.
          fingerprint = std::make_shared<const TLoadedFingerprint>();
        }
        lock.lock();
        ++FLoadedFiles;
        FBytes += fingerprint->Size();
        FPeakBytes = std::max(FPeakBytes, FBytes);
      }
      FSlots[static_cast<size_t>(load)] = std::move(fingerprint);
      FReady[static_cast<size_t>(load)] = 1;
      while (FReadyUpTo < FCount && FReady[static_cast<size_t>(FReadyUpTo)] != 0)
        ++FReadyUpTo;
      FChanged.notify_all();
      continue;
    }
    // Others are reading what this position needs, or it runs too far ahead.
    // A stop is seen within a tick even when no one wakes this thread.
    FChanged.wait_for(lock, kStopTick);
  }
}

const TLoadedFingerprint& TFingerprintWindow::At(int64_t position) const {
  const auto& slot = FSlots[static_cast<size_t>(position)];
  return slot ? *slot : kNone;
}

void TFingerprintWindow::Finish(int64_t position) {
  const std::lock_guard lock(FLock);
  FFinished[static_cast<size_t>(position)] = 1;
  while (FFinishedUpTo < FCount && FFinished[static_cast<size_t>(FFinishedUpTo)] != 0)
    ++FFinishedUpTo;
  // Windows only move forward: a slot below the window of the oldest
  // unfinished position is in no later window either.
  Release(FFinishedUpTo < FCount ? FCandidates.WindowOf(FFinishedUpTo).Low : FCount);
  FChanged.notify_all();
}

void TFingerprintWindow::Release(int64_t upTo) {
  upTo = std::min(upTo, FReadyUpTo);
  for (; FReleasedUpTo < upTo; ++FReleasedUpTo) {
    auto& slot = FSlots[static_cast<size_t>(FReleasedUpTo)];
    if (slot) FBytes -= slot->Size();
    slot.reset();
  }
}

}  // namespace sonalyne
