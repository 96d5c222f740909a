#pragma once

#include "tags/id3/frames/frame_body_reader.h"
#include "tags/id3/id3v2_frame.h"
#include "tags/id3/id3v2_tag.h"

namespace sonalyne {

// Gives a version 2.2 frame its version 2.3 identifier; a "PIC" frame also
// gets its body rewritten in the "APIC" layout, the description in the
// encoding descriptionEncoding selects.
void ConvertV22Frame(TID3v2Frame& frame, TAPICTextEncoding descriptionEncoding,
                     const TTextDecoding& decoding);

// The "APIC" MIME type of a version 2.2 image format.
std::string MimeTypeOfImageFormat(std::span<const uint8_t> format);

}  // namespace sonalyne
