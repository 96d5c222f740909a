#pragma once

// ffmpeg arguments for the generated tones the audio tests encode.

#include <string>
#include <vector>

namespace sonalyne::test {

// A rising tone: no stretch of it looks like another, so a read from the
// wrong place cannot pass for the right one (a steady sine repeats itself
// every few samples).
inline std::vector<std::string> ChirpInput(int rate, int channels, int seconds = 2) {
  return {
      "-f",
      "lavfi",
      "-i",
      "aevalsrc=0.5*sin(2*PI*(300*t+200*t*t)):s=" + std::to_string(rate) + ":d=" + std::to_string(seconds),
      "-ac",
      std::to_string(channels)};
}

// A steady sine of amplitude 1/8.
inline std::vector<std::string> SineInput(double frequency, int rate, int channels, int seconds = 2) {
  return {"-f",
          "lavfi",
          "-i",
          "sine=frequency=" + std::to_string(frequency) + ":sample_rate=" + std::to_string(rate) +
              ":duration=" + std::to_string(seconds),
          "-ac",
          std::to_string(channels)};
}

inline std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace sonalyne::test
