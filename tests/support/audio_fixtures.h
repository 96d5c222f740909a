#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sonalyne::test {

// The folder where generated fixtures are kept between test runs (inside the
// build folder), created on first use.
std::filesystem::path FixtureCacheDir();

// Returns the path of fixture `name` (a file name with extension) in the cache,
// making it first when it is missing by running
//   ffmpeg -hide_banner -loglevel error -y ARGS... OUTPUT
// where OUTPUT is a temporary name in the same folder that is renamed to `name`
// when ffmpeg succeeds, so test programs running at the same time never see a
// half-written fixture. Fails the calling test (and returns an empty path) when
// ffmpeg fails. Different arguments must use different names.
std::filesystem::path EncodeFixture(const std::string& name, const std::vector<std::string>& ffmpegArgs);

// The same for any other generator: argv with the literal "{OUT}" replaced by
// the temporary output path.
std::filesystem::path MakeFixture(const std::string& name, const std::vector<std::string>& argv);

// ffmpeg input arguments for `seconds` of a tune (mono, 44100 Hz): a melody of
// short notes, with a harmonic, over a chord that changes every 1.6 seconds.
// Tunes 0 and 1 play different notes and chords on the same instrument.
// Music, not a steady tone, so pitch-based fingerprints have something to follow.
std::vector<std::string> TuneInput(int tune, double seconds);

}  // namespace sonalyne::test
