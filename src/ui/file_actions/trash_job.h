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

 private:
  std::vector<std::filesystem::path> FFileNames;
  size_t FNext = 0;
  std::vector<TTrashFailure> FFailures;
};

}  // namespace sonalyne
