/*
 * Gives one comment frame's text form by its Format, marking text frames as parsed, and counts the
 * frame's size with the name measured in UTF-16 code units rather than UTF-8 bytes.
 */
#include "tags/formats/ogg/opus_tag_frame.h"

#include "platform/text/text_encoding.h"
#include "tags/formats/size_text.h"

namespace sonalyne {

std::string TOpusTagFrame::GetAsText() const {
  const auto& bytes = Stream.Bytes();
  switch (Format) {
    case otffText:
      // Only text frames are marked; the field is mutable, so a const frame can record that its
      // text was read.
      AlreadyParsed = true;
      return SanitizeUtf8(bytes);
    case otffCoverArt:
      return "COVER ART BINARY " + SizeText(bytes.size());
    case otffBinary:
      return "BINARY " + SizeText(bytes.size());
    case otffUnknown:
      break;
  }
  return {};
}

int64_t TOpusTagFrame::CalculateTotalFrameSize() const {
  return static_cast<int64_t>(Utf8ToUtf16(Name).size()) + static_cast<int64_t>(Stream.Bytes().size()) + 1;
}

}  // namespace sonalyne
