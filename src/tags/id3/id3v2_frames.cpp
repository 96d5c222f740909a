/*
 * Looks up frames in a list by identifier or index; the scan runs in list order, so the first of
 * several frames with equal identifiers wins.
 */
#include "tags/id3/id3v2_frames.h"

#include <cstring>

namespace sonalyne {

int32_t TID3v2Frames::FrameExists(const TFrameID& frameID) const {
  for (size_t i = 0; i < Frames.size(); ++i)
    if (Frames[i]->ID == frameID) return static_cast<int32_t>(i);
  return -1;
}

int32_t TID3v2Frames::FrameExists(std::string_view frameID) const {
  return FrameExists(FrameIDFromString(frameID));
}

bool TID3v2Frames::IsSameFrameID(const TFrameID& frameID, std::string_view text) {
  return frameID == FrameIDFromString(text);
}

const TID3v2Frame* TID3v2Frames::FrameAt(int32_t frameIndex) const {
  // Both ends are checked, so the -1 from FrameExists gives null.
  if (frameIndex < 0 || frameIndex >= GetFrameCount()) return nullptr;
  return Frames[static_cast<size_t>(frameIndex)].get();
}

}  // namespace sonalyne
