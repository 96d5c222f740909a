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

namespace sonalyne {
namespace {

int Major(unsigned version) {
  return static_cast<int>(version >> 16);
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

bool AudioLibraryVersionsMatch() {
  for (const TLibraryVersion& version : AudioLibraryVersions())
    if (version.Built != version.Running) return false;
  return true;
}

}  // namespace sonalyne
