/*
 * Checks which tag text a metadata read keeps when a file carries several tags. The files have
 * tags assembled byte by byte around an untagged MP3, or are encoded by ffmpeg with chosen
 * metadata. The last test runs a whole search over four tagged tones to check that the same-tags
 * rule groups files by artist and title whatever they sound like.
 */
#include "search/metadata/read_meta_datas.h"

#include <gtest/gtest.h>

#include "search/run/search_run.h"
#include "support/audio_fixtures.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

// An ID3v1 tag: "TAG", title, artist, album (30 bytes each), year, comment, genre.
std::string Id3v1(const std::string& title, const std::string& artist) {
  // Pads with zero bytes, or truncates, so each field has exactly its fixed width and the tag
  // totals 3 + 30 × 3 + 4 + 30 + 1 = 128 bytes.
  const auto field = [](std::string text, size_t size) {
    text.resize(size, '\0');
    return text;
  };
  return "TAG" + field(title, 30) + field(artist, 30) + field("", 30) + field("", 4) + field("", 30) + "\xFF";
}

// An ID3v2.3 tag with text frames (ISO-8859-1), unsynchronised sizes small enough for one byte.
std::string Id3v23(const std::vector<std::pair<std::string, std::string>>& frames) {
  std::string body;
  for (const auto& [id, text] : frames) {
    const std::string content = std::string(1, '\0') + text;
    // Frame layout: the four-character id, a four-byte size of which only the last byte is
    // written, two flag bytes, then the text behind its encoding byte.
    body += id + std::string(3, '\0') + static_cast<char>(content.size()) + std::string(2, '\0') + content;
  }
  return std::string("ID3\x03\x00\x00\x00\x00\x00", 9) + static_cast<char>(body.size()) + body;
}

TMetaDatas Read(const std::filesystem::path& file) {
  TMetaDatas metaDatas{file, {}, {}};
  ReadMetaDatas(metaDatas);
  return metaDatas;
}

TEST(ReadMetaDatasTest, LaterReadersOverrideOnlyWithValues) {
  test::TTempDir dir;
  // Two seconds of mono silence with no Xing frame and no ID3v2 tag, so the only tags in each case
  // are the ones added around it below.
  const std::string audio = test::ReadFile(
      test::EncodeFixture("silence2.mp3", {"-f", "lavfi", "-i", "anullsrc=r=44100:cl=mono", "-t", "2",
                                           "-write_xing", "0", "-id3v2_version", "0"}));
  struct TCase {
    const char* Name;
    std::string Bytes;
    const char* Artist;
    const char* Title;
  };
  // The rows show a non-empty ID3v2 field winning over ID3v1, while an empty one, the TPE1 of the
  // second row, leaves the ID3v1 artist in place. Each field is decided on its own.
  const TCase cases[] = {
      {"v1-only.mp3", audio + Id3v1("T1", "A"), "A", "T1"},
      {"v2-empty-artist.mp3", Id3v23({{"TPE1", ""}, {"TIT2", "T2"}}) + audio + Id3v1("T1", "A"), "A", "T2"},
      {"v2-artist.mp3", Id3v23({{"TPE1", "B"}}) + audio + Id3v1("T1", "A"), "B", "T1"},
      {"none.mp3", audio, "", ""},
  };
  for (const auto& c : cases) {
    test::WriteFile(dir / c.Name, c.Bytes);
    const TMetaDatas read = Read(dir / c.Name);
    EXPECT_EQ(read.Artist, c.Artist) << c.Name;
    EXPECT_EQ(read.Title, c.Title) << c.Name;
  }
  // A path that does not exist reads as empty tags, not as an error.
  EXPECT_EQ(Read(dir / "missing.mp3").Artist, "");
}

TEST(ReadMetaDatasTest, Mp4ArtistWinsOverId3v1) {
  test::TTempDir dir;
  const auto m4a =
      test::EncodeFixture("tagged.m4a", {"-f", "lavfi", "-i", "sine=duration=2", "-c:a", "aac", "-metadata",
                                         "artist=M\u00F6tley", "-metadata", "title=Song"});
  test::WriteFile(dir / "both.m4a", test::ReadFile(m4a) + Id3v1("T1", "A"));
  const TMetaDatas read = Read(dir / "both.m4a");
  EXPECT_EQ(read.Artist, "M\u00F6tley");
  EXPECT_EQ(read.Title, "Song");
}

TEST(ReadMetaDatasTest, TagRuleGroupsDifferentMusicWithEqualTagsIgnoringCaseOfAToZOnly) {
  test::TTempDir dir;
  const auto encode = [&](const char* name, const char* tone, const char* artist, const char* title) {
    const auto file =
        test::EncodeFixture(name, {"-f", "lavfi", "-i", tone, "-metadata", std::string("artist=") + artist,
                                   "-metadata", std::string("title=") + title});
    std::filesystem::copy_file(file, dir / name);
  };
  encode("one.mp3", "sine=frequency=300:duration=20", "Abc Band", "Song One");
  encode("two.mp3", "sine=frequency=2000:duration=40", "ABC BAND", "song one");
  // Á and á differ from A by more than ASCII case, so neither file three nor file four ties with
  // the others or with each other.
  encode("three.mp3", "sine=frequency=5000:duration=30", "\u00C1bc Band", "Song One");
  encode("four.mp3", "sine=frequency=7000:duration=25", "\u00E1BC BAND", "song one");
  TSearchRun run;
  TSearchRequest request;
  request.Folders = {dir.Path()};
  // The files end in lower-case .mp3, so finding them at all needs the extension compared without
  // regard to case.
  request.Extensions = {".MP3"};
  request.Threads = 2;
  ASSERT_TRUE(run.Start(request));
  run.Wait();
  ASSERT_EQ(run.Phase(), TSearchPhase::Completed);
  const std::vector<TMatchGroup> expected = {{dir / "one.mp3", dir / "two.mp3"}};
  EXPECT_EQ(GroupPaths(run.TakeGroups()), expected);
}

}  // namespace
}  // namespace sonalyne
