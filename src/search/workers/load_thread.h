#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "search/model/search_records.h"
#include "search/workers/load_stage.h"

namespace sonalyne {

// One stage-1 worker: claims file indexes, hashes, reads tags, decodes and
// stores each file's results. Starts running when made; the caller has already
// counted it in RunningLoadThreads, and it uncounts itself when it ends.
class TLoadThread {
 public:
  TLoadThread(const TLoadThreadParameters& parameters, TLoadStageContext& context);
  // Asks the worker to end and waits for it.
  ~TLoadThread();
  TLoadThread(const TLoadThread&) = delete;
  TLoadThread& operator=(const TLoadThread&) = delete;

  void Terminate() { FTerminated = true; }
  void WaitFor();

 private:
  void Execute();
  // One claimed file; false when the worker was asked to terminate.
  bool ProcessFile(int64_t index);
  // A file whose results the cache holds: the record and tables filled
  // from them, the hash made now when this search needs one the row lacks.
  bool StoreCached(size_t index, TCachedFile cached, bool hashWanted);
  // Whether the file is gone or no longer has the identity it had before it
  // was read (without one, the size it was listed with); the failure then
  // says so.
  bool ChangedWhileRead(size_t index, const std::filesystem::path& fileName, const TFileIdentity* before,
                        TText& failure) const;

  // Set once at creation, read only by the worker.
  const TLoadThreadParameters FParameters;
  TLoadStageContext& FContext;
  // The worker's own connection to the cache, used only by its thread.
  std::unique_ptr<TCacheReader> FCacheReader;
  // Set by the driver, read by the worker and the decoder.
  std::atomic<bool> FTerminated{false};
  // Last: the thread starts once everything above is ready.
  std::thread FThread;
};

}  // namespace sonalyne
