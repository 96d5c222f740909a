// Reads the input as a raw AAC file, then everything derived from it.
#include <cstddef>
#include <cstdint>
#include <span>

#include "audioinfo/aac/aac_file.h"
#include "audioinfo/aac/aac_info.h"
#include "platform/io/memory_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace sonalyne;
  TMemoryStream stream(std::span(data, size));
  TAACfile aac;
  if (aac.ReadFromStream(stream)) {
    aac.HeaderType();
    aac.MPEGVersion();
    aac.Profile();
    aac.BitRateType();
    aac.Valid();
    aac.Duration();
    aac.Ratio();
  }
  ReadAACInfo(stream);
  return 0;
}
