#pragma once

#include <array>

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

}  // namespace sonalyne
