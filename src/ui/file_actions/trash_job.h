#pragma once

#include <QString>
#include <cstddef>
#include <filesystem>
#include <vector>

namespace sonalyne {

struct TTrashFailure {
  std::filesystem::path FileName;
  QString Reason;
};

// What the files moved so far free.
struct TTrashSummary {
  int64_t Moved = 0;
  // Bytes of the files whose last name went: free once the trash is emptied
  // (or at once, for files copied to a trash on another device).
  int64_t FreedBytes = 0;
  int64_t Copied = 0;      // files copied to a trash on another device
  int64_t OtherNames = 0;  // files whose data stays under another name
};

// Moves a list of files to the trash one at a time, so that a progress
// dialog can show each step and stop between two of them.
class TTrashJob {
 public:
  // The same file named twice is moved once.
  explicit TTrashJob(const std::vector<std::filesystem::path>& fileNames);

  size_t Count() const { return FFileNames.size(); }
  // Files handled so far.
  size_t Done() const { return FNext; }
  bool Finished() const { return FNext >= FFileNames.size(); }
  // The file the next step moves; only before Finished.
  const std::filesystem::path& Next() const { return FFileNames[FNext]; }

  void Step();
  void RunToEnd();

  // The files that stay, with the reason, in the order they were tried.
  const std::vector<TTrashFailure>& Failures() const { return FFailures; }
  const TTrashSummary& Summary() const { return FSummary; }

 private:
  std::vector<std::filesystem::path> FFileNames;
  size_t FNext = 0;
  std::vector<TTrashFailure> FFailures;
  TTrashSummary FSummary;
};

}  // namespace sonalyne
