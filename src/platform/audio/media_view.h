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

#include <cstdint>
#include <vector>

#include "platform/io/stream.h"

namespace sonalyne::audio_detail {

struct TBytePatch {
  int64_t Offset = 0;  // in the file
  std::vector<uint8_t> Bytes;
};

struct TMediaView {
  int64_t Start = 0;  // first byte shown
  int64_t End = 0;    // one past the last byte shown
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
