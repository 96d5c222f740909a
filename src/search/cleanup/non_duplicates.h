#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "search/model/search_records.h"
#include "search/text/text.h"

namespace sonalyne {

// Who a file is, in a way that survives a rename inside one file system: its
// device, inode, size and modification time. The path stands in when the
// file could not be looked at.
struct TRememberedFile {
  std::filesystem::path FileName;
  bool Known = false;  // the four numbers below were read
  uint64_t Device = 0;
  uint64_t Inode = 0;
  int64_t Size = 0;
  int64_t ModifiedNs = 0;

  // Same file: by the numbers when both have them, else by the path.
  bool SameFile(const TRememberedFile& other) const;
};

// The identity of the file at a path now (symbolic links followed).
TRememberedFile IdentityOf(const std::filesystem::path& fileName);

// Pairs of files the user said are no duplicates of each other. Kept in a
// file of its own in the settings folder; every search leaves these pairs out
// before it forms groups.
class TNonDuplicates {
 public:
  // The store holds at most this many pairs; adding more forgets the oldest.
  static constexpr size_t kMaxPairs = 100000;
  // A store file larger than this is no file we wrote: it is not read.
  static constexpr int64_t kMaxFileBytes = int64_t{32} << 20;

  explicit TNonDuplicates(size_t maxPairs = kMaxPairs) : FMaxPairs(maxPairs) {}

  void Add(const TRememberedFile& a, const TRememberedFile& b);
  bool Contains(const TRememberedFile& a, const TRememberedFile& b) const;
  size_t Count() const { return FPairs.size(); }
  void Clear();

  // The store's text, and the store from it; false (and an empty store) for
  // a text that is not one.
  std::string ToText() const;
  bool FromText(const std::string& text);

 private:
  void Index(size_t pair);
  void Reindex();
  // Positions (pair x 2 + side) of stored files that may be `file`.
  std::vector<size_t> Candidates(const TRememberedFile& file) const;

  size_t FMaxPairs;
  std::vector<std::pair<TRememberedFile, TRememberedFile>> FPairs;  // oldest first
  std::unordered_multimap<std::string, size_t> FByNumbers;
  std::unordered_multimap<std::string, size_t> FByPath;
};

// Where the store is kept: beside the settings file.
std::filesystem::path NonDuplicatesFileName(bool create = true);

// Reads the store. A missing file is an empty store and no problem; a file
// that cannot be read, is too large or is damaged gives an empty store and a
// notice that says so (the caller shows it; nothing is thrown).
TNonDuplicates LoadNonDuplicates(const std::filesystem::path& fileName, TText& notice);

// Writes the store through a temporary file and a rename. False and a
// message naming the file and the reason on failure.
bool SaveNonDuplicates(const TNonDuplicates& store, const std::filesystem::path& fileName,
                       std::string& error);

// Takes the pairs the store holds out of a search's matches (their names are
// emptied, which grouping passes over); each file is looked at once. Returns
// how many pairs were left out.
size_t LeaveOutNonDuplicates(TMatchesList& matches, const TNonDuplicates& store);

}  // namespace sonalyne
