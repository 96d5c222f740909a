#include "tags/mpeg/mpeg_detection.h"

#include "platform/io/byte_order.h"
#include "tags/mpeg/mpeg_header.h"

namespace sonalyne {
namespace {

// The frame size of the header at the position, which is left unchanged. The
// header must carry the frame sync: bytes that merely decode to plausible
// fields are not a frame.
int32_t FrameSizeAt(TStream& stream, int64_t position) {
  if (!stream.SetPosition(position)) return 0;
  uint8_t bytes[4];
  const bool complete = stream.ReadExact(bytes, 4);
  stream.SetPosition(position);
  if (!complete) return 0;
  const uint32_t header = LoadBigEndian32(bytes);
  return IsMPEGFrameSync(header) ? MPEGDetectionFrameSize(header) : 0;
}

}  // namespace

bool FindMPEGAudio(TStream& stream, int32_t searchLength) {
  const int64_t attempts = static_cast<int64_t>(searchLength) + 1;
  for (int64_t attempt = 0; attempt < attempts; ++attempt) {
    uint8_t byte = 0;
    // At the end of the data no further attempt can succeed.
    if (stream.Read(&byte, 1) != 1) return false;
    if (byte != 0xFF) continue;
    if (stream.Read(&byte, 1) != 1) return false;
    if (!IsMPEGDetectionSecondByte(byte)) continue;
    const int64_t frameStart = stream.Position() - 2;
    const int32_t first = FrameSizeAt(stream, frameStart);
    if (first > 0 && FrameSizeAt(stream, frameStart + first) > 0) {
      stream.SetPosition(frameStart);
      return true;
    }
    stream.SetPosition(frameStart + 2);
  }
  return false;
}

}  // namespace sonalyne
