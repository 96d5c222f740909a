// Reads the input as a WAV or RF64 file's "fmt " chunk.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "audioinfo/format/wave_format.h"
#include "platform/io/memory_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace sonalyne;
  TMemoryStream stream(std::span(data, size));
  const TWaveFmt format = ReadWaveFormat(stream);
  // Only the fields up to BitsPerSample are ever filled.
  if (format.cbSize != 0 || format.ValidBitsPerSample != 0 || format.ChannelMask != 0) std::abort();
  return 0;
}
