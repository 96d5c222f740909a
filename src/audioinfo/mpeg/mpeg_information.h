#pragma once

#include <cstdint>
#include <filesystem>

#include "audioinfo/mpeg/mp3_stream_header.h"
#include "platform/io/stream.h"

namespace sonalyne {

// What the quick parser finds in an MPEG audio file.
struct TMPEGInformation {
  bool Valid = false;  // a first frame was found
  TMP3StreamHeader Header;
  bool IsVBR = false;
};

// The quick parser: the first frame after the file's ID3v2 tag, its header,
// and whether the stream has a variable bit rate. A missing or unreadable
// file gives Valid false; a read failure part-way keeps what was found.
// Never throws.
TMPEGInformation ReadMPEGInformation(const std::filesystem::path& fileName) noexcept;
// The same over a whole stream (its ID3v2 tag is loaded from offset 0).
TMPEGInformation ReadMPEGInformation(TStream& stream) noexcept;
// The same with the frame search starting at searchStart, for callers that
// have loaded the ID3v2 tag already.
TMPEGInformation ReadMPEGInformationFrom(TStream& stream, int64_t searchStart) noexcept;

// Where the frame search starts: the size of the ID3v2 tag when one loads
// from the stream's start, else 0.
int64_t QuickMPEGSearchStart(TStream& stream) noexcept;

}  // namespace sonalyne
