// Loads Ogg Opus, Vorbis and Theora comments from the input and reads everything loaded.
#include <cstddef>
#include <cstdint>

#include "platform/io/memory_stream.h"
#include "tags/formats/ogg/opus_tag.h"

constexpr size_t kLookups = 64;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace sonalyne;
  TMemoryStream stream(std::span(data, size));
  TOpusTag tag;
  tag.ParsePlayTime = (size & 1) == 0;
  tag.DeepOpusBitRateScan = tag.DeepVorbisBitRateScan = (size & 2) == 0;
  tag.LoadFromStream(stream);
  for (int i = -1; i <= tag.Count(); ++i) {
    TMemoryStream picture;
    TOpusVorbisCoverArtInfo info;
    tag.GetCoverArtFromFrame(i, picture, info);
  }
  // Each lookup walks every comment, so looking up all of thousands of names
  // would time the harness out rather than the reader: look up the first few.
  size_t lookups = 0;
  for (const auto& frame : tag.Frames) {
    frame->GetAsText();
    if (lookups++ < kLookups) {
      tag.ReadFrameByNameAsText(frame->Name);
      tag.FrameExists(frame->Name);
    }
  }
  tag.CoverArtCount();
  tag.CalculateTagSize(false);
  tag.CalculateTagSize(true);
  return 0;
}
