#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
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

// What walks passed over, and why.
struct TWalkSkips {
  int64_t UnreadableFolders = 0;   // could not be opened or listed
  int64_t UnenterableFolders = 0;  // listed, but what is in them could not be looked at
  int64_t UnreadableFiles = 0;     // accepted files without permission to read them
  // Files and folders reached before by another path: hard links, a folder
  // mounted at two places or named by two roots, a link to what was walked.
  int64_t RepeatedPaths = 0;
  // Links to folders or to accepted files that were not followed.
  int64_t SymbolicLinks = 0;

  // Something was skipped because it could not be read.
  bool AnyError() const { return UnreadableFolders + UnenterableFolders + UnreadableFiles > 0; }
  TWalkSkips& operator+=(const TWalkSkips& other);
  bool operator==(const TWalkSkips&) const = default;
};

// Every file and folder reached by the walks of one search, by device and
// inode: the path that reaches one first stands for it.
class TWalkIdentities {
 public:
  // False when the identity was there already.
  bool Insert(dev_t device, ino_t inode) { return FSeen.insert({device, inode}).second; }
  void Clear() { FSeen.clear(); }

 private:
  std::set<std::pair<dev_t, ino_t>> FSeen;
};

// A path a walk passed over because another path reached the same file first.
struct TRepeatedPath {
  std::filesystem::path FileName;
  dev_t Device = 0;
  ino_t Inode = 0;
};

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
// are not entered; such files are listed. Only regular files are reported (a
// FIFO named like audio would block a reader).
//
// One file is one file however many paths reach it: every folder and every
// accepted file is remembered by device and inode, and a later path to it
// (a hard link, a folder mounted twice, a second root naming a folder already
// walked, a followed link) is passed over and counted in Skips. Symbolic links
// are followed only with FollowSymbolicLinks; otherwise links to folders and
// to accepted files are counted. What cannot be read is counted too: a folder
// that cannot be opened or listed, one that can be listed but not entered, an
// accepted file without read permission.
//
// The walk keeps its own stack instead of recursing and opens each folder
// relative to its parent, so trees deeper than the system's path limit are
// walked too; it keeps a bounded number of folders open. A drive walk never
// descends into another mount point: that mount is walked as its own root
// when its kind is selected. No walk enters a pseudo file system such as /proc.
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
  // An accepted file skipped for lack of permission to read it (counted in
  // Skips().UnreadableFiles), so a caller can name it.
  std::function<void(const std::filesystem::path& fileName)> OnUnreadableFile;
  // An accepted file passed over because another path reached it first (a
  // hard link, a repeated mount), with the identity they share, so a caller
  // can name a file's other names.
  std::function<void(const std::filesystem::path& fileName, dev_t device, ino_t inode)> OnRepeatedFile;
  // Where the mounts come from; the system's mount table unless a test says otherwise.
  TMountTableProvider MountTable;
  bool FollowSymbolicLinks = false;
  // When set, the identities are shared with other walks of the same search
  // (one per root), so a file reached by two roots is reported once; when not
  // set, every Execute or Count starts afresh.
  TWalkIdentities* SharedIdentities = nullptr;

  int64_t FileCount() const { return fFileCount; }
  // Whether the last walk was stopped by a callback.
  bool Cancelled() const { return fCancel; }
  // What the last Execute or Count passed over.
  const TWalkSkips& Skips() const { return fSkips; }

 private:
  enum class TMode { Process, CountOnly };
  struct TFrame;

  // Resets the run's state and reads the mount table.
  void BeginRun();
  std::vector<std::filesystem::path> Roots() const;
  int64_t Walk(const std::filesystem::path& root, const std::string& criteria, bool recurse, TMode mode);
  // Asks the accept callback and counts; false when the file is not accepted.
  bool AcceptFile(const std::filesystem::path& fileName);
  TWalkIdentities& Identities() { return SharedIdentities ? *SharedIdentities : fIdentities; }
  void ListFolder(TFrame& frame, const std::string& criteria, bool recurse);
  void ReportFiles(TFrame& frame, TMode mode);
  // Gives the frame below the top its descriptor back when it was closed to
  // bound the open ones; false when the folder cannot be opened again.
  bool ReopenParent(std::vector<TFrame>& stack);

  int64_t fProgress = 0;
  int64_t fFileCount = 0;
  bool fCancel = false;
  std::vector<TMountEntry> fMounts;
  TWalkSkips fSkips;
  TWalkIdentities fIdentities;
};

// Whether a file name fits a wildcard pattern ("*" any run, "?" one
// character), letters compared without regard to ASCII case. "*.*" fits every
// name, also one without a dot.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace sonalyne
