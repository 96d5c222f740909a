#pragma once

#include <QString>
#include <filesystem>

namespace sonalyne {

struct TTrashOutcome {
  enum class TKind {
    Moved,    // the file is in the trash
    Missing,  // there was no file to move
    Failed,   // the file stays where it is; Reason says why
  };
  TKind Kind = TKind::Failed;
  QString Reason;
};

// Moves one file to the desktop's trash (the freedesktop.org Trash, with the
// trash folders of other volumes), never deleting it for good. A file whose
// name Qt cannot carry unchanged, or with no usable home trash, is left
// where it is.
TTrashOutcome MoveFileToTrash(const std::filesystem::path& fileName);

}  // namespace sonalyne
