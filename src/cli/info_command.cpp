#include "cli/info_command.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "cli/search_command.h"
#include "platform/io/file_stream.h"
#include "search/results/file_details.h"
#include "search/text/search_texts.h"

namespace sonalyne {
namespace {

constexpr const char* kInfoUsage =
    "Usage: sonalyne-cli info FILE...\n"
    "Prints what Sonalyne reads from each audio file: format, playtime, bit rate, audio size\n"
    "(bytes that are not tags), artist, title and album.\n";

}  // namespace

int RunInfoCommand(const std::vector<std::string>& args) {
  std::vector<std::filesystem::path> files;
  bool onlyFiles = false;
  for (const auto& arg : args) {
    if (!onlyFiles && (arg == "--help" || arg == "-h")) {
      std::fputs(kInfoUsage, stdout);
      return kExitOk;
    }
    if (!onlyFiles && arg == "--") {
      onlyFiles = true;
      continue;
    }
    if (!onlyFiles && arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "sonalyne-cli info: unknown option '%s'\n%s", arg.c_str(), kInfoUsage);
      return kExitUsage;
    }
    files.emplace_back(arg);
  }
  if (files.empty()) {
    std::fprintf(stderr, "sonalyne-cli info: no file given\n%s", kInfoUsage);
    return kExitUsage;
  }
  const auto details = ReadFileDetails(files);
  int status = kExitOk;
  for (size_t i = 0; i < details.size(); ++i) {
    const TFileDetails& file = details[i];
    int error = 0;
    if (!TFileStream::Open(file.FileName, &error)) {
      std::fprintf(stderr, "sonalyne-cli info: cannot read '%s': %s\n", file.FileName.c_str(),
                   std::strerror(error));
      status = kExitFailure;
    }
    std::printf(
        "%sFile: %s\nFormat: %s\nPlaytime: %s\nBit rate: %s\nAudio size: %lld\nArtist: %s\nTitle: %s\n"
        "Album: %s\n",
        i == 0 ? "" : "\n", file.FileName.c_str(), file.Format.c_str(),
        SecondsToTimeText(file.PlayTime).c_str(), file.BitRate.c_str(),
        static_cast<long long>(file.AudioSize), file.Artist.c_str(), file.Title.c_str(), file.Album.c_str());
  }
  return status;
}

}  // namespace sonalyne
