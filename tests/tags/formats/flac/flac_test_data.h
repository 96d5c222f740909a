/*
 * Builds native FLAC byte layouts for the tests. FlacStreamInfo makes the stream information body,
 * FlacBlock puts a body behind a block header, and VorbisCommentBody and PictureBody make comment
 * and picture bodies. NativeFlac joins the blocks behind "fLaC".
 */
#pragma once

#include <string_view>
#include <vector>

#include "byte_builder.h"

namespace sonalyne::test {

// STREAMINFO body: 44100 Hz, the given channels, 16 bits, sampleCount samples.
inline TBytes FlacStreamInfo(uint64_t sampleCount, int channels = 2) {
  TBytes info;
  // Minimum and maximum block size 4096, and minimum and maximum frame size 0.
  info.BE16(4096).BE16(4096).BE24(0).BE24(0);
  // A 20-bit sample rate at bit 44, channels minus 1 at bit 41, bits per sample minus 1 (15 for
  // 16) at bit 36, and a 36-bit sample count. For example, 2^32 + 5 keeps all its bits.
  const uint64_t packed = uint64_t{44100} << 44 | uint64_t(channels - 1) << 41 | uint64_t{15} << 36 |
                          (sampleCount & 0xFFFFFFFFFull);
  // 16 zero bytes fill the MD5 signature field.
  info.BE64(packed).Zeros(16);
  return info;
}

inline TBytes FlacBlock(uint8_t type, std::span<const uint8_t> body, bool last = false) {
  TBytes block;
  block.Byte(static_cast<uint8_t>(type | (last ? 0x80 : 0)))
      .BE24(static_cast<uint32_t>(body.size()))
      .Raw(body);
  return block;
}

inline TBytes VorbisCommentBody(std::string_view vendor, const std::vector<std::string_view>& comments) {
  TBytes body;
  // Lengths and the count are little-endian, as Vorbis comments store them.
  body.LE32(static_cast<uint32_t>(vendor.size())).Text(vendor).LE32(static_cast<uint32_t>(comments.size()));
  for (auto comment : comments)
    body.LE32(static_cast<uint32_t>(comment.size())).Text(comment);
  return body;
}

inline TBytes PictureBody(std::string_view mime, std::string_view description,
                          std::span<const uint8_t> data) {
  TBytes body;
  // Picture type 3 then big-endian fields: MIME, description, width 16, height 16, depth 24, color
  // count 0, and the data length.
  body.BE32(3).BE32(static_cast<uint32_t>(mime.size())).Text(mime);
  body.BE32(static_cast<uint32_t>(description.size())).Text(description);
  body.BE32(16).BE32(16).BE32(24).BE32(0).BE32(static_cast<uint32_t>(data.size())).Raw(data);
  return body;
}

// "fLaC", STREAMINFO (flagged last when there are no other blocks), blocks.
inline TBytes NativeFlac(const std::vector<TBytes>& blocks, uint64_t sampleCount = 441000) {
  TBytes file;
  file.Text("fLaC").Raw(FlacBlock(0, FlacStreamInfo(sampleCount), blocks.empty()));
  for (const auto& block : blocks)
    file.Raw(block);
  return file;
}

}  // namespace sonalyne::test
