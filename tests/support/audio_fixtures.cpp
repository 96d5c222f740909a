#include "support/audio_fixtures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <system_error>

#include "support/run_command.h"

namespace sonalyne::test {

std::filesystem::path FixtureCacheDir() {
  const std::filesystem::path dir = SONALYNE_FIXTURE_CACHE;
  std::filesystem::create_directories(dir);
  return dir;
}

std::filesystem::path MakeFixture(const std::string& name, const std::vector<std::string>& argv) {
  const std::filesystem::path target = FixtureCacheDir() / name;
  if (std::filesystem::exists(target)) return target;
  // The temporary name keeps the extension: encoders choose the format by it.
  const std::filesystem::path temporary =
      FixtureCacheDir() / (".tmp-" + std::to_string(::getpid()) + "-" + name);
  std::vector<std::string> args;
  for (const auto& a : argv)
    args.push_back(a == "{OUT}" ? temporary.string() : a);
  const TCommandResult result = RunCommand(args);
  std::error_code error;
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
  std::vector<std::string> argv = {"ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin", "-y"};
  argv.insert(argv.end(), ffmpegArgs.begin(), ffmpegArgs.end());
  argv.push_back("{OUT}");
  return MakeFixture(name, argv);
}

}  // namespace sonalyne::test
