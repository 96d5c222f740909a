#pragma once

#include <cstdint>
#include <vector>

#include "search/compare/loaded_fingerprint.h"

namespace sonalyne {

class TFingerprintWindow;

// The fast compare's index: which files of a window could hold the same
// recording as a given file, found the way fingerprint lookup services find
// them. Every acoustic item is cut into two 16-bit sub-words (half of the
// sub-words are kept, chosen by their value, so copies keep the same ones);
// the index lists where each sub-word occurs. A file's sub-words vote for
// (other file, alignment) pairs, and a file with enough votes at one
// alignment (give or take an item) is a candidate. Sub-words that occur all
// over the window say nothing and are passed over. A copy near the
// similarity limit keeps few whole sub-words and may get too few votes, so
// the index is not exact: a search uses it only when asked to.
//
// One per compare worker. The index follows the windows of the positions
// its worker claims, which only move forward: files are added as the window
// reaches them and forgotten once it has passed them.
class TCandidateIndex {
 public:
  // Votes at one alignment, with those of its two neighbours, that make a
  // file a candidate.
  static constexpr int32_t kMinVotes = 12;
  // Sub-words listed for more files of the window than this are passed over.
  static constexpr size_t kMaxListed = 256;

  TCandidateIndex();

  // Holds the files of positions [low, high) of the candidates' order,
  // reading their fingerprints from the window (which must hold them).
  void Cover(const TFingerprintWindow& window, int64_t low, int64_t high);

  // Marks candidate[p - low] for every position p in [low, high) other than
  // `self` whose file has enough votes from `fingerprint` at an alignment the
  // acoustic rule can accept (within a tenth of the longer fingerprint, with
  // room for the other file being a little longer).
  void Find(int64_t self, const TLoadedFingerprint& fingerprint, int64_t low, int64_t high,
            std::vector<uint8_t>& candidate);

 private:
  struct TListed {
    uint32_t Position;
    uint32_t Item;
  };
  struct TList {
    std::vector<TListed> Listed;  // in order of position
    size_t Start = 0;             // entries before it lie below the window
  };
  struct TVote {
    uint64_t Key = 0;  // position and alignment; 0: free
    uint32_t Count = 0;
  };

  void Add(int64_t position, const TLoadedFingerprint& fingerprint);
  void Clear();
  uint32_t& VoteFor(uint64_t key);
  uint32_t VotesOf(uint64_t key) const;

  std::vector<TList> FLists;  // by sub-word key
  int64_t FLow = 0;           // positions held: [FLow, FHigh)
  int64_t FHigh = 0;
  std::vector<TVote> FVotes;  // open addressing, cleared after each query
  std::vector<size_t> FUsed;  // slots of FVotes in use
};

}  // namespace sonalyne
