/*
 * Checks the results document and the text pieces it shares with the window. It covers element
 * order and names, escaping, dropping characters XML cannot hold, the failed-files section, match
 * reason and similarity for each rule, and the file URL of a path. It also checks what a save that
 * fails or is stopped leaves on disk. Documents are read back with pugixml rather than compared as
 * text.
 */
#include "search/results/results_xml.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "search/results/file_url.h"
#include "search/text/match_reason_text.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

// Every row has a play time of 185.5 s, written as 00:03:05.50, and an artist with an ampersand
// that must survive escaping.
TResultRow File(const std::string& name, int64_t size, const std::string& title, TMatchReason reason = {}) {
  TFileDetails file;
  file.FileName = "/music/" + name;
  file.FileSize = size;
  file.PlayTime = 185.5;
  file.BitRate = "128 kbps";
  file.Artist = "Tom & Jerry";
  file.Title = title;
  file.Format = "MPEG I Layer 3";
  return {file, reason};
}

TEST(ResultsXmlTest, TwoGroupsReadBackWithEscapesAndForbiddenCharactersDropped) {
  test::TTempDir dir;
  // The second group is empty and must still produce its Match element. The BEL in the second
  // title and the three bytes before "ok" are characters XML cannot carry, so only the text around
  // them is expected back.
  const std::vector<TResultGroup> groups = {
      {File("a.mp3", 1000, "x < y", {TMatchRule::Acoustic, 91}),
       File("b.mp3", -1, "bell\x07 here", {TMatchRule::Acoustic, 91})},
      {},
      {File("c.mp3", 5,
            "\xEF\xBF\xBE"
            "ok")},
  };
  std::string error;
  // Only the extension changes: results.txt becomes results.xml in the same folder.
  const auto file = ResultsXmlFileName(dir / "results.txt");
  EXPECT_EQ(file, dir / "results.xml");
  const TFailedFiles failed = {{"/music/broken.mp3", "not an audio stream"},
                               {"/music/caf\xE9.ogg", "decoder error at 01:23"}};
  ASSERT_TRUE(SaveResultsXml(groups, failed, file, error)) << error;

  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(file.c_str(), pugi::parse_default | pugi::parse_declaration));
  const auto declaration = document.first_child();
  EXPECT_STREQ(declaration.attribute("version").value(), "1.0");
  EXPECT_STREQ(declaration.attribute("encoding").value(), "utf-8");
  const auto duplicates = document.child("XML").child("Duplicates");
  const auto first = duplicates.child("Match1").child("File1");
  const char* fields[] = {"FileName", "FileSize", "Playtime",    "Artist",     "Title",  "Album",
                          "Format",   "BitRate",  "MatchReason", "Similarity", "FileURL"};
  size_t index = 0;
  // Walks the children in document order, so an element out of place fails against the fields
  // list.
  for (auto child : first.children())
    EXPECT_STREQ(child.name(), fields[index++]);
  EXPECT_EQ(index, 11u);
  EXPECT_STREQ(first.child_value("FileURL"), "file:///music/a.mp3");
  EXPECT_STREQ(first.child_value("FileName"), "/music/a.mp3");
  EXPECT_STREQ(first.child_value("Playtime"), "00:03:05.50");
  EXPECT_STREQ(first.child_value("Artist"), "Tom & Jerry");
  EXPECT_STREQ(first.child_value("Title"), "x < y");
  // A size of -1 is written as it stands, not left out.
  EXPECT_STREQ(duplicates.child("Match1").child("File2").child_value("FileSize"), "-1");
  EXPECT_STREQ(duplicates.child("Match1").child("File2").child_value("Title"), "bell here");
  EXPECT_TRUE(duplicates.child("Match2"));
  EXPECT_FALSE(duplicates.child("Match2").first_child());
  EXPECT_STREQ(duplicates.child("Match3").child("File1").child_value("Title"), "ok");
  EXPECT_STREQ(first.child_value("MatchReason"), "Acoustic");
  EXPECT_STREQ(first.child_value("Similarity"), "91");
  // A row without a reason (added by hand, not by a search) has both empty.
  EXPECT_TRUE(duplicates.child("Match3").child("File1").child("MatchReason"));
  EXPECT_STREQ(duplicates.child("Match3").child("File1").child_value("MatchReason"), "");
  // The files whose sound could not be read follow the groups, each with its
  // reason; a name that is not UTF-8 is shown as near as text allows, and
  // its URL keeps the exact bytes.
  EXPECT_STREQ(duplicates.next_sibling().name(), "Failed");
  const auto broken = document.child("XML").child("Failed").child("File");
  EXPECT_STREQ(broken.child_value("FileName"), "/music/broken.mp3");
  EXPECT_STREQ(broken.child_value("Reason"), "not an audio stream");
  const auto cafe = broken.next_sibling("File");
  // The lone byte E9 is not valid UTF-8, so it shows as U+FFFD in the name, while the URL below
  // percent-encodes the byte unchanged.
  EXPECT_STREQ(cafe.child_value("FileName"), "/music/caf\uFFFD.ogg");
  EXPECT_STREQ(cafe.child_value("Reason"), "decoder error at 01:23");
  EXPECT_STREQ(cafe.child_value("FileURL"), "file:///music/caf%E9.ogg");
  EXPECT_FALSE(cafe.next_sibling());
  // Only the document itself is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

