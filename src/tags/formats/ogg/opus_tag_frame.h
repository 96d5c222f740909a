#pragma once

#include <cstdint>
#include <string>

#include "platform/io/memory_stream.h"

namespace sonalyne {

class TOpusTag;

enum TOpusTagFrameFormat { otffUnknown, otffText, otffCoverArt, otffBinary };

// One comment: the name as read (upper-cased ASCII) and the raw bytes after
// the "=" (still Base64 text for cover art).
class TOpusTagFrame {
 public:
  TOpusTagFrame(const TOpusTag* parent, int index) : Parent(parent), FIndex(index) {}

  // Text: the value as UTF-8; cover art and binary: their kind and size.
  std::string GetAsText() const;
  bool IsCoverArt() const { return Format == otffCoverArt; }
  // Characters of the name plus value bytes plus one for the "=".
  int64_t CalculateTotalFrameSize() const;
  int Index() const { return FIndex; }

  std::string Name;
  TOpusTagFrameFormat Format = otffUnknown;
  TMemoryStream Stream;
  const TOpusTag* Parent;
  mutable bool AlreadyParsed = false;

 private:
  int FIndex;
};

}  // namespace sonalyne
