/*
 * Silences FFmpeg's log output process-wide, once under std::call_once, and turns FFmpeg error
 * numbers into text, falling back to the bare number.
 */
#include "platform/audio/ffmpeg_setup.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
}

#include <mutex>

namespace sonalyne::audio_detail {

void PrepareFfmpeg() {
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

std::string FfmpegErrorText(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  if (av_strerror(error, text, sizeof(text)) < 0) return "error " + std::to_string(error);
  return text;
}

}  // namespace sonalyne::audio_detail
