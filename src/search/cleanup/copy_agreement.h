#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace sonalyne {

// How a stretch of one copy relates to the other copy at their best alignment.
enum class TAgreementState : uint8_t {
  Agree,   // sounds the same
  Differ,  // sounds different (an edited part, another take)
  Missing  // the other copy has nothing here (a cut, a longer ending)
};

// One stretch of the copy, in seconds from its start.
struct TAgreementSpan {
  double Start = 0;
  double End = 0;
  TAgreementState State = TAgreementState::Agree;
};

// Where two copies agree, drawn over the first one's playtime.
struct TCopyAgreement {
  bool Aligned = false;  // false: no alignment was found (or a fingerprint is missing)
  // The same sound comes this many seconds later in the other copy (negative:
  // earlier).
  double OffsetSeconds = 0;
  double Duration = 0;       // seconds the copy's fingerprint covers
  int32_t AgreePercent = 0;  // share of the copy's playtime that agrees
  // Share of the other copy's playtime that the agreeing part covers: a cut
  // copy agrees over all of its own playtime but covers little of the other.
  int32_t OtherAgreePercent = 0;
  std::vector<TAgreementSpan> Spans;  // in order, covering 0 .. Duration without gaps
};

// Compares the acoustic fingerprint of a copy with that of the file it is
// measured against: finds the alignment, among those that overlap at least a
// quarter of the shorter one, with the fewest differing bits when each item of
// the copy left uncovered counts as half its bits differing, then
// rates every item of the copy by the differing bits around it (about a
// second) there. `itemSeconds` is the time between two items.
TCopyAgreement CompareCopies(std::span<const uint32_t> copy, std::span<const uint32_t> other,
                             double itemSeconds);

}  // namespace sonalyne
