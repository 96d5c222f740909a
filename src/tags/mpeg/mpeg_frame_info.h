#pragma once

#include "platform/io/stream.h"
#include "tags/mpeg/mpeg_header.h"

namespace sonalyne {

// Reads the frame at the stream's position: its header, then a Xing or Info
// header with the LAME extension after the side information, or else a VBRI
// header 36 bytes into the frame. The stream returns to the frame start. A
// short read keeps the fields read before it.
TMPEGHeader ReadMPEGFrameInfo(TStream& stream);

// Bytes of side information after the header: 17 or 32 for MPEG-1, 9 or 17
// for MPEG-2 and 2.5 (mono or not); 0 when version or channel mode is unknown.
int32_t MPEGSideInfoSize(TMPEGVersion version, TMPEGChannelMode channelMode);

}  // namespace sonalyne
