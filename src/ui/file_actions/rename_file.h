#pragma once

#include <QString>
#include <filesystem>

namespace sonalyne {

// Why `name` cannot be the new name of a file in its folder; empty when it can.
QString NewNameProblem(const QString& name);

struct TRenameOutcome {
  enum class TKind { Renamed, Exists, Failed };
  TKind Kind = TKind::Failed;
  QString Reason;  // for Failed
};

// Renames `from` to `to` without ever replacing a file that is already at
// `to`, even one that appears while renaming.
TRenameOutcome RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace sonalyne
