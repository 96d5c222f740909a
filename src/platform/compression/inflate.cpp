/*
 * Inflates one complete zlib stream into a vector grown in chunks of at most 64 KiB, capped so the
 * output can reach one byte past the limit and be rejected, and reports the zlib version in use.
 */
#include "platform/compression/inflate.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace sonalyne {
namespace {

constexpr size_t kInflateChunk = 64 * 1024;

struct TInflateEnd {
  void operator()(z_stream* stream) const { inflateEnd(stream); }
};

}  // namespace

bool InflateZlib(std::span<const uint8_t> input, size_t limit, std::vector<uint8_t>& output) {
  output.clear();
  // zlib's avail_in is a uInt, so larger input cannot be handed over at once.
  if (input.size() > std::numeric_limits<uInt>::max()) return false;
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  // Ends the stream on every return once inflateInit has succeeded.
  const std::unique_ptr<z_stream, TInflateEnd> guard(&stream);
  // zlib takes a non-const pointer but never writes through next_in.
  stream.next_in = const_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  int status = Z_OK;
  while (status == Z_OK) {
    const size_t done = output.size();
    if (done > limit) return false;
    // One byte beyond the limit shows output that would exceed it.
    const size_t grow = std::min(kInflateChunk, limit + 1 - done);
    output.resize(done + grow);
    stream.next_out = output.data() + done;
    stream.avail_out = static_cast<uInt>(grow);
    status = inflate(&stream, Z_NO_FLUSH);
    // Keeps only the bytes inflate wrote. With limit 100, the first pass offers 101 bytes; if all
    // fill, the next pass sees done 101 > 100 and fails.
    output.resize(done + grow - stream.avail_out);
    // Z_BUF_ERROR with input used up means a truncated stream; otherwise only the output was full,
    // so the loop grows it again.
    if (status == Z_BUF_ERROR && stream.avail_in == 0) return false;
    if (status == Z_BUF_ERROR) status = Z_OK;
  }
  return status == Z_STREAM_END && output.size() <= limit;
}

std::string CompressionLibraryVersionText() {
  return std::string("zlib ") + zlibVersion();
}

}  // namespace sonalyne
