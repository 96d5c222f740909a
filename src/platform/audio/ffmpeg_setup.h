#pragma once

// Internal to the audio adapter: process-wide FFmpeg settings.

#include <string>

namespace sonalyne::audio_detail {

// Silences FFmpeg's log output (the engine never prints). Safe to call from
// any thread, any number of times; the work is done once.
void PrepareFfmpeg();

// FFmpeg's description of one of its error numbers.
std::string FfmpegErrorText(int error);

}  // namespace sonalyne::audio_detail
