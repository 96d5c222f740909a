#pragma once

// Internal to the audio adapter: what FFmpeg is shown of a file. Our own tag
// readers read every tag the program shows, so the demuxers need none of
// them; the tags are where hostile files hide what costs FFmpeg gigabytes
// (a compressed ID3v2 frame that inflates without end) or minutes (hundreds
// of thousands of comments, each added to a dictionary that is searched
// linearly). The view starts after leading ID3v2 tags, ends before a trailing
// APEv2 tag, and replaces a few bytes so that tag chunks and comment blocks
// read as padding. Chunk walks end where the chunks stop making sense, so a
// file of zeros is not walked eight bytes at a time.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/io/stream.h"

namespace sonalyne::audio_detail {

// The few bytes one patch puts in place (a chunk identifier, a block type, a
// pointer, a checksum), held inline: a file of a million chunks costs no
// million allocations.
class TPatchBytes {
 public:
  static constexpr size_t kCapacity = 8;

  TPatchBytes() = default;
  TPatchBytes(std::initializer_list<uint8_t> bytes) : TPatchBytes(std::span(bytes.begin(), bytes.size())) {}
  explicit TPatchBytes(std::span<const uint8_t> bytes)
      : FSize(static_cast<uint8_t>(std::min(bytes.size(), kCapacity))) {
    std::copy_n(bytes.begin(), FSize, FBytes.begin());
  }

  size_t size() const { return FSize; }
  const uint8_t* data() const { return FBytes.data(); }
  uint8_t operator[](size_t index) const { return FBytes[index]; }

 private:
  std::array<uint8_t, kCapacity> FBytes{};
  uint8_t FSize = 0;
};

struct TBytePatch {
  int64_t Offset = 0;  // in the file
  TPatchBytes Bytes;
};

struct TMediaView {
  int64_t Start = 0;  // first byte shown
  int64_t End = 0;    // one past the last byte shown
  // The bytes a WAV's audio data chunk says it holds, when that runs past the
  // end of the file (a copy cut short); -1 otherwise. FFmpeg then guesses the
  // length from what is there, so only this tells that audio is missing.
  int64_t DeclaredAudioBytes = -1;
  // Sorted by offset, not overlapping, inside Start..End.
  std::vector<TBytePatch> Patches;
};

// Works out the view of a file read through stream (its whole size). Reads
// only the file's structure (headers, chunk and block headers, the first Ogg
// pages), never more than a few megabytes.
TMediaView PlanMediaView(TStream& stream);

// Puts the view's replacement bytes into buffer, which holds the `count`
// bytes read from the file at `offset`.
void ApplyPatches(const TMediaView& view, int64_t offset, uint8_t* buffer, int64_t count);

}  // namespace sonalyne::audio_detail
