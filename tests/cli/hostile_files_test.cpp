// Crafted files that cost a careless program gigabytes of memory or minutes of
// time, run through the command line with a memory bound and a deadline; and
// what cannot be read is said, never skipped in silence.
#include "support/hostile_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "support/audio_fixtures.h"
#include "support/bounded_run.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

// Puts the lavfi sine source (twelve seconds at 440 Hz, 44100 Hz) before the codec arguments, so
// codec options apply to the output, and returns the fixture's path; callers read its bytes as the
// clean audio behind each crafted header.
std::filesystem::path Tone(const std::string& name, std::vector<std::string> codec) {
  std::vector<std::string> args = {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=12"};
  args.insert(args.end(), codec.begin(), codec.end());
  return test::EncodeFixture(name, args);
}

// Matches may overlap, because each search restarts one byte past the previous hit rather than
// past its end: "aaa" holds "aa" twice.
size_t Occurrences(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

// Each test gets a fresh temporary folder, and a way to run the command line inside it.
class HostileFilesTest : public ::testing::Test {
 protected:
  // Puts the binary first and points the XDG config and cache folders into the test's folder, so
  // no user settings or cache are read or written; `bounds` is a copy, so these entries stay local
  // to this call.
  test::TBoundedResult RunCli(std::vector<std::string> args, test::TBounds bounds = {}) {
    args.insert(args.begin(), SONALYNE_CLI);
    bounds.Environment.push_back("XDG_CONFIG_HOME=" + (Dir / "config").string());
    bounds.Environment.push_back("XDG_CACHE_HOME=" + (Dir / "cache").string());
    return test::RunBounded(args, bounds);
  }

  // The root for settings, cache and the libraries each test builds.
  test::TTempDir Dir;
};

// Each case is built in an emptied folder, then run twice: `info --tags` on every file and a
// four-thread search of the folder, both under the memory and time bounds.
TEST_F(HostileFilesTest, BoundedMemoryAndTimeForEachCraftedFile) {
  // The clean encodings are read once; each case wraps its crafted data around these bytes.
  const std::string mp3 = test::ReadFile(Tone("tone12.mp3", {"-c:a", "libmp3lame"}));
  const std::string flac = test::ReadFile(Tone("tone12.flac", {"-c:a", "flac"}));
  const std::string ogg = test::ReadFile(Tone("tone12.ogg", {"-c:a", "libvorbis"}));
  const std::string m4a = test::ReadFile(Tone("tone12_titled.m4a", {"-c:a", "aac", "-metadata", "title=x"}));
  const std::string wav = test::ReadFile(Tone("tone12.wav", {"-c:a", "pcm_s16le"}));
  struct TCase {
    std::string Name;
    std::function<void(const std::filesystem::path& folder)> Make;
    std::string InfoShows;  // a line `info` prints for the first file
    // 1 for a file without audio: it is named as one that could not be
    // compared, and info says it is not an audio file.
    int SearchStatus = 0;
  };
  // Cases that leave SearchStatus at 0 expect both runs to succeed.
  const std::vector<TCase> cases = {
      {"four mp3 files behind a compressed frame of 4 GiB of zeros",
       [&](const std::filesystem::path& folder) {
         // 4 << 30 is 4,294,967,296 bytes of zeros behind one compressed frame; four identical
         // files let the four search threads meet several at once.
         const std::string file = test::CompressedFrameBombTag(uint64_t{4} << 30) + mp3;
         for (int i = 0; i < 4; ++i)
           test::WriteFile(folder / ("bomb" + std::to_string(i) + ".mp3"), file);
       },
       "Format: MPEG I Layer 3"},
      {"mp3 with 100,000 TXXX frames",
       [&](const std::filesystem::path& folder) {
         test::WriteFile(folder / "txxx.mp3", test::ManyUserTextFramesTag(100000) + mp3);
       },
       "Format: MPEG I Layer 3"},
      {"flac with 100,000 comments",
       [&](const std::filesystem::path& folder) {
         test::WriteFile(folder / "comments.flac", test::FlacWithComments(flac, 100000));
       },
       "Format: Free Lossless Audio Codec"},
      {"ogg with 100,000 comments",
       [&](const std::filesystem::path& folder) {
         test::WriteFile(folder / "comments.ogg", test::OggVorbisWithComments(ogg, 100000));
       },
       "Format: Ogg Vorbis"},
      {"eight mp3 files behind compressed titles of 16 MB",
       [&](const std::filesystem::path& folder) {
         // The title is 16,000,000 bytes before compression; eight copies outnumber the four
         // threads, so each thread can meet more than one.
         const std::string file = test::CompressedTitleTag(std::string(16'000'000, 'x')) + mp3;
         for (int i = 0; i < 8; ++i)
           test::WriteFile(folder / ("title" + std::to_string(i) + ".mp3"), file);
       },
       "Format: MPEG I Layer 3"},
      {"m4a with 20,000 empty title items",
       [&](const std::filesystem::path& folder) {
         test::WriteFile(folder / "items.m4a", test::Mp4WithEmptyItems(m4a, 20000));
       },
       "Format: MPEG 4"},
      // FFmpeg decodes both, so they are audio files, however many blocks and chunks come first.
      {"flac with 5,000 metadata blocks",
       [&](const std::filesystem::path& folder) {
         test::WriteFile(folder / "blocks.flac", test::FlacWithPaddingBlocks(flac, 5000));
       },
       "Format: Free Lossless Audio Codec"},
      {"wav with 1,000,000 JUNK chunks",
       [&](const std::filesystem::path& folder) {
         test::WriteFile(folder / "junk.wav", test::WaveWithJunkChunks(wav, 1000000));
       },
       "Format: WAV PCM"},
      {"50 GB wav of zero chunks",
       [&](const std::filesystem::path& folder) {
         // 50 << 30 is 53,687,091,200 bytes; only a "File: " line is expected, with status 1,
         // because this file is counted as one without audio.
         test::WriteZeroChunkWave(folder / "zeros.wav", uint64_t{50} << 30);
       },
       "File: ", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The same folder serves every case, so removing it first keeps files from earlier cases out
    // of this run.
    const auto folder = Dir / "library";
    test::RemoveTree(folder);
    c.Make(folder);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      files.push_back(entry.path().string());
    // Sorting fixes the order in which info receives the files, whatever order directory_iterator
    // yields.
    std::sort(files.begin(), files.end());

    std::vector<std::string> info = {"info", "--tags"};
    info.insert(info.end(), files.begin(), files.end());
    const auto shown = RunCli(info);
    EXPECT_FALSE(shown.TimedOut || shown.OverMemory)
        << "info: " << shown.PeakResidentBytes / (1 << 20) << " MiB at most";
    EXPECT_EQ(shown.ExitCode, c.SearchStatus) << shown.Output.substr(0, 2000);
    // The expected line may stand anywhere in the output; only the first 2000 characters are shown
    // on failure to keep the log short.
    EXPECT_NE(shown.Output.find(c.InfoShows), std::string::npos) << shown.Output.substr(0, 2000);

    const auto searched = RunCli({"--quiet", "--threads", "4", folder.string()});
    EXPECT_FALSE(searched.TimedOut || searched.OverMemory)
        << "search: " << searched.PeakResidentBytes / (1 << 20) << " MiB at most";
    EXPECT_EQ(searched.ExitCode, c.SearchStatus) << searched.Output;
  }
}

TEST_F(HostileFilesTest, AHugeSettingsFileIsIgnoredWithANotice) {
  test::WriteFile(Dir / "music/a.mp3", test::ReadFile(Tone("tone12.mp3", {"-c:a", "libmp3lame"})));
  // 3 << 30 is 3,221,225,472 bytes written sparse, far above the 4 MB limit the notice names, yet
  // cheap on disk; the small settings text is given to the writer with it.
  test::WriteSparseFile(Dir / "config/Korvath/Sonalyne/sonalyne.ini", "[Compare options]\r\nFFT size=6\r\n",
                        uint64_t{3} << 30);
  const auto result = RunCli({"--quiet", (Dir / "music").string()});
  EXPECT_FALSE(result.TimedOut || result.OverMemory)
      << result.PeakResidentBytes / (1 << 20) << " MiB at most";
  EXPECT_EQ(result.ExitCode, 0) << result.Output;
  EXPECT_NE(
      result.Output.find("sonalyne-cli: The settings file " +
                         (Dir / "config/Korvath/Sonalyne/sonalyne.ini").string() + " is larger than 4 MB"),
      std::string::npos)
      << result.Output;
  // The command must leave the oversized file as it was, still exactly 3 GiB.
  EXPECT_EQ(std::filesystem::file_size(Dir / "config/Korvath/Sonalyne/sonalyne.ini"), uint64_t{3} << 30);
}

TEST_F(HostileFilesTest, InfoSaysWhatIsNotARegularFileAndGoesOn) {
  const auto mp3 = Tone("tone12.mp3", {"-c:a", "libmp3lame"});
  // A FIFO with no writer would hold an open for reading forever, and the link to /dev/zero gives
  // an endless stream; both carry an audio extension.
  ASSERT_EQ(::mkfifo((Dir / "fifo.mp3").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", Dir / "device.mp3");
  const auto result =
      RunCli({"info", (Dir / "fifo.mp3").string(), (Dir / "device.mp3").string(), mp3.string()});
  EXPECT_FALSE(result.TimedOut || result.OverMemory);
  // Status 1 because two of the three inputs failed, while the real file named last must still be
  // described.
  EXPECT_EQ(result.ExitCode, 1);
  for (const char* name : {"fifo.mp3", "device.mp3"})
    EXPECT_NE(result.Output.find("sonalyne-cli info: '" + (Dir / name).string() + "' is not a regular file"),
              std::string::npos)
        << result.Output;
  EXPECT_NE(result.Output.find("File: " + mp3.string() + "\nFormat: MPEG I Layer 3"), std::string::npos)
      << result.Output;
}

TEST_F(HostileFilesTest, DeepTreesAreSearchedAndWhatCannotBeReadIsReported) {
  const std::string mp3 = test::ReadFile(Tone("tone12.mp3", {"-c:a", "libmp3lame"}));
  const auto library = Dir / "library";
  // 150 levels of 30-character names add at least 31 bytes each, over 4650 bytes in all, which the
  // next assertion checks is beyond 4096.
  const auto deep = test::MakeDeepTree(library / "deep", 150, std::string(30, 'd'), "song.mp3", mp3);
  ASSERT_GT(deep.native().size(), 4096u);
  test::WriteFile(library / "song copy.mp3", mp3);
  const auto result = RunCli({"--quiet", "--min-playtime", "10", library.string()});
  EXPECT_FALSE(result.TimedOut || result.OverMemory);
  EXPECT_EQ(result.ExitCode, 0) << result.Output.substr(0, 500);
  // The deep path followed by a tab is the first field of that file's listing line.
  EXPECT_NE(result.Output.find(deep.string() + "\t"), std::string::npos) << result.Output.substr(0, 500);
  EXPECT_NE(result.Output.find("1 group of duplicates (2 files) among 2 audio files."), std::string::npos);

  // Unreadable things, as a user who is not root meets them.
  for (const char* name : {"closed/a.mp3", "listable/b.mp3", "secret.mp3"})
    test::WriteFile(library / name, mp3);
  // Mode 0 on a folder forbids listing it; 0444 allows listing but, lacking the execute bit, not
  // entering; mode 0 on the file forbids opening it.
  ASSERT_EQ(::chmod((library / "closed").c_str(), 0), 0);
  ASSERT_EQ(::chmod((library / "listable").c_str(), 0444), 0);
  ASSERT_EQ(::chmod((library / "secret.mp3").c_str(), 0), 0);
  test::TBounds asAnyone;
  // Root would bypass these permission bits, so the run must drop those powers.
  asAnyone.WithoutRootPowers = true;
  const auto skipped = RunCli({"--quiet", "--min-playtime", "10", library.string()}, asAnyone);
  // Status 1 because some parts of the library could not be read.
  EXPECT_EQ(skipped.ExitCode, 1) << skipped.Output.substr(0, 500);
  // The unreadable file counts once: among the files that could not be compared, with its reason.
  EXPECT_NE(skipped.Output.find(". 1 folder could not be read. 1 folder could be listed but not entered. 1 "
                                "file could not be compared.\n"),
            std::string::npos)
      << skipped.Output.substr(0, 500);
  // The file is named with the reason.
  EXPECT_NE(
      skipped.Output.find("\n" + (library / "secret.mp3").string() + "\tcannot open (Permission denied)\n"),
      std::string::npos)
      << skipped.Output.substr(0, 500);
}

TEST_F(HostileFilesTest, AStoppedSearchSaysSoOnce) {
  // Decoding fifty gigabytes would take minutes; Ctrl-C comes once it has begun.
  test::WriteSparseFile(
      Dir / "music/huge.wav",
      std::string("RIFF\xFF\xFF\xFF\xFFWAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xAC\0\0\x10\xB1\x02\0\x04\0\x10\0"
                  "data\0\0\0\0",
                  44),
      uint64_t{50} << 30);
  test::TBounds bounds;
  // The interrupt waits until "Stage 1 of 2" is shown, so it arrives after decoding of the sparse
  // file has begun.
  bounds.InterruptWhenShown = "Stage 1 of 2";
  const auto result = RunCli({(Dir / "music").string()}, bounds);
  EXPECT_FALSE(result.TimedOut || result.OverMemory);
  // 130 is 128 plus SIGINT's number 2, the shell's status for a run ended by Ctrl-C.
  EXPECT_EQ(result.ExitCode, 130) << result.Output;
  // The notice must come exactly once, even though the stop is seen while a search is underway.
  EXPECT_EQ(Occurrences(result.Output, "Search aborted."), 1u) << result.Output;
}

}  // namespace
}  // namespace sonalyne
