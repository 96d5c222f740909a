// Loads an APE tag from the end of the input and reads everything loaded.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/io/memory_stream.h"
#include "tags/formats/apev2/apev2_tag.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace sonalyne;
  TMemoryStream stream(std::span(data, size));
  TAPEv2Tag tag;
  tag.LoadFromStream(stream);
  for (int i = -1; i <= tag.Count(); ++i) {
    TMemoryStream picture;
    TAPEv2PictureFormat format;
    std::string description;
    tag.GetCoverArtFromFrame(i, picture, format, description);
  }
  for (const auto& frame : tag.Frames) {
    frame->GetAsText();
    frame->IsCoverArt();
    tag.ReadFrameByNameAsText(frame->Name);
  }
  tag.CoverArtCount();
  return 0;
}
