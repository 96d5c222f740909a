#pragma once

#include <cstdint>

namespace sonalyne {

// The rules by which two files match, in the order a reason is shown when
// several hold for the same pair.
enum class TMatchRule : uint8_t {
  None,         // no rule holds
  SameContent,  // equal content hashes
  Fingerprint,  // the peak fingerprints agree
  Acoustic,     // the acoustic fingerprints agree at their best alignment
  SameTags,     // equal artist and title
};

// Why two files match: the first rule that holds, and for the two
// fingerprint rules how similar the fingerprints are.
struct TMatchReason {
  TMatchRule Rule = TMatchRule::None;
  int32_t Similarity = -1;  // whole percent for the fingerprint rules, else -1

  bool Matched() const { return Rule != TMatchRule::None; }
  // Shown before `other`: an earlier rule, or the same rule with a higher
  // similarity; a match before no match.
  bool Precedes(const TMatchReason& other) const {
    if (Rule != other.Rule) return other.Rule == TMatchRule::None || (Matched() && Rule < other.Rule);
    return Similarity > other.Similarity;
  }
  bool operator==(const TMatchReason&) const = default;
};

}  // namespace sonalyne
