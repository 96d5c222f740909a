// Album pairs of synthetic libraries: albums of twelve tracks, each held in
// a lossless folder and a lossy copy, a third of them a third time as a
// partial copy, every tenth track also on a compilation of its own, and a
// jingle found in a hundred folders. Times FindAlbumPairs (median of five
// runs) at growing sizes and prints, as the last line, how the time per
// grouped file at the largest size compares with that at the smallest.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "search/albums/album_pairs.h"

namespace sonalyne {
namespace {

struct TLibrary {
  std::vector<TResultGroup> Groups;
  TFolderFiles Listed;
  size_t GroupedFiles = 0;
};

TResultRow Row(const std::string& path, const char* format, int64_t bitRate) {
  TResultRow row;
  row.Details.FileName = path;
  row.Details.FileSize = 5'000'000;
  row.Details.Format = format;
  row.Details.BitRateValue = bitRate;
  row.Details.Artist = row.Details.Title = "x";
  return row;
}

TLibrary MakeLibrary(size_t albums) {
  TLibrary library;
  for (size_t a = 0; a < albums; ++a) {
    const std::string name = "/music/artist" + std::to_string(a % 97) + "/album" + std::to_string(a);
    for (int t = 1; t <= 12; ++t) {
      const std::string track = "/" + std::to_string(t) + " - title";
      TResultGroup group = {Row(name + track + ".flac", "Free Lossless Audio Codec", 900000),
                            Row("/phone" + name + track + ".mp3", "MPEG I Layer 3", 256000)};
      if (a % 3 == 0 && t <= 8)
        group.push_back(Row("/backup" + name + track + ".mp3", "MPEG I Layer 3", 192000));
      if ((a * 12 + static_cast<size_t>(t)) % 10 == 0)
        group.push_back(Row("/music/hits" + std::to_string(a / 20) + track + std::to_string(a) + ".mp3",
                            "MPEG I Layer 3", 320000));
      for (const TResultRow& row : group)
        library.Listed.Add(row.Details.FileName, row.Details.FileSize);
      library.GroupedFiles += group.size();
      library.Groups.push_back(std::move(group));
    }
  }
  TResultGroup jingle;
  for (int f = 0; f < 100; ++f)
    jingle.push_back(Row("/podcasts/show" + std::to_string(f) + "/jingle.mp3", "MPEG I Layer 3", 128000));
  library.GroupedFiles += jingle.size();
  library.Groups.push_back(std::move(jingle));
  return library;
}

double MedianSeconds(const TLibrary& library, size_t& pairs) {
  std::vector<double> seconds;
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    const TAlbumPairs albums = FindAlbumPairs(library.Groups, library.Listed, {});
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    pairs = albums.Pairs.size();
  }
  std::sort(seconds.begin(), seconds.end());
  return seconds[seconds.size() / 2];
}

}  // namespace
}  // namespace sonalyne

int main(int argc, char** argv) {
  using namespace sonalyne;
  // albums_bench [LARGEST ALBUMS]: sizes from a sixteenth of it up.
  const size_t largest = argc > 1 ? static_cast<size_t>(std::atol(argv[1])) : 16000;
  double first = 0, last = 0;
  for (size_t albums = std::max<size_t>(1, largest / 16); albums <= largest; albums *= 4) {
    const TLibrary library = MakeLibrary(albums);
    size_t pairs = 0;
    const double seconds = MedianSeconds(library, pairs);
    const double perFile = seconds * 1e9 / static_cast<double>(library.GroupedFiles);
    std::printf("%zu albums: %zu grouped files, %zu album pairs, %.1f ms, %.0f ns per grouped file\n", albums,
                library.GroupedFiles, pairs, seconds * 1e3, perFile);
    std::fflush(stdout);
    if (first == 0) first = perFile;
    last = perFile;
  }
  std::printf("albums time per grouped file, largest over smallest library: %.2f\n", last / first);
  return 0;
}
