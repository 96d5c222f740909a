// Loads FLAC (native and Ogg) metadata from the input and reads everything loaded.
#include <cstddef>
#include <cstdint>

#include "platform/io/memory_stream.h"
#include "tags/formats/flac/flac_tag.h"

constexpr size_t kLookups = 64;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace sonalyne;
  TMemoryStream stream(std::span(data, size));
  TFlacTag tag;
  tag.LoadFromStream(stream, (size & 1) == 0);
  // Each lookup walks every comment, so looking up all of thousands of names
  // would time the harness out rather than the reader: look up the first few.
  size_t lookups = 0;
  for (const auto& comment : tag.Tags) {
    if (lookups++ < kLookups) {
      tag.ReadFrameByNameAsText(comment->Name);
      tag.FrameExists(comment->Name);
      std::vector<std::string> values;
      tag.GetMultipleValues(comment->Name, values);
    }
    comment->GetAsText();
    comment->CalculateTotalFrameSize();
  }
  for (int i = -1; i <= tag.CoverArtCount(); ++i) {
    TMemoryStream picture;
    TFlacTagCoverArtInfo info;
    tag.GetCoverArt(i, picture, info);
    tag.GetCoverArtInfoPointer(i, info);
  }
  tag.Valid();
  tag.Playtime();
  tag.Ratio();
  tag.ChannelMode();
  tag.CalculateMetaBlocksSize(false);
  tag.CalculateTagSize(true);
  return 0;
}
