#include <algorithm>
#include <limits>
#include <memory>

#include "platform/compression/inflate.h"
#include "tags/id3/id3v2_chapter_frames.h"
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

void TID3v2Tag::DecompressFrames(TID3v2Frames& list, size_t& budget, int32_t depth) {
  for (auto& frame : list.Frames) {
    if (auto* chapter = dynamic_cast<TID3v2FrameWithSubFrames*>(frame.get());
        chapter && depth < kMaxChapterDepth)
      DecompressFrames(chapter->SubFrames, budget, depth + 1);
    if (!frame->Compressed) continue;
    const auto body = frame->Body();
    std::vector<uint8_t> inflated;
    size_t limit = budget;
    if (frame->DataLengthIndicator && frame->DataLengthIndicatorValue != 0)
      limit = std::min<size_t>(limit, frame->DataLengthIndicatorValue);
    // Encrypted bodies are not zlib streams until decrypted, which nothing here does.
    const bool inflatedWhole = !frame->Encrypted && body.size() >= kMinCompressedSize &&
                               body.size() <= std::numeric_limits<uint32_t>::max() &&
                               InflateZlib(body, limit, inflated);
    // Whatever was produced counts, so failing frames cannot repeat the work.
    budget -= std::min(budget, inflated.size());
    if (inflatedWhole) {
      frame->Stream = TMemoryStream(std::move(inflated));
      frame->Compressed = false;
      frame->DataLengthIndicator = false;
    } else {
      // Compressed bytes shown as text would be garbage, up to megabytes of it.
      frame->Stream = TMemoryStream();
    }
  }
}

}  // namespace sonalyne
