#include "platform/compression/deflate.h"

#include <zlib.h>

namespace sonalyne {

bool DeflateZlib(std::span<const uint8_t> input, std::vector<uint8_t>& output) {
  output.clear();
  uLongf size = compressBound(static_cast<uLong>(input.size()));
  output.resize(size);
  // The default level: the difference to the best is a few percent at several
  // times the cost, and the writer compresses every decoded file.
  const int status =
      compress2(output.data(), &size, input.data(), static_cast<uLong>(input.size()), Z_DEFAULT_COMPRESSION);
  if (status != Z_OK) {
    output.clear();
    return false;
  }
  output.resize(size);
  return true;
}

}  // namespace sonalyne
