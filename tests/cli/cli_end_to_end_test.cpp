/*
 * Runs the built command-line program as a child process against folders of generated audio and
 * checks its exit code and printed text. Encode makes each fixture from a signal expression, and
 * CopyInto places copies into a temporary library. RunCli and SpawnCli put env in front of the
 * program so that its settings and cache land in folders under the test's own TTempDir. RunCli
 * waits for the result, while SpawnCli returns a process id that the kill and interrupt tests poll
 * with WaitFor and reap with waitpid. The tests cover grouping across formats and folders, the
 * cache, info output, usage errors and debug runs that are stopped early.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "search/workers/debug_file.h"
#include "support/audio_fixtures.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

// A melody of changing tones (so fingerprints have something to align) and an
// unrelated one of the same length.
const std::string kMelody = "sin(2*PI*t*(440+220*floor(mod(t*2\\,6))))*0.5";
const std::string kOther = "sin(2*PI*t*(1500+300*floor(mod(t*3\\,5))))*0.5";

// Builds a generator input of the expression at 44100 Hz for the given seconds. std::to_string
// turns a double like 20 into 20.000000. The codec options are appended after the input, so they
// apply to the encoded output rather than to the generator.
std::filesystem::path Encode(const std::string& name, const std::string& expression, double seconds,
                             std::vector<std::string> codec = {}) {
  std::vector<std::string> args = {"-f", "lavfi", "-i",
                                   "aevalsrc=" + expression + ":s=44100:d=" + std::to_string(seconds)};
  args.insert(args.end(), codec.begin(), codec.end());
  return test::EncodeFixture(name, args);
}

// Creates any missing parent folders first, because copy_file does not. copy_file with default
// options throws if the target already exists, so each target here must be a new path.
void CopyInto(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to.parent_path());
  std::filesystem::copy_file(from, to);
}

// Runs the command line with a private settings folder and cache.
test::TCommandResult RunCli(const test::TTempDir& home, std::vector<std::string> args) {
  // env sets both variables only for the child, so the test process's environment stays unchanged
  // and every test gets its own settings and cache folders.
  args.insert(args.begin(), {"env", "XDG_CONFIG_HOME=" + (home / "config").string(),
                             "XDG_CACHE_HOME=" + (home / "cache").string(), SONALYNE_CLI});
  return test::RunCommand(args);
}

// Eight files are placed, but the summary counts six audio files: the copy in the hidden folder
// and the file without an extension are not counted. Of the six, the 9-second copy, shorter than
// the --min-playtime of 10, and the unrelated melody must not appear in the output, which leaves
// one group of four.
TEST(CliEndToEndTest, FindsTheSameMusicAcrossFormatsAndFolders) {
  test::TTempDir dir;
  const auto library = dir / "library";
  CopyInto(Encode("melody20.mp3", kMelody, 20), library / "rock" / "melody.mp3");
  // The extension .Flac here and .OGG below are mixed case, yet both files must be grouped.
  CopyInto(Encode("melody20.flac", kMelody, 20), library / "lossless" / "melody.Flac");
  CopyInto(Encode("melody20.ogg", kMelody, 20, {"-c:a", "libvorbis"}),
           library / "ogg" / "deep" / "MELODY.OGG");
  CopyInto(library / "rock" / "melody.mp3", library / "copies" / "melody copy.mp3");
  CopyInto(Encode("other20.mp3", kOther, 20), library / "rock" / "other.mp3");
  CopyInto(Encode("melody9.mp3", kMelody, 9), library / "short" / "melody.mp3");
  CopyInto(library / "rock" / "melody.mp3", library / ".hidden" / "melody.mp3");
  CopyInto(library / "rock" / "melody.mp3", library / "rock" / "melody-without-extension");

  // The XML is requested as results.txt, but the file read back below is results.xml, so the
  // program is expected to write it under the same name with the extension replaced.
  const auto result = RunCli(
      dir, {"--quiet", "--min-playtime", "10", "--xml", (dir / "results.txt").string(), library.string()});
  ASSERT_EQ(result.ExitCode, 0) << result.Output;
  // A member line starts with the full path and a tab. Searching for path plus tab finds that line
  // and nothing that merely contains the path.
  const auto line = [&](const std::string& path) { return (library / path).string() + "\t"; };
  const std::string& out = result.Output;
  // Exactly one group: Match 1 must be present and Match 2 absent.
  const size_t header = out.find("Match 1\n");
  ASSERT_NE(header, std::string::npos) << out;
  EXPECT_EQ(out.find("Match 2\n"), std::string::npos) << out;
  for (const char* member :
       {"copies/melody copy.mp3", "lossless/melody.Flac", "ogg/deep/MELODY.OGG", "rock/melody.mp3"})
    EXPECT_NE(out.find(line(member)), std::string::npos) << member << "\n" << out;
  // These are searched for without the tab, so any mention of them anywhere in the output fails
  // the test.
  for (const char* outsider :
       {"rock/other.mp3", "short/melody.mp3", ".hidden/melody.mp3", "melody-without-extension"})
    EXPECT_EQ(out.find(outsider), std::string::npos) << outsider << "\n" << out;
  EXPECT_NE(out.find("1 group of duplicates (4 files) among 6 audio files. Search completed in"),
            std::string::npos)
      << out;
  // Each file's details follow its path: size, playtime, format, bit rate,
  // artist, title, and why it is in the group: the rule and the similarity.
  const size_t flac = out.find(line("lossless/melody.Flac"));
  const std::string flacLine = out.substr(flac, out.find('\n', flac) - flac);
  EXPECT_NE(flacLine.find(" MB\t00:00:20.00\tFree Lossless Audio Codec\t~"), std::string::npos) << flacLine;
  // Splits on every tab, starting from one empty field, so k tabs give k+1 fields and empty fields
  // are kept; for example "a\t\tb" gives {"a", "", "b"}.
  const auto fields = [](const std::string& text) {
    std::vector<std::string> split(1);
    for (const char c : text) {
      if (c == '\t') {
        split.emplace_back();
      } else {
        split.back().push_back(c);
      }
    }
    return split;
  };
  // The group starts with the copy and the FLAC file (the first pair found);
  // the MP3 file the copy was made of joins through their equal content,
  // which has no similarity.
  const size_t mp3 = out.find(line("rock/melody.mp3"));
  const std::vector<std::string> mp3Fields = fields(out.substr(mp3, out.find('\n', mp3) - mp3));
  // Nine fields: the path, then size, playtime, format, bit rate, artist, title, rule and
  // similarity, which puts the rule at index 7 and the similarity at 8.
  ASSERT_EQ(mp3Fields.size(), 9u);
  EXPECT_EQ(mp3Fields[7], "Same content");
  EXPECT_EQ(mp3Fields[8], "");
  const std::vector<std::string> flacFields = fields(flacLine);
  ASSERT_EQ(flacFields.size(), 9u);
  // Either rule may have paired the FLAC file, and either way it carries a similarity value.
  EXPECT_TRUE(flacFields[7] == "Fingerprint" || flacFields[7] == "Acoustic") << flacLine;
  EXPECT_FALSE(flacFields[8].empty()) << flacLine;
  const std::string xml = test::ReadFile(dir / "results.xml");
  EXPECT_NE(xml.find("<Match1>"), std::string::npos);
  // File4 present and File5 absent means the XML group holds exactly four files.
  EXPECT_NE(xml.find("<File4>"), std::string::npos);
  EXPECT_EQ(xml.find("<File5>"), std::string::npos);
  EXPECT_NE(xml.find("<FileName>" + (library / "rock" / "melody.mp3").string() + "</FileName>"),
            std::string::npos);
  EXPECT_NE(xml.find("<MatchReason>Same content</MatchReason>"), std::string::npos) << xml;
}

// The second search of an unchanged library takes every file from the cache
// and prints the same groups with the same details; --no-cache neither reads
// nor writes it, --clear-cache empties it.
TEST(CliEndToEndTest, TheCacheGivesTheSameOutputAndCanBeBypassedAndCleared) {
  test::TTempDir dir;
  const auto library = dir / "library";
  CopyInto(Encode("melody20.mp3", kMelody, 20), library / "melody.mp3");
  CopyInto(Encode("melody20.flac", kMelody, 20), library / "melody.flac");
  CopyInto(Encode("other20.mp3", kOther, 20), library / "other.mp3");
  // The cache database the program is expected to create under XDG_CACHE_HOME. Whether it exists
  // is how this test tells if the cache was written.
  const auto cache = dir / "cache" / "Korvath" / "Sonalyne" / "cache.sqlite";
  // The groups and the summary up to its time, which differs between runs.
  const auto groupsOf = [](const std::string& out) { return out.substr(0, out.find("Search completed in")); };

  // Runs first, while no cache exists yet, so the check below proves that --no-cache wrote
  // nothing.
  const auto bypassed = RunCli(dir, {"--quiet", "--min-playtime", "10", "--no-cache", library.string()});
  ASSERT_EQ(bypassed.ExitCode, 0) << bypassed.Output;
  EXPECT_FALSE(std::filesystem::exists(cache));
  // The cold run creates the cache but reports no file taken from it. The warm run after it takes
  // all three files from the cache.
  const auto cold = RunCli(dir, {"--quiet", "--min-playtime", "10", library.string()});
  ASSERT_EQ(cold.ExitCode, 0) << cold.Output;
  EXPECT_TRUE(std::filesystem::exists(cache));
  EXPECT_EQ(cold.Output.find("from the cache"), std::string::npos) << cold.Output;
  const auto warm = RunCli(dir, {"--quiet", "--min-playtime", "10", library.string()});
  ASSERT_EQ(warm.ExitCode, 0) << warm.Output;
  EXPECT_NE(warm.Output.find(" 3 files came from the cache."), std::string::npos) << warm.Output;
  // The bypassed run must find a group, so the equal comparisons below compare a non-empty listing
  // and not two empty ones.
  EXPECT_NE(groupsOf(bypassed.Output).find("Match 1\n"), std::string::npos) << bypassed.Output;
  EXPECT_EQ(groupsOf(cold.Output), groupsOf(bypassed.Output));
  EXPECT_EQ(groupsOf(warm.Output), groupsOf(bypassed.Output));

  // --clear-cache with no folder only clears: the cache file is removed and no search output
  // follows.
  const auto cleared = RunCli(dir, {"--clear-cache"});
  ASSERT_EQ(cleared.ExitCode, 0) << cleared.Output;
  EXPECT_NE(cleared.Output.find("Fingerprint cache cleared: "), std::string::npos) << cleared.Output;
  EXPECT_EQ(cleared.Output.find("Match"), std::string::npos) << "clearing alone searches nothing";
  EXPECT_FALSE(std::filesystem::exists(cache));
}

TEST(CliEndToEndTest, InfoPrintsOneBlockPerFileAndFailsForAMissingOne) {
  test::TTempDir dir;
  // The non-ASCII artist name must be printed unchanged.
  const auto mp3 = test::EncodeFixture(
      "info.mp3", {"-f", "lavfi", "-i", "sine=duration=3", "-ac", "2", "-b:a", "128k", "-metadata",
                   "artist=Zo\u00EB", "-metadata", "title=Song", "-metadata", "album=Album"});
  // The missing file makes the run exit with 1, yet each of the two files still gets its own
  // block.
  auto result = RunCli(dir, {"info", mp3.string(), (dir / "missing.wav").string()});
  EXPECT_EQ(result.ExitCode, 1);
  // The playtime is compared only up to its first decimal, so its second decimal may vary.
  const std::string expected = "File: " + mp3.string() + "\nFormat: MPEG I Layer 3\nPlaytime: 00:00:03.0";
  EXPECT_NE(result.Output.find(expected), std::string::npos) << result.Output;
  EXPECT_NE(result.Output.find("Bit rate: 128 kbps\nAudio size: "), std::string::npos) << result.Output;
  EXPECT_NE(result.Output.find("Artist: Zo\u00EB\nTitle: Song\nAlbum: Album\n"), std::string::npos)
      << result.Output;
  // Blocks are separated by an empty line. An unreadable file still prints every label, with an
  // empty format and bit rate and zero playtime and size, and an error containing "cannot read" is
  // reported as well.
  EXPECT_NE(result.Output.find("\n\nFile: " + (dir / "missing.wav").string() +
                               "\nFormat: WAV\nPlaytime: 00:00:00.00\nBit rate: \nAudio size: 0\n"),
            std::string::npos)
      << result.Output;
  EXPECT_NE(result.Output.find("cannot read"), std::string::npos);

  // Text named like audio is no audio file, for info as for a search.
  test::WriteFile(dir / "notes.mp3", "just some text\n");
  // A text file with an .mp3 extension also exits with 1: the error names the file, and its block
  // shows an empty format.
  result = RunCli(dir, {"info", (dir / "notes.mp3").string()});
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(
      result.Output.find("sonalyne-cli info: '" + (dir / "notes.mp3").string() + "' is not an audio file ("),
      std::string::npos)
      << result.Output;
  EXPECT_NE(result.Output.find("File: " + (dir / "notes.mp3").string() + "\nFormat: \n"), std::string::npos)
      << result.Output;

  // The XML target lies in a folder that does not exist, so the search fails with exit code 1 and
  // a "cannot write" message.
  result = RunCli(dir, {"--xml", (dir / "no-such-folder" / "r.xml").string(), dir.Path().string()});
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(result.Output.find("cannot write"), std::string::npos) << result.Output;
}

TEST(CliEndToEndTest, InfoWithTagsPrintsThePagesAfterTheDetails) {
  test::TTempDir dir;
  // A 16x16 PNG to embed as the cover picture of the MP3 below.
  const auto png =
      test::EncodeFixture("cli-cover.png", {"-f", "lavfi", "-i", "color=c=red:s=16x16", "-frames:v", "1"});
  ASSERT_FALSE(png.empty());
  // The title carries a terminal escape, the comment a line break.
  const auto mp3 = test::EncodeFixture("cli-tags.mp3", {"-f",
                                                        "lavfi",
                                                        "-i",
                                                        "sine=duration=1",
                                                        "-i",
                                                        png.string(),
                                                        "-map",
                                                        "0",
                                                        "-map",
                                                        "1",
                                                        "-c:v",
                                                        "copy",
                                                        "-disposition:v",
                                                        "attached_pic",
                                                        "-metadata:s:v:0",
                                                        "title=Front",
                                                        "-fflags",
                                                        "+bitexact",
                                                        "-write_id3v1",
                                                        "1",
                                                        "-metadata",
                                                        "artist=Band",
                                                        "-metadata",
                                                        "title=Red\x1b[31mSong",
                                                        "-metadata",
                                                        "comment=first\nsecond"});
  ASSERT_FALSE(mp3.empty());
  const auto result = RunCli(dir, {"info", "--tags", mp3.string()});
  EXPECT_EQ(result.ExitCode, 0) << result.Output;
  // The escape byte of the title shows as U+FFFD in every place the title is printed, so the rest
  // of the sequence is printed as plain text. The comment's line break goes on a line indented two
  // spaces more than its label. The ID3v1 block lists only title, artist and comment.
  const std::string expected =
      "Artist: Band\nTitle: Red\uFFFD[31mSong\nAlbum: \n"
      "[ID3v1 Tag]\n  Title: Red\uFFFD[31mSong\n  Artist: Band\n  Comment: first\n    second\n"
      "[ID3v2 Tag]\n  Artist: Band\n  Title: Red\uFFFD[31mSong\n";
  EXPECT_NE(result.Output.find(expected), std::string::npos) << result.Output;
  // Each tag kind the file lacks still gets its heading and a "no tags found" line. The cover is
  // reported as taken from the ID3v2 tag and recognized as PNG.
  EXPECT_NE(result.Output.find("[APE Tag]\n  No APE tags found.\n"
                               "[Flac Tag Vorbis Comments]\n  No Flac tag vorbis comments found.\n"
                               "[MP4 Tag]\n  No MP4 tags found.\n"
                               "[Ogg Tag]\n  No Ogg tags found.\n"
                               "[WMA Tag]\n  No WMA tags found.\n"
                               "[Cover picture]\n  From: ID3v2 Tag\n  Format: PNG\n"),
            std::string::npos)
      << result.Output;
  // The cover's description is the stream title set when the file was encoded.
  EXPECT_NE(result.Output.find("  Description: Front\n"), std::string::npos) << result.Output;

  // Without the option the block ends with the album.
  const auto plain = RunCli(dir, {"info", mp3.string()});
  EXPECT_EQ(plain.ExitCode, 0);
  // Without --tags, no tag sections appear after the details.
  EXPECT_EQ(plain.Output.find("[ID3v1 Tag]"), std::string::npos) << plain.Output;
}

TEST(CliEndToEndTest, EmptyFolderAndUsageErrors) {
  test::TTempDir dir;
  std::filesystem::create_directories(dir / "empty");
  // A folder with no audio is not an error: exit code 0 and a message. A missing folder and an
  // out-of-range --tolerance both give exit code 2, unlike the exit code 1 seen for unreadable
  // files and unwritable results.
  auto result = RunCli(dir, {"--quiet", (dir / "empty").string()});
  EXPECT_EQ(result.ExitCode, 0);
  EXPECT_NE(result.Output.find("No audio files found."), std::string::npos) << result.Output;

  result = RunCli(dir, {(dir / "missing").string()});
  EXPECT_EQ(result.ExitCode, 2);
  EXPECT_NE(result.Output.find("cannot read folder"), std::string::npos) << result.Output;

  result = RunCli(dir, {"--tolerance", "99", (dir / "empty").string()});
  EXPECT_EQ(result.ExitCode, 2);
  EXPECT_NE(result.Output.find("--tolerance"), std::string::npos) << result.Output;
}

// Starts the command line without waiting for it.
pid_t SpawnCli(const test::TTempDir& home, const std::vector<std::string>& args) {
  // Same environment as RunCli, but the program runs with its output discarded and without waiting
  // for it.
  std::vector<std::string> all = {"env", "XDG_CONFIG_HOME=" + (home / "config").string(),
                                  "XDG_CACHE_HOME=" + (home / "cache").string(), SONALYNE_CLI};
  all.insert(all.end(), args.begin(), args.end());
  return test::SpawnSilently(all);
}

bool WaitFor(const std::function<bool()>& condition) {
  // Polls every 5 ms for up to 120 seconds. On timeout it returns false, so the caller's ASSERT
  // fails instead of hanging.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

TEST(CliEndToEndTest, AKilledDebugRunLeavesTheFileBeingDecoded) {
  test::TTempDir dir;
  const auto longFile = dir / "library" / "long.flac";
  // Ten minutes of audio, so decoding is still running when the kill arrives.
  CopyInto(Encode("melody600.flac", kMelody, 600), longFile);
  // The debug file in the settings folder. It exists while a debug run is working and holds the
  // file being processed.
  const auto debugFile = dir / "config" / "Korvath" / "Sonalyne" / kDebugFileBaseName;
  const pid_t pid = SpawnCli(dir, {"--debug-mode", "--quiet", (dir / "library").string()});
  ASSERT_GT(pid, 0);
  // The entry is written before hashing starts; give the decoder a moment.
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(debugFile); }));
  // The debug entry is written before hashing starts, so a short pause lets decoding begin before
  // the kill.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // WIFSIGNALED confirms the process died from the kill and did not finish first, which would make
  // the check below meaningless.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the search ended before it was killed";
  // After SIGKILL no cleanup runs, so the last debug entry still names the long file.
  EXPECT_EQ(ReadLastDebugEntry(debugFile), longFile.string());
}

TEST(CliEndToEndTest, InterruptStopsTheSearchLikeTheStopButton) {
  test::TTempDir dir;
  CopyInto(Encode("melody600.flac", kMelody, 600), dir / "library" / "long.flac");
  const auto debugFile = dir / "config" / "Korvath" / "Sonalyne" / kDebugFileBaseName;
  // Debug mode only to see when loading has begun.
  const pid_t pid = SpawnCli(dir, {"--debug-mode", "--quiet", (dir / "library").string()});
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(debugFile); }));
  ::kill(pid, SIGINT);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 130);
  EXPECT_FALSE(std::filesystem::exists(debugFile));  // a stop is not a crash
}

}  // namespace
}  // namespace sonalyne
