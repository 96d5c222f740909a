#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/fs/mount_table.h"

namespace sonalyne {

enum class TMediaTypes { mtDRIVE_REMOVABLE, mtDRIVE_FIXED, mtDRIVE_REMOTE, mtDRIVE_CDROM, mtDRIVE_RAMDISK };

// A set of TMediaTypes.
class TMediaTypesSet {
 public:
  TMediaTypesSet() = default;
  TMediaTypesSet(std::initializer_list<TMediaTypes> types) {
    for (TMediaTypes t : types)
      Include(t);
  }
  void Include(TMediaTypes type) { FBits |= Bit(type); }
  bool Contains(TMediaTypes type) const { return (FBits & Bit(type)) != 0; }
  // Whether mounts of this kind are walked; pseudo file systems never are.
  bool Selects(TDriveKind kind) const;

 private:
  static unsigned Bit(TMediaTypes type) { return 1u << static_cast<unsigned>(type); }
  unsigned FBits = 0;
};

class TFilesProcess;

// Callbacks receive the cancel flag as Abort and set it to stop the walk.
using TFileProcessCallback = std::function<void(TFilesProcess& sender, const std::filesystem::path& fileName,
                                                int64_t progress, bool& abort)>;
using TFileCountProgressCallback = std::function<void(TFilesProcess& sender, int64_t progress, bool& abort)>;
using TFileAcceptCallback = std::function<void(TFilesProcess& sender, const std::filesystem::path& fileName,
                                               bool& abort, bool& accept)>;
using TNotifyEvent = std::function<void(TFilesProcess& sender)>;
using TMountTableProvider = std::function<std::vector<TMountEntry>()>;

// Walks one folder tree, or the mounted drives of chosen kinds, and reports
// every regular file whose name fits a wildcard pattern.
//
// Within a folder, subfolders come first (each walked completely), then the
// folder's own files; entries are taken in byte order of their names so
// results are the same from run to run. Folders whose names start with "."
// are not entered; such files are listed. Symbolic links are never followed
// and only regular files are reported (a FIFO named like audio would block a
// reader). Each folder is entered once (by device and inode), the walk keeps
// its own stack instead of recursing, and a folder that cannot be read
// contributes nothing. A drive walk never descends into another mount point:
// that mount is walked as its own root when its kind is selected. No walk
// enters a pseudo file system such as /proc.
class TFilesProcess {
 public:
  TFilesProcess();

  // Reports files to FileProcessCallback; true when the walk ended without an
  // escaped error. OnProcessingFinished runs at the end in every case.
  bool Execute();
  // Walks the same way without FileProcessCallback; the number of accepted files.
  int64_t Count();

  int32_t RecurseProcess(const std::filesystem::path& dirPath, const std::string& criteria, bool recurse);
  int64_t CountFiles(const std::filesystem::path& dirPath, const std::string& criteria, bool recurse);

  // Empty: the drive roots of the kinds in MediaTypes.
  std::filesystem::path Path;
  std::string Criteria = "*.*";
  bool Recurse = true;
  TMediaTypesSet MediaTypes{TMediaTypes::mtDRIVE_FIXED};
  TFileProcessCallback FileProcessCallback;
  TFileCountProgressCallback FileCountProgressCallback;
  TNotifyEvent OnProcessingFinished;
  TFileAcceptCallback OnFileAcceptCallback;
  // Where the mounts come from; the system's mount table unless a test says otherwise.
  TMountTableProvider MountTable;

  int64_t FileCount() const { return fFileCount; }
  // Whether the last walk was stopped by a callback.
  bool Cancelled() const { return fCancel; }

 private:
  enum class TMode { Process, CountOnly };

  // Resets the run's state and reads the mount table.
  void BeginRun();
  std::vector<std::filesystem::path> Roots() const;
  int64_t Walk(const std::filesystem::path& root, const std::string& criteria, bool recurse, TMode mode);
  // Asks the accept callback and counts; false when the file is not accepted.
  bool AcceptFile(const std::filesystem::path& fileName);

  int64_t fProgress = 0;
  int64_t fFileCount = 0;
  bool fCancel = false;
  std::vector<TMountEntry> fMounts;
};

// Whether a file name fits a wildcard pattern ("*" any run, "?" one
// character), letters compared without regard to ASCII case. "*.*" fits every
// name, also one without a dot.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace sonalyne
