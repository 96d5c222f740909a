/*
 * Reports which FFmpeg and FFTW libraries the program uses: the major versions compiled in from
 * the version headers beside those the loaded shared libraries report, and readable version
 * strings for display. AudioLibraryVersionsMatch compares the two majors for each of the four
 * FFmpeg libraries.
 */
#include "platform/audio/library_versions.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/version.h>
#include <libavformat/avformat.h>
#include <libavformat/version.h>
#include <libavutil/avutil.h>
#include <libavutil/version.h>
#include <libswresample/swresample.h>
#include <libswresample/version.h>
}
#include <fftw3.h>

namespace sonalyne {
namespace {

int Major(unsigned version) {
  return static_cast<int>(version >> 16);
}

// FFmpeg packs a version as major << 16 | minor << 8 | micro, so 0x3B1B64 reads as 59.27.100.
std::string VersionNumber(unsigned version) {
  return std::to_string(version >> 16) + "." + std::to_string(version >> 8 & 0xFF) + "." +
         std::to_string(version & 0xFF);
}

}  // namespace

std::array<TLibraryVersion, 4> AudioLibraryVersions() {
  return {{
      {"libavformat", LIBAVFORMAT_VERSION_MAJOR, Major(avformat_version())},
      {"libavcodec", LIBAVCODEC_VERSION_MAJOR, Major(avcodec_version())},
      {"libavutil", LIBAVUTIL_VERSION_MAJOR, Major(avutil_version())},
      {"libswresample", LIBSWRESAMPLE_VERSION_MAJOR, Major(swresample_version())},
  }};
}

std::string AudioLibraryVersionText() {
  return std::string("FFmpeg ") + av_version_info() + " (libavformat " + VersionNumber(avformat_version()) +
         ", libavcodec " + VersionNumber(avcodec_version()) + ", libavutil " +
         VersionNumber(avutil_version()) + ", libswresample " + VersionNumber(swresample_version()) + ")";
}

std::string FftLibraryVersionText() {
  // "fftw-3.3.10-sse2-avx": the name and release, then how it was built.
  return fftwf_version;
}

// False as soon as any library's built major differs from its running one.
bool AudioLibraryVersionsMatch() {
  for (const TLibraryVersion& version : AudioLibraryVersions())
    if (version.Built != version.Running) return false;
  return true;
}

}  // namespace sonalyne
