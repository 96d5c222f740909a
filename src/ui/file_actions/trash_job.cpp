/*
 * Moves each distinct file to the trash, one per Step, keeping failures in the order tried and
 * adding each move to the summary.
 */
#include "ui/file_actions/trash_job.h"

#include <set>

#include "ui/file_actions/trash.h"

namespace sonalyne {

TTrashJob::TTrashJob(const std::vector<std::filesystem::path>& fileNames) {
  std::set<std::filesystem::path> seen;
  for (const auto& fileName : fileNames)
    if (seen.insert(fileName).second) FFileNames.push_back(fileName);
}

void TTrashJob::Step() {
  if (Finished()) return;
  // FNext is advanced first, so a failed or missing file still counts as done.
  const std::filesystem::path& fileName = FFileNames[FNext++];
  TTrashOutcome outcome = MoveFileToTrash(fileName);
  if (outcome.Kind == TTrashOutcome::TKind::Failed) {
    FFailures.push_back({fileName, std::move(outcome.Reason)});
    return;
  }
  if (outcome.Kind != TTrashOutcome::TKind::Moved) return;
  ++FSummary.Moved;
  FSummary.Copied += outcome.Copied;
  // Bytes count as freed only when the moved name was the file's last; any other name keeps the
  // data.
  if (outcome.Links > 1)
    ++FSummary.OtherNames;
  else
    FSummary.FreedBytes += outcome.Bytes;
}

void TTrashJob::RunToEnd() {
  while (!Finished())
    Step();
}

}  // namespace sonalyne
