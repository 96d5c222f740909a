#pragma once

#include <string>
#include <vector>

namespace sonalyne::test {

// ffmpeg arguments for two seconds of a 440 Hz tone at sampleRate with
// channels channels, followed by the codec and muxer arguments.
inline std::vector<std::string> ToneArgs(int sampleRate, int channels,
                                         const std::vector<std::string>& codec) {
  std::vector<std::string> args = {
      "-f",  "lavfi",
      "-i",  "sine=frequency=440:duration=2:sample_rate=" + std::to_string(sampleRate),
      "-ac", std::to_string(channels)};
  args.insert(args.end(), codec.begin(), codec.end());
  return args;
}

}  // namespace sonalyne::test
