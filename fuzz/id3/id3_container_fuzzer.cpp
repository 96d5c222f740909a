// The search for ID3v2 chunks in WAV, RF64, AIFF, DSF and DFF files and the
// audio attributes read on the way.
#include <cstddef>
#include <cstdint>

#include "platform/io/memory_stream.h"
#include "tags/id3/buffered_stream.h"
#include "tags/id3/containers/container_search.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace sonalyne;
  TMemoryStream stream(std::span<const uint8_t>(data, size));
  TContainerAttributes attributes;
  SearchContainer(stream, 0, true, attributes);

  TMemoryStream again(std::span<const uint8_t>(data, size));
  TBufferedStream buffered(again);
  TContainerAttributes more;
  SearchContainer(buffered, 0, true, more);

  TMemoryStream dff(std::span<const uint8_t>(data, size));
  TDFFInfo info;
  info.LoadFromStream(dff);
  return 0;
}
