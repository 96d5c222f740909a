#pragma once

#include <QString>
#include <cstdint>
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
  // Of a moved file: its size, how many names it had before (its data stays
  // while another is left), and whether the trash is on another device, so
  // the file was copied there and its space is free at once.
  int64_t Bytes = 0;
  uint64_t Links = 1;
  bool Copied = false;
};

// Moves one file to the desktop's trash (the freedesktop.org Trash, with the
// trash folders of other volumes), never deleting it for good. A file whose
// name Qt cannot carry unchanged, or with no usable home trash, is left
// where it is.
TTrashOutcome MoveFileToTrash(const std::filesystem::path& fileName);

}  // namespace sonalyne
