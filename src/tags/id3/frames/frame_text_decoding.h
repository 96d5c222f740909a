#pragma once

#include "tags/id3/frames/frame_body_reader.h"
#include "tags/id3/id3v2_tag.h"

namespace sonalyne {

inline TTextDecoding TextDecodingOf(const TID3v2Tag& tag) {
  return TTextDecoding{tag.ISO88591AsANSI};
}

// Reads strings while the last one ended with a terminator and the body goes
// on, joined alternately by the separators (for plain multi-value texts both
// are CR LF). The first string is already in text.
std::string ReadRemainingStrings(TFrameBodyReader& reader, TID3v2TextEncoding encoding, TUtf16Order& order,
                                 const TTextDecoding& decoding, std::string text, bool terminated,
                                 std::string_view oddSeparator, std::string_view evenSeparator);

}  // namespace sonalyne
