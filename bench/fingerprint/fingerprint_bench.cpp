// fingerprint_bench [--fft N] [--trim] [--no-acoustic] FILE...: fingerprints
// every file in turn on this thread, as a load worker does (with the acoustic
// fingerprint unless --no-acoustic), and prints the time it took, the
// process's peak memory and what was decoded. Exits non-zero when a file gets
// no fingerprint, so a broken decoder cannot pass for a fast one.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/memory/allocator_tuning.h"
#include "search/fingerprint/audio_decoder.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: fingerprint_bench [--fft N] [--trim] [--no-acoustic] FILE...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // As the programs do.
  sonalyne::TuneAllocator();
  sonalyne::TARDecodeSettings settings;
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--fft" && i + 1 < argc) {
      settings.FFTSize = std::atoi(argv[++i]);
    } else if (arg == "--trim") {
      settings.TrimSilence = true;
    } else if (arg == "--no-acoustic") {
      settings.AcousticFingerprint = false;
    } else if (arg.starts_with("--")) {
      return Usage();
    } else {
      files.emplace_back(arg);
    }
  }
  if (files.empty()) return Usage();

  int64_t frames = 0;
  int64_t items = 0;  // acoustic fingerprint items
  double seconds = 0;
  int failed = 0;
  const auto start = std::chrono::steady_clock::now();
  for (const std::filesystem::path& file : files) {
    sonalyne::TARObject record;
    record.FileName = &file;
    const int32_t code = sonalyne::CreateAudioObject(record, settings);
    if (code != sonalyne::kDecodeOk || !record.FFTFrameStatsObject ||
        (settings.AcousticFingerprint && record.AcousticFingerprint.empty())) {
      std::fprintf(stderr, "%s: result code %d\n", file.c_str(), code);
      ++failed;
    }
    frames += record.DataLength;
    items += static_cast<int64_t>(record.AcousticFingerprint.size());
    seconds += record.PlayTime;
  }
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("files: %zu, audio: %.1f s, frames: %lld at FFT size %d%s, acoustic items: %lld\n",
              files.size(), seconds, static_cast<long long>(frames), settings.FFTSize,
              settings.TrimSilence ? ", silence trimmed" : "", static_cast<long long>(items));
  std::printf("fingerprint time: %.3f s (%.0fx real time)\n", elapsed, elapsed > 0 ? seconds / elapsed : 0.0);
  std::printf("fingerprint peak memory: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return failed == 0 ? 0 : 1;
}
