#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "search/results/file_details.h"

namespace sonalyne {

// Reads the details of the files of a finished search on worker threads, so
// the window fills its list without reading a file on the user-interface
// thread. The window polls Done from its timer; Cancel (or destroying the job)
// asks the workers to end and waits for them.
class TFileDetailsJob {
 public:
  // Reads one batch of files; ends early when the flag is set.
  using TReader = std::function<std::vector<TFileDetails>(const std::vector<std::filesystem::path>&,
                                                          const std::atomic<bool>* cancel)>;
  // The engine's reader, on all processors.
  static std::vector<TFileDetails> ReadWithEngine(const std::vector<std::filesystem::path>& fileNames,
                                                  const std::atomic<bool>* cancel);

  explicit TFileDetailsJob(std::vector<std::filesystem::path> fileNames, TReader reader = ReadWithEngine);
  ~TFileDetailsJob();
  TFileDetailsJob(const TFileDetailsJob&) = delete;
  TFileDetailsJob& operator=(const TFileDetailsJob&) = delete;

  bool Done() const { return FDone.load(); }
  size_t FileCount() const { return FFileNames.size(); }
  // Files read so far.
  size_t FilesRead() const { return FFilesRead.load(); }
  // The details in the order of the file names; waits for the workers. After
  // a cancel, files not read keep only their names.
  std::vector<TFileDetails> Take();
  void Cancel();

 private:
  void Run() noexcept;

  const std::vector<std::filesystem::path> FFileNames;
  const TReader FReader;
  // Written by the job's thread, read by the window after Done or a join.
  std::vector<TFileDetails> FDetails;
  std::atomic<bool> FCancel{false};
  std::atomic<bool> FDone{false};
  std::atomic<size_t> FFilesRead{0};
  std::thread FThread;  // last: starts when everything above is made
};

}  // namespace sonalyne
