#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "search/albums/folder_files.h"
#include "search/albums/folder_quality.h"
#include "search/cleanup/preferred_formats.h"
#include "search/results/results_xml.h"

namespace sonalyne {

// A file of the groups: its group's position in the results and its own in
// the group.
struct TAlbumFileRef {
  size_t Group = 0;
  size_t Row = 0;
  friend bool operator==(const TAlbumFileRef&, const TAlbumFileRef&) = default;
};

// One folder of an album pair.
struct TAlbumFolder {
  std::filesystem::path Folder;
  std::vector<TListedFile> Files;  // every audio file the search listed there, in name order
  int64_t Size = 0;                // their bytes (sizes not known count nothing)
  TFolderQuality Quality;          // of its files in groups

  std::filesystem::path FileName(size_t file) const { return Folder / Files[file].Name; }
};

// Two folders that hold the same music. A is the folder the quality rules
// keep, B the other one.
struct TAlbumPair {
  size_t A = 0;  // positions in TAlbumPairs::Folders
  size_t B = 0;
  int32_t SharedA = 0;  // files of A with a duplicate in B
  int32_t SharedB = 0;  // and of B with one in A
  // Tracks the two hold both: rows of the side-by-side view with a file of
  // each (a group with two files on one side gives two rows).
  int32_t SharedTracks = 0;
  std::vector<size_t> Groups;       // the groups that hold files of both, in results order
  std::vector<TAlbumFileRef> Kept;  // A's files in those groups
  // B's files in those groups that may go: not protected, and with a copy in
  // A of the same sound (not tags alone), both read in full, A's whole.
  std::vector<TAlbumFileRef> Marked;
  int64_t FreedBytes = 0;  // the size of the marked files
};

struct TAlbumPairs {
  std::vector<TAlbumFolder> Folders;  // the folders of the pairs
  std::vector<TAlbumPair> Pairs;      // the largest space to free first
  const TAlbumFolder& FolderA(const TAlbumPair& pair) const { return Folders[pair.A]; }
  const TAlbumFolder& FolderB(const TAlbumPair& pair) const { return Folders[pair.B]; }
  // Files of A without a duplicate in B, and the other way round.
  int32_t OnlyInA(const TAlbumPair& pair) const {
    return static_cast<int32_t>(FolderA(pair).Files.size()) - pair.SharedA;
  }
  int32_t OnlyInB(const TAlbumPair& pair) const {
    return static_cast<int32_t>(FolderB(pair).Files.size()) - pair.SharedB;
  }
};

struct TAlbumOptions {
  // Two folders pair when at least this share (percent) of the smaller
  // one's audio files have a duplicate in the other.
  int32_t MatchPercent = 80;
  TPreferredFormats Preferred;
  // Files never marked; none when empty.
  std::function<bool(const std::filesystem::path&)> IsProtected;
};

// A group whose files lie in more folders than this links none of them: a
// second of silence or a jingle found everywhere says nothing about albums,
// and pairing every two of its folders would cost the square of them.
constexpr size_t kMaxFoldersPerGroup = 32;
// A pair needs at least this many files of the smaller folder with a
// duplicate in the other: one file in common is a duplicate file, which the
// groups show, not an album.
constexpr int32_t kMinSharedFiles = 2;

// Relates the folders through their files' groups: for every two folders
// whose files share groups, how many of each one's files have a duplicate in
// the other; a pair when at least MatchPercent of the smaller folder's audio
// files (its listed files; the grouped ones where nothing was listed) do.
// Takes time linear in the grouped files. Each file is in one group at most.
TAlbumPairs FindAlbumPairs(const std::vector<TResultGroup>& groups, const TFolderFiles& listed,
                           const TAlbumOptions& options);

// One row of a pair's side-by-side view: positions in the folders' Files,
// -1 for an empty side.
struct TAlbumTrackRow {
  int32_t A = -1;
  int32_t B = -1;
  bool Shared = false;  // the file has a duplicate in the other folder
};

// The tracks of a pair side by side: A's files in name order, each beside
// B's file of the same group, then B's files that are left.
std::vector<TAlbumTrackRow> AlbumTrackRows(const TAlbumPairs& albums, const TAlbumPair& pair,
                                           const std::vector<TResultGroup>& groups);

// What "Mark the other folder in every album pair" does: marks every pair's
// B files (Marked) and takes the marks off the kept files that no pair
// marks. The folders are ranked by one order, so the copy in the best folder
// of a group is never marked.
struct TAlbumMarks {
  std::vector<TAlbumFileRef> Marked;
  std::vector<TAlbumFileRef> Unmarked;
};
TAlbumMarks MarksOfEveryPair(const TAlbumPairs& albums);

}  // namespace sonalyne
