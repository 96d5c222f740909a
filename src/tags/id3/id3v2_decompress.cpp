#include <algorithm>
#include <limits>
#include <memory>

#include "platform/compression/inflate.h"
#include "tags/id3/id3v2_tag.h"

namespace sonalyne {
namespace {

// The smallest zlib stream: a 2-byte header, an empty block and the checksum.
constexpr size_t kMinCompressedSize = 5;
}  // namespace

bool TID3v2Frame::DeCompress() {
  const auto body = Body();
  if (body.size() < kMinCompressedSize || body.size() > std::numeric_limits<uint32_t>::max()) return false;
  const size_t limit = DataLengthIndicator && DataLengthIndicatorValue != 0
                           ? std::min(DataLengthIndicatorValue, kMaxDecompressedFrameSize)
                           : kMaxDecompressedFrameSize;
  std::vector<uint8_t> inflated;
  if (!InflateZlib(body, limit, inflated)) return false;
  Stream = TMemoryStream(std::move(inflated));
  Compressed = false;
  DataLengthIndicator = false;
  return true;
}

void TID3v2Tag::DeCompressAllFrames() {
  for (auto& frame : Frames)
    if (frame->Compressed) frame->DeCompress();
}

}  // namespace sonalyne
