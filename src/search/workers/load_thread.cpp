#include "search/workers/load_thread.h"

#include <chrono>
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
    ~TRunningGuard() { --Running; }
  } running{FContext.State.RunningLoadThreads};
  LowerCurrentThreadPriority();

  using TClock = std::chrono::steady_clock;
  auto lastReport = TClock::now();
  const auto fileCount = static_cast<int64_t>(FContext.State.FileList.size());
  while (!FTerminated) {
    const int64_t index = ++FContext.State.LoadNextIndex;
    if (index >= fileCount) break;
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
}

bool TLoadThread::ProcessFile(int64_t index) {
  TSearchState& state = FContext.State;
  const std::filesystem::path& fileName = state.FileList[static_cast<size_t>(index)];
  const TDebugEntryGuard debugEntry(FParameters, fileName);

  const auto i = static_cast<size_t>(index);
  const bool hashWanted =
      FContext.HashWanted.empty() || (i < FContext.HashWanted.size() && FContext.HashWanted[i]);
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
  std::string failure = DecodeFailureReason(code, record, FContext.DecodeSettings);
  if (!failure.empty() && i < FContext.ListedSizes.size()) {
    const int64_t sizeNow = FileSizeOf(fileName);
    if (sizeNow < 0) {
      failure = "deleted during the search";
    } else if (sizeNow != FContext.ListedSizes[i] && failure != "changed during the search") {
      failure = "changed during the search: " + failure;
    }
  }

  {
    const std::lock_guard lock(state.WorkLock);
    if (i < state.AudioObjects.size()) state.AudioObjects[i] = std::move(record);
    if (i < state.FileHashes.size()) state.FileHashes[i] = std::move(hash);
    if (i < state.Artists.size()) state.Artists[i] = std::move(metaDatas.Artist);
    if (i < state.Titles.size()) state.Titles[i] = std::move(metaDatas.Title);
    if (i < FContext.FailureReasons.size()) FContext.FailureReasons[i] = std::move(failure);
    ++state.ProcessedCount;
    state.BytesDone += FileSizeOf(fileName);
  }
  return !FTerminated;
}

}  // namespace sonalyne
