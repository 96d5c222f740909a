#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sonalyne {

// A cheap lower bound for the byte scan when peaks agree only in the same
// bin: frames with equal bins have equal low bits, so every frame whose low
// bits differ disagrees. Kept as one bit stream per low bit (frame j is bit j
// of each), 512 frames fit one AVX-512 vector instead of 64, and the offsets
// of two different recordings are rejected at a fraction of the byte scan's
// cost; an offset the bound does not reject is scanned in full.
//
// The fewer the planes, the less each frame costs, but the fewer frames of
// different music differ in them: in real music (peaks crowd into the lowest
// bins) about 45 % of frames differ in the lowest bit and 68 % in the lowest
// three. So one plane rejects sooner while the tolerance is well below 45 %,
// and three are kept for tolerances above.
class TBinPlanes {
 public:
  static constexpr int kMaxPlanes = 3;

  // The lowest `planes` (1 to kMaxPlanes) bit planes of `count` bins. With
  // `shifted`, also the streams moved by one to seven frames, so a count may
  // start at any frame (the sequence slid along); without, only at frame 0.
  void Make(const uint8_t* bins, int64_t count, bool shifted, int planes);

  int64_t Frames() const { return FFrames; }
  int Planes() const { return FPlanes; }
  // Plane p's stream from frame `frame` on, a byte for every eight frames;
  // frame must be 0 without the shifted streams. Readable for 64 bytes past
  // the last frame.
  const uint8_t* At(int plane, int64_t frame) const {
    return FBytes.data() + static_cast<size_t>(((frame % 8) * FPlanes + plane) * FStride + frame / 8);
  }

 private:
  int64_t FFrames = 0;
  int FPlanes = 0;
  int64_t FStride = 0;  // bytes of one stream
  std::vector<uint8_t> FBytes;
};

// The frames j of [0, count) whose low bits differ between `a` from frame 0
// and `b` from frame `offset`, counted in whole vector blocks only (the frames
// after the last whole block are left out, which keeps the bound) and until
// the total first exceeds `limit`. offset + count must not pass b's frames;
// both must have the same number of planes. The widest vectors the processor
// and SimdLevelLimit allow.
int64_t CountPlaneDifferences(const TBinPlanes& a, const TBinPlanes& b, int64_t offset, int64_t count,
                              int64_t limit);

}  // namespace sonalyne
