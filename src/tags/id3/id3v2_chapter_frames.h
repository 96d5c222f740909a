#pragma once

#include <string>
#include <vector>

#include "tags/id3/id3v2_frames.h"

namespace sonalyne {

// Chapter frames nested deeper than this are kept as plain frames, so a
// hostile tag cannot make the reader recurse once per ten bytes.
inline constexpr int32_t kMaxChapterDepth = 3;

// A frame whose body ends with embedded frames.
class TID3v2FrameWithSubFrames : public TID3v2Frame {
 public:
  TID3v2FrameWithSubFrames(const TFrameID& id, TID3v2Frames* parent, TID3v2Tag* root)
      : TID3v2Frame(id, parent), SubFrames(root) {}

  TID3v2Frames SubFrames;
};

// "CHAP": one chapter with its times and byte offsets.
class TID3v2FrameCHAP final : public TID3v2FrameWithSubFrames {
 public:
  using TID3v2FrameWithSubFrames::TID3v2FrameWithSubFrames;

  std::string ElementID;
  uint32_t StartTime = 0;
  uint32_t EndTime = 0;
  uint32_t StartOffset = 0;
  uint32_t EndOffset = 0;
};

// "CTOC": a table of contents listing child element identifiers.
class TID3v2FrameCTOC final : public TID3v2FrameWithSubFrames {
 public:
  using TID3v2FrameWithSubFrames::TID3v2FrameWithSubFrames;

  std::string ElementID;
  uint8_t CTOCFlags = 0;
  std::vector<std::string> ChildElementIDs;
};

}  // namespace sonalyne
