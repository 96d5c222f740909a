#include "audioinfo/mpeg/quick_vbr_detection.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "audioinfo/mpeg/quick_frame_search.h"
#include "tags/mpeg/mpeg_tables.h"

namespace sonalyne {
namespace {

constexpr int32_t kUnmeasuredLength = 4;
constexpr int32_t kMinWalkLength = 16;
constexpr int32_t kMaxWalkLength = 1536;
// The marker follows the side information, which is 9 to 32 bytes long by
// version and channel mode; searching from the end of the header finds it
// for all of them, wherever the frame starts.
constexpr int64_t kHeaderBytes = 4;

// Finds frame starts for the walk. Once a search from some offset has run to
// the end of the data, every later search would too; they are answered
// without reading the rest of the file again.
class TWalkSearch {
 public:
  explicit TWalkSearch(TStream& stream) : FStream(stream) {}

  // Length of the frame found at or after start; the end of the data gives
  // an unread header, whose length is kUnmeasuredLength.
  int32_t NextFrameLength(int64_t start) {
    if (start >= FNothingFrom) return QuickWalkFrameLength(0);
    const int64_t frame = FindQuickMPEGFrame(FStream, start);
    if (frame < 0) {
      FNothingFrom = std::min(FNothingFrom, start);
      return QuickWalkFrameLength(0);
    }
    return QuickWalkFrameLength(ReadQuickMPEGHeader(FStream, frame));
  }

 private:
  TStream& FStream;
  int64_t FNothingFrom = std::numeric_limits<int64_t>::max();
};

}  // namespace

int32_t QuickWalkFrameLength(uint32_t header) {
  const TMPEGVersion version = MPEGVersionOf(header);
  const uint32_t rateIndex = MPEGBitRateIndex(header);
  const uint32_t sampleRateIndex = MPEGSampleRateIndex(header);
  if (version == TMPEGVersion::tmpegvUnknown || rateIndex == 15 || sampleRateIndex == 3)
    return kUnmeasuredLength;
  const TMPEGLayer layer = MPEGLayerOf(header);
  const int64_t rate = MPEGBitRate(version, layer, rateIndex);
  const int64_t sampleRate = MPEGSampleRate(version, sampleRateIndex);
  const int64_t padding = MPEGPadding(header) ? 1 : 0;
  int64_t length = 0;
  if (version == TMPEGVersion::tmpegv1 && (layer == TMPEGLayer::tmpegl2 || layer == TMPEGLayer::tmpegl3))
    length = 144000 * rate / sampleRate + padding;
  else if (version != TMPEGVersion::tmpegv1 && layer == TMPEGLayer::tmpegl3)
    length = 72000 * rate / sampleRate + padding;
  if (length < kMinWalkLength || length > kMaxWalkLength) return kUnmeasuredLength;
  return static_cast<int32_t>(length);
}

bool HasXingMarker(TStream& stream, int64_t from, int64_t limit) {
  static constexpr char kMarker[] = {'X', 'i', 'n', 'g'};
  if (from < 0 || from >= limit || !stream.SetPosition(from)) return false;
  std::vector<uint8_t> bytes;
  const int64_t wanted = std::min(limit - from, stream.Remaining());
  if (wanted <= 0 || !stream.ReadBytes(wanted, bytes)) return false;
  size_t matched = 0;
  for (const uint8_t byte : bytes) {
    if (byte == static_cast<uint8_t>(kMarker[matched])) {
      if (++matched == sizeof(kMarker)) return true;
    } else {
      matched = 0;
    }
  }
  return false;
}

bool IsQuickMPEGVariableBitRate(TStream& stream, int64_t framePosition) {
  const int64_t limit = std::min(framePosition + kXingSearchSpan, stream.GetSize());
  if (HasXingMarker(stream, framePosition + kHeaderBytes, limit)) return true;

  TWalkSearch search(stream);
  int64_t start = framePosition;
  const int32_t firstLength = search.NextFrameLength(start);
  start += firstLength;
  for (int frame = 0; frame < kVBRWalkFrames; ++frame) {
    const int32_t length = search.NextFrameLength(start);
    if (std::abs(length - firstLength) > kVBRLengthTolerance) return true;
    start += length;
  }
  return false;
}

}  // namespace sonalyne
