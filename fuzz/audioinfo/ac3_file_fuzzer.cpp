// Reads the input as an AC-3 file, then everything derived from it.
#include <cstddef>
#include <cstdint>
#include <span>

#include "audioinfo/ac3/ac3_file.h"
#include "audioinfo/ac3/ac3_info.h"
#include "platform/io/memory_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace sonalyne;
  TMemoryStream stream(std::span(data, size));
  TAC3 ac3;
  if (ac3.ReadFromStream(stream)) {
    ac3.Duration();
    ac3.Ratio();
  }
  ReadAC3Info(stream);
  return 0;
}
