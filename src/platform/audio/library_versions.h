#pragma once

#include <array>
#include <string>

namespace sonalyne {

// Major version of one FFmpeg library: the headers the program was built
// with, and the shared library loaded at run time. Different majors mean an
// incompatible library and must not be used.
struct TLibraryVersion {
  const char* Name = "";
  int Built = 0;
  int Running = 0;
};

// libavformat, libavcodec, libavutil, libswresample, in that order.
std::array<TLibraryVersion, 4> AudioLibraryVersions();
bool AudioLibraryVersionsMatch();

// The versions in use, as a person reads them: FFmpeg's release and each of
// its libraries ("FFmpeg 5.1.4 (libavformat 59.27.100, ...)"), and FFTW's.
std::string AudioLibraryVersionText();
std::string FftLibraryVersionText();

}  // namespace sonalyne
