// Album pairs on the command line: the listing, the JSON document and the
// files marking the other folder of every pair would remove.
#include <gtest/gtest.h>

#include <set>

#include "cli/output_escape.h"
#include "support/audio_fixtures.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

// Eleven seconds of a melody of its own, tagged as track n of one album:
// copies of a track match by their sound.
std::filesystem::path Track(int n, const std::string& extension) {
  const std::string melody = "aevalsrc=0.5*sin(2*PI*t*(" + std::to_string(250 + 70 * n) +
                             "+110*floor(mod(t*2\\," + std::to_string(2 + n) + ")))):s=44100:d=11";
  return test::EncodeFixture("album-track" + std::to_string(n) + "-melody" + extension,
                             {"-f", "lavfi", "-i", melody, "-metadata", "artist=Abc Band", "-metadata",
                              "title=Song " + std::to_string(n)});
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

std::set<std::string> NulSeparated(const std::string& text) {
  std::set<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find('\0', start)) != std::string::npos; start = at + 1)
    parts.insert(text.substr(start, at - start));
  EXPECT_EQ(start, text.size()) << "the last path is not ended";
  return parts;
}

TEST(CliAlbumsTest, ListsPairsInJsonAndMarksTheOtherFolder) {
  test::TTempDir dir;
  const auto library = dir / "library";
  const auto flac = library / "flac";
  const auto mp3 = library / "mp3\tcopy";  // a field separator in the name
  std::filesystem::create_directories(flac);
  std::filesystem::create_directories(mp3);
  // Four tracks in FLAC, three of them also in MP3.
  for (int n = 1; n <= 4; ++n) {
    std::filesystem::copy_file(Track(n, ".flac"), flac / ("0" + std::to_string(n) + ".flac"));
    if (n < 4) std::filesystem::copy_file(Track(n, ".mp3"), mp3 / ("0" + std::to_string(n) + ".mp3"));
  }
  const auto run = [&](std::vector<std::string> options) {
    options.insert(options.begin(), {"env", "XDG_CONFIG_HOME=" + (dir / "config").string(), SONALYNE_CLI,
                                     "--quiet", "--min-playtime", "10", "--no-cache"});
    options.push_back(library.string());
    return test::RunCommand(options);
  };
  const auto size = [](const std::filesystem::path& folder) {
    int64_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      bytes += static_cast<int64_t>(entry.file_size());
    return bytes;
  };

  // One line of seven escaped fields, the folder kept first.
  const auto listing = run({"--albums"});
  ASSERT_EQ(listing.ExitCode, 0) << listing.Output;
  const auto lines = Lines(listing.Output);
  ASSERT_EQ(lines.size(), 3u) << listing.Output;
  EXPECT_EQ(lines[0].rfind(EscapeField(flac.native()) + "\t" + EscapeField(mp3.native()) + "\t3\t4\t3\t", 0),
            0u)
      << lines[0];
  EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), '\t'), 6) << lines[0];
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2].rfind("1 album pair from 3 groups of duplicates (6 files) among 7 audio files. ", 0), 0u)
      << lines[2];

  const auto json = run({"--json"});
  ASSERT_EQ(json.ExitCode, 0) << json.Output;
  for (const std::string& member : std::vector<std::string>{
           "\"folder_a\": \"" + flac.string() + "\"", "\"folder_b\": \"" + library.string() + "/mp3\\tcopy\"",
           "\"shared_tracks\": 3, \"tracks_a\": 4, \"tracks_b\": 3",
           "\"size_a\": " + std::to_string(size(flac)), "\"size_b\": " + std::to_string(size(mp3)),
           "\"only_in_a\": 1, \"only_in_b\": 0", "\"formats_a\": [\"Free Lossless Audio Codec\"]",
           "\"album_pairs\": 1"})
    EXPECT_NE(json.Output.find(member), std::string::npos) << member << "\n" << json.Output;

  // The files only one folder holds are never among them.
  const auto removable = run({"--albums", "--removable", "-0"});
  ASSERT_EQ(removable.ExitCode, 0) << removable.Output;
  EXPECT_EQ(NulSeparated(removable.Output),
            (std::set<std::string>{(mp3 / "01.mp3").string(), (mp3 / "02.mp3").string(),
                                   (mp3 / "03.mp3").string()}));
  const std::set<std::string> flacs = {(flac / "01.flac").string(), (flac / "02.flac").string(),
                                       (flac / "03.flac").string()};
  const auto preferMp3 = run({"--albums", "--removable", "-0", "--prefer", "mp3"});
  ASSERT_EQ(preferMp3.ExitCode, 0) << preferMp3.Output;
  EXPECT_EQ(NulSeparated(preferMp3.Output), flacs);
  // The preferred formats decide in marking the copies of each group too.
  const auto copies = run({"--removable", "-0", "--prefer", "mp3"});
  ASSERT_EQ(copies.ExitCode, 0) << copies.Output;
  EXPECT_EQ(NulSeparated(copies.Output), flacs);
}

}  // namespace
}  // namespace sonalyne
