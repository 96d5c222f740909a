#pragma once

#include <filesystem>

#include "platform/io/stream.h"
#include "tags/id3/containers/wave_fmt.h"

namespace sonalyne {

// The "fmt " chunk of a RIFF WAVE or RF64 file: its size field and the first
// 16 bytes of its body (FormatTag to BitsPerSample); the extension fields stay
// zero. A file that is not WAVE, has no "fmt " chunk, is damaged, or cannot
// be opened or read gives the zero record. Never throws.
TWaveFmt ReadWaveFormat(const std::filesystem::path& fileName) noexcept;
// The same from the start of a stream.
TWaveFmt ReadWaveFormat(TStream& stream) noexcept;

}  // namespace sonalyne
