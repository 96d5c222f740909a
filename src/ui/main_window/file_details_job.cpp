#include "ui/main_window/file_details_job.h"

#include <algorithm>

namespace sonalyne {
namespace {

// Files read between two progress reports; the engine reads each batch in
// parallel.
constexpr size_t kBatchFiles = 64;

}  // namespace

std::vector<TFileDetails> TFileDetailsJob::ReadWithEngine(const std::vector<std::filesystem::path>& fileNames,
                                                          const std::atomic<bool>* cancel) {
  return ReadFileDetails(fileNames, 0, cancel);
}

TFileDetailsJob::TFileDetailsJob(std::vector<std::filesystem::path> fileNames, TReader reader)
    : FFileNames(std::move(fileNames)), FReader(std::move(reader)), FThread([this] { Run(); }) {}

TFileDetailsJob::~TFileDetailsJob() {
  Cancel();
}

void TFileDetailsJob::Run() noexcept {
  try {
    FDetails.reserve(FFileNames.size());
    for (size_t first = 0; first < FFileNames.size(); first += kBatchFiles) {
      const size_t end = std::min(FFileNames.size(), first + kBatchFiles);
      const std::vector<std::filesystem::path> batch(FFileNames.begin() + static_cast<ptrdiff_t>(first),
                                                     FFileNames.begin() + static_cast<ptrdiff_t>(end));
      std::vector<TFileDetails> read = FReader(batch, &FCancel);
      // One entry per file keeps every later file at its own index.
      read.resize(batch.size());
      for (TFileDetails& details : read)
        FDetails.push_back(std::move(details));
      FFilesRead = end;
      if (FCancel.load()) break;
    }
  } catch (...) {
    // Out of memory: the files not read keep only their names.
  }
  FDone = true;
}

std::vector<TFileDetails> TFileDetailsJob::Take() {
  if (FThread.joinable()) FThread.join();
  std::vector<TFileDetails> details = std::move(FDetails);
  details.resize(FFileNames.size());
  for (size_t i = 0; i < details.size(); ++i)
    if (details[i].FileName.empty()) details[i].FileName = FFileNames[i];
  return details;
}

void TFileDetailsJob::Cancel() {
  FCancel = true;
  if (FThread.joinable()) FThread.join();
}

}  // namespace sonalyne
