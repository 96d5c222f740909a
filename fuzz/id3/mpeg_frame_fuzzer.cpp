// The MPEG audio frame parser: detection, the first frame with its Xing, Info
// or VBRI header, the APEv2 footer and the durations derived from them.
#include <cstddef>
#include <cstdint>

#include "platform/io/memory_stream.h"
#include "tags/mpeg/apev2_footer.h"
#include "tags/mpeg/mpeg_detection.h"
#include "tags/mpeg/mpeg_duration.h"
#include "tags/mpeg/mpeg_frame_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace sonalyne;
  TMemoryStream stream(std::span<const uint8_t>(data, size));
  const int32_t apeSize = ReadAPEv2TagSize(stream);
  if (!FindMPEGAudio(stream, 4096)) return 0;
  const TMPEGHeader info = ReadMPEGFrameInfo(stream);
  const int64_t audio = static_cast<int64_t>(size) - info.Position - apeSize;
  volatile double sink = MPEGPlayTimeFromFrameCount(info) + static_cast<double>(MPEGSampleCount(info)) +
                         MPEGPlayTimeFromBitRate(audio, static_cast<int32_t>(info.BitRate)) +
                         MPEGAverageBitRate(audio, MPEGPlayTimeFromFrameCount(info));
  (void)sink;
  return 0;
}