// What the window's column, the command line's two last fields and the
// document's two last elements say for a file joined by each rule.
TEST(ResultsXmlTest, ReasonOfEveryRuleInColumnFieldsAndElements) {
  struct TCase {
    TMatchReason Reason;
    const char* Column;
    const char* Rule;  // the command line's field and the MatchReason element
    const char* Similarity;
  };
  const TCase cases[] = {
      {{TMatchRule::SameContent}, "Same content", "Same content", ""},
      {{TMatchRule::Fingerprint, 97}, "Fingerprint 97 %", "Fingerprint", "97"},
      {{TMatchRule::Acoustic, 88}, "Acoustic 88 %", "Acoustic", "88"},
      {{TMatchRule::SameTags}, "Same tags", "Same tags", ""},
      {{}, "", "", ""},
  };
  std::vector<TResultGroup> groups;
  for (const TCase& c : cases) {
    // The column puts a percent sign after the similarity, while the rule name and the similarity
    // element keep the two apart. Rules without a similarity leave it empty.
    EXPECT_EQ(MatchReasonText(c.Reason), c.Column);
    EXPECT_EQ(MatchRuleName(c.Reason.Rule), c.Rule);
    EXPECT_EQ(SimilarityText(c.Reason), c.Similarity);
    // One single-row group per case, so case g lands in element Match(g + 1).
    groups.push_back({File("a.mp3", 1, "t", c.Reason)});
  }
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(ResultsXmlText(groups).c_str()));
  for (size_t g = 0; g < std::size(cases); ++g) {
    const auto file =
        document.child("XML").child("Duplicates").child(("Match" + std::to_string(g + 1)).c_str());
    EXPECT_STREQ(file.child("File1").child_value("MatchReason"), cases[g].Rule);
    EXPECT_STREQ(file.child("File1").child_value("Similarity"), cases[g].Similarity);
  }
}

TEST(ResultsXmlTest, AFailedSaveSaysWhyAndLeavesNothing) {
  test::TTempDir dir;
  std::string error;
  // The parent folder is missing, so the save must fail, name the file in its error and create no
  // folder.
  EXPECT_FALSE(SaveResultsXml({}, {}, dir / "missing-folder" / "r.xml", error));
  EXPECT_NE(error.find("r.xml"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(dir / "missing-folder"));

  // A stop asked for before the document is in place leaves the earlier one,
  // and no temporary file.
  test::WriteFile(dir / "r.xml", "earlier");
  // The stop flag is already set when the save begins.
  const std::atomic<bool> stopped{true};
  EXPECT_FALSE(SaveResultsXml({}, {}, dir / "r.xml", error, &stopped));
  EXPECT_EQ(test::ReadFile(dir / "r.xml"), "earlier");
  // Only r.xml remains, so no temporary file was left beside it.
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()),
      1);
}

// Percent-decoding the URL gives back the path's exact bytes, whatever they are.
TEST(ResultsXmlTest, FileUrlKeepsTheExactBytesOfEveryPath) {
  const auto decode = [](const std::string& url) {
    std::string bytes;
    for (size_t i = std::string("file://").size(); i < url.size(); ++i) {
      if (url[i] == '%') {
        bytes.push_back(static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16)));
        i += 2;
      } else {
        bytes.push_back(url[i]);
      }
    }
    return bytes;
  };
  const struct {
    std::string Path;
    std::string Url;
  } cases[] = {
      {"/music/a-b_c.~1.mp3", "file:///music/a-b_c.~1.mp3"},
      {"/music/rock & roll/50% #1?.mp3", "file:///music/rock%20%26%20roll/50%25%20%231%3F.mp3"},
      {"/music/caf\xE9\xFF.mp3", "file:///music/caf%E9%FF.mp3"},
      {"/music/Zo\xC3\xAB.flac", "file:///music/Zo%C3%AB.flac"},
      {"/music/two\nlines\t.mp3", "file:///music/two%0Alines%09.mp3"},
  };
  for (const auto& c : cases) {
    // Letters, digits, '-', '_', '.', '~' and '/' stay literal. Space, '&', '%', '#', '?' and
    // control bytes are escaped with upper-case hex.
    const std::string url = FileUrlOfPath(c.Path);
    EXPECT_EQ(url, c.Url);
    EXPECT_EQ(decode(url), c.Path);
  }
  const std::string relative = FileUrlOfPath("song.mp3");
  // A relative path is first made absolute against the current directory.
  EXPECT_EQ(decode(relative), (std::filesystem::current_path() / "song.mp3").native());
}

}  // namespace
}  // namespace sonalyne
