// Reads the input as an MPEG audio file with the quick parser, with and
// without an ID3v2 tag load in front, and checks what it reports.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "audioinfo/mpeg/mpeg_information.h"
#include "platform/io/memory_stream.h"

namespace {

void Check(const sonalyne::TMPEGInformation& info, size_t size) {
  // A header that was read lies wholly inside the data.
  if (info.Header.Header != 0 &&
      (!info.Valid || info.Header.Position < 0 || static_cast<size_t>(info.Header.Position) + 4 > size))
    std::abort();
  if (info.Header.FrameLen < 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace sonalyne;
  TMemoryStream stream(std::span(data, size));
  Check(ReadMPEGInformationFrom(stream, 0), size);
  Check(ReadMPEGInformation(stream), size);
  return 0;
}
