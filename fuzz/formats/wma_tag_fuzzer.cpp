// Loads WMA (ASF) attributes from the input and reads everything loaded.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/io/memory_stream.h"
#include "tags/formats/wma/wma_tag.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace sonalyne;
  TMemoryStream stream(std::span(data, size));
  TWMATag tag;
  // Bit 0 of the input size decides whether ratings are normalized to 255, so both settings run on
  // the same bytes.
  tag.NormalizeRatingTo255 = (size & 1) == 0;
  tag.LoadFromStream(stream);
  // Indexes run from -1 to Count() inclusive, one past each end, so the cover-art reader gets
  // out-of-range indexes as well as every loaded frame.
  for (int i = -1; i <= tag.Count(); ++i) {
    TMemoryStream picture;
    std::string mime, description;
    uint8_t type = 0;
    tag.GetCoverArtFromFrame(i, picture, mime, type, description);
  }
  for (const auto& frame : tag.Frames) {
    frame->GetAsText();
    frame->GetAsInteger();
    frame->GetAsGUID();
    tag.ReadFrameByNameAsText(frame->Name);
    tag.ReadAsInteger(frame->Name);
  }
  tag.Duration();
  tag.BitRate();
  tag.SignatureName();
  tag.Seekable();
  tag.HasAudio();
  tag.ContainerFormat();
  tag.CalculateTagSize();
  return 0;
}
