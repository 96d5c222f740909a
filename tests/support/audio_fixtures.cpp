/*
 * Builds test audio files once into a cache folder kept between runs, by running a generator
 * (usually ffmpeg) that writes to a temporary name, which is then renamed into place. The
 * temporary name carries the process id, so test programs running at the same time never write to
 * the same file. TuneInput supplies ffmpeg lavfi input arguments for a synthesized tune.
 */
#include "support/audio_fixtures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <system_error>

#include "support/run_command.h"

namespace sonalyne::test {

std::filesystem::path FixtureCacheDir() {
  // create_directories does nothing when the folder exists; with no error_code passed, it throws
  // on failure.
  const std::filesystem::path dir = SONALYNE_FIXTURE_CACHE;
  std::filesystem::create_directories(dir);
  return dir;
}

std::filesystem::path MakeFixture(const std::string& name, const std::vector<std::string>& argv) {
  const std::filesystem::path target = FixtureCacheDir() / name;
  // An existing fixture is reused without looking at its arguments.
  if (std::filesystem::exists(target)) return target;
  // The temporary name keeps the extension: encoders choose the format by it.
  const std::filesystem::path temporary =
      FixtureCacheDir() / (".tmp-" + std::to_string(::getpid()) + "-" + name);
  std::vector<std::string> args;
  for (const auto& a : argv)
    args.push_back(a == "{OUT}" ? temporary.string() : a);
  const TCommandResult result = RunCommand(args);
  std::error_code error;
  // A failure marks the test failed but returns an empty path rather than stopping the test.
  if (result.ExitCode != 0 || !std::filesystem::exists(temporary)) {
    std::filesystem::remove(temporary, error);
    ADD_FAILURE() << "making fixture " << name << " failed (exit " << result.ExitCode
                  << "): " << result.Output;
    return {};
  }
  std::filesystem::rename(temporary, target, error);
  if (error) {
    ADD_FAILURE() << "cannot rename fixture " << name << ": " << error.message();
    return {};
  }
  return target;
}

std::filesystem::path EncodeFixture(const std::string& name, const std::vector<std::string>& ffmpegArgs) {
  // -y lets ffmpeg overwrite the temporary file, and -nostdin keeps it from reading the test's
  // input.
  std::vector<std::string> argv = {"ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin", "-y"};
  argv.insert(argv.end(), ffmpegArgs.begin(), ffmpegArgs.end());
  argv.push_back("{OUT}");
  return MakeFixture(name, argv);
}

std::vector<std::string> TuneInput(int tune, double seconds) {
  // Per tune: melody note steps, chord steps and offsets in semitones.
  const int steps[2][4] = {{5, 2, 7, 0}, {7, 3, 5, 4}};
  const int* k = steps[tune == 0 ? 0 : 1];
  const std::string note = "floor(t*2.5)";
  // The note index rises 2.5 times a second. For tune 0 at t=1.2, note 3 gives 3*5+1*2+0=17, which
  // mod 12 is 5, so 220*2^(5/12) ≈ 293.7 Hz. Commas are escaped because the filter uses them to
  // split its options.
  const std::string melody = "220*pow(2\\," + std::string("mod(") + note + "*" + std::to_string(k[0]) +
                             "+floor(" + note + "/3)*" + std::to_string(k[1]) + "+" + std::to_string(k[3]) +
                             "\\,12)/12)";
  const std::string chord =
      "110*pow(2\\,mod(floor(t/1.6)*" + std::to_string(k[2]) + "+" + std::to_string(k[3]) + "\\,12)/12)";
  // Each note fades; the chord is a major triad.
  const std::string expression = "0.35*exp(-3*mod(t\\,0.4))*(sin(2*PI*" + melody + "*t)+0.5*sin(4*PI*" +
                                 melody + "*t))+0.12*(sin(2*PI*" + chord + "*t)+sin(2*PI*1.26*" + chord +
                                 "*t)+sin(2*PI*1.498*" + chord + "*t))";
  return {"-f", "lavfi", "-i", "aevalsrc=" + expression + ":s=44100:d=" + std::to_string(seconds)};
}

}  // namespace sonalyne::test
