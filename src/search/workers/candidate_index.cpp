#include "search/workers/candidate_index.h"

#include <algorithm>

#include "search/workers/fingerprint_window.h"

namespace sonalyne {
namespace {

constexpr int kKeyBits = 17;  // which half, and its 16 bits
constexpr size_t kVoteSlots = size_t{1} << 20;
constexpr int kAlignmentBits = 24;
constexpr int64_t kAlignmentBias = int64_t{1} << (kAlignmentBits - 1);

// Every second sub-word, chosen by its value alone, so a copy keeps those
// its original kept.
bool Kept(uint32_t key) {
  return ((key * 0x9E3779B1u) >> 31) == 0;
}

// The two sub-words of an item, each told apart by the half it came from.
uint32_t SubWord(uint32_t item, int half) {
  return (static_cast<uint32_t>(half) << 16) | ((item >> (16 * half)) & 0xFFFFu);
}

uint64_t VoteKey(int64_t position, int64_t alignment) {
  // Never 0: position + 1.
  return (static_cast<uint64_t>(position + 1) << kAlignmentBits) |
         static_cast<uint64_t>(alignment + kAlignmentBias);
}

size_t Slot(uint64_t key) {
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - 20));
}

}  // namespace

TCandidateIndex::TCandidateIndex() : FLists(size_t{1} << kKeyBits), FVotes(kVoteSlots) {}

void TCandidateIndex::Clear() {
  for (TList& list : FLists) {
    list.Listed.clear();
    list.Start = 0;
  }
}

void TCandidateIndex::Add(int64_t position, const TLoadedFingerprint& fingerprint) {
  // Fingerprints that hardly change match nothing acoustically.
  if (!fingerprint.AcousticVaries) return;
  const auto& items = fingerprint.Acoustic;
  // Items beyond what an alignment can name are not listed.
  const size_t count = std::min(items.size(), static_cast<size_t>(kAlignmentBias - 1));
  for (size_t item = 0; item < count; ++item)
    for (int half = 0; half < 2; ++half) {
      const uint32_t key = SubWord(items[item], half);
      if (Kept(key))
        FLists[key].Listed.push_back({static_cast<uint32_t>(position), static_cast<uint32_t>(item)});
    }
}

void TCandidateIndex::Cover(const TFingerprintWindow& window, int64_t low, int64_t high) {
  // A window that starts past everything held: nothing held is of use.
  if (low >= FHigh) {
    Clear();
    FHigh = low;
  }
  FLow = std::max(FLow, low);
  for (; FHigh < high; ++FHigh)
    Add(FHigh, window.At(FHigh));
}

uint32_t& TCandidateIndex::VoteFor(uint64_t key) {
  size_t slot = Slot(key);
  while (FVotes[slot].Key != 0 && FVotes[slot].Key != key)
    slot = (slot + 1) & (kVoteSlots - 1);
  if (FVotes[slot].Key == 0) {
    FVotes[slot].Key = key;
    FUsed.push_back(slot);
  }
  return FVotes[slot].Count;
}

uint32_t TCandidateIndex::VotesOf(uint64_t key) const {
  size_t slot = Slot(key);
  while (FVotes[slot].Key != 0) {
    if (FVotes[slot].Key == key) return FVotes[slot].Count;
    slot = (slot + 1) & (kVoteSlots - 1);
  }
  return 0;
}

void TCandidateIndex::Find(int64_t self, const TLoadedFingerprint& fingerprint, int64_t low, int64_t high,
                           std::vector<uint8_t>& candidate) {
  candidate.assign(static_cast<size_t>(high - low), 0);
  if (!fingerprint.AcousticVaries) return;
  const auto& items = fingerprint.Acoustic;
  const size_t count = std::min(items.size(), static_cast<size_t>(kAlignmentBias - 1));
  // Stop voting before the table fills; what is voted by then decides.
  const size_t maxVotes = kVoteSlots / 2;
  const auto reach = static_cast<int64_t>(count / 9 + 4);
  for (size_t item = 0; item < count && FUsed.size() < maxVotes; ++item) {
    for (int half = 0; half < 2; ++half) {
      const uint32_t key = SubWord(items[item], half);
      if (!Kept(key)) continue;
      TList& list = FLists[key];
      while (list.Start < list.Listed.size() && list.Listed[list.Start].Position < FLow)
        ++list.Start;
      // Forgotten entries are dropped once they make up most of the list.
      if (list.Start > 64 && list.Start * 2 > list.Listed.size()) {
        list.Listed.erase(list.Listed.begin(), list.Listed.begin() + static_cast<std::ptrdiff_t>(list.Start));
        list.Start = 0;
      }
      if (list.Listed.size() - list.Start > kMaxListed) continue;
      for (size_t n = list.Start; n < list.Listed.size(); ++n) {
        const TListed& listed = list.Listed[n];
        const auto position = static_cast<int64_t>(listed.Position);
        const int64_t alignment = static_cast<int64_t>(listed.Item) - static_cast<int64_t>(item);
        if (position == self || position < low || position >= high || alignment < -reach || alignment > reach)
          continue;
        ++VoteFor(VoteKey(position, alignment));
      }
    }
  }
  for (const size_t slot : FUsed) {
    const uint64_t key = FVotes[slot].Key;
    const auto position = static_cast<int64_t>(key >> kAlignmentBits) - 1;
    // Alignments one item apart count together: a copy cut between items
    // splits its votes.
    const uint32_t votes = FVotes[slot].Count + VotesOf(key - 1) + VotesOf(key + 1);
    if (votes >= static_cast<uint32_t>(kMinVotes)) candidate[static_cast<size_t>(position - low)] = 1;
  }
  for (const size_t slot : FUsed)
    FVotes[slot] = TVote();
  FUsed.clear();
}

}  // namespace sonalyne
