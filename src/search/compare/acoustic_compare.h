#pragma once

#include <cstdint>
#include <span>

namespace sonalyne {

// The outcome of comparing two acoustic fingerprints. The figures describe
// the best alignment and are set only when Match is true.
struct TAcousticMatch {
  bool Match = false;
  int64_t BitErrors = 0;  // bits that differ there
  int64_t Overlap = 0;    // items compared there
  // Where the shorter fingerprint's first item lies in the longer one (below
  // 0: before its start); the first of two fingerprints when they are as long.
  int64_t Offset = 0;
  int32_t Similarity = 0;  // 100 x (1 - bit error rate), rounded
};

// An alignment is tried only when its overlap covers at least this share of
// the longer fingerprint, so a part never matches the whole it was cut from.
constexpr int64_t kAcousticMinimumCoverPercent = 90;

// Whether two acoustic fingerprints describe the same recording. Of the
// alignments whose overlap covers at least 90 % of the longer fingerprint,
// the best is the one with the smallest share of differing bits (the first
// tried of equal ones, from offset 0 outwards); the fingerprints match when
// that share is at most 100 - minimumSimilarity percent. An alignment is
// given up as soon as its differing bits show that it can neither match nor
// beat the best so far. Whether they match and the similarity do not depend
// on the order of a and b.
TAcousticMatch CompareAcousticFingerprints(std::span<const uint32_t> a, std::span<const uint32_t> b,
                                           int32_t minimumSimilarity);

// 100 x (1 - bitErrors / (32 x overlap)), rounded half up; 0 without overlap.
int32_t AcousticSimilarity(int64_t bitErrors, int64_t overlap);

// Whether a fingerprint can tell recordings apart: at least a quarter of its
// items differ from the item before. Silence and a steady tone give the same
// item over and over, and any two such files look alike (two steady tones of
// different pitch agree in about 80 to 90 % of their bits).
bool AcousticFingerprintVaries(std::span<const uint32_t> items);

}  // namespace sonalyne
