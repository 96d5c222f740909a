#pragma once

#include <cstdint>
#include <string>

#include "platform/io/memory_stream.h"

namespace sonalyne {

class TFlacTag;

enum TVorbisCommentFormat { vcfUnknown, vcfText, vcfBinary };

// One entry of a VORBIS_COMMENT block: the name as read (upper-cased ASCII)
// and the value after the "=" as UTF-8 bytes.
class TVorbisComment {
 public:
  TVorbisComment(const TFlacTag* parent, int index) : Parent(parent), FIndex(index) {}

  // The value with every control byte other than CR and LF turned into a blank.
  // Empty for formats other than vcfText.
  std::string GetAsText() const;
  // Characters of the name plus value bytes plus one for the "=".
  int64_t CalculateTotalFrameSize() const;
  int Index() const { return FIndex; }

  std::string Name;
  TVorbisCommentFormat Format = vcfUnknown;
  TMemoryStream Stream;
  const TFlacTag* Parent;
  mutable bool AlreadyParsed = false;

 private:
  int FIndex;
};

}  // namespace sonalyne
