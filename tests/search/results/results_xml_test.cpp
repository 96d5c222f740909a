#include "search/results/results_xml.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "search/text/match_reason_text.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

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
  const std::vector<TResultGroup> groups = {
      {File("a.mp3", 1000, "x < y", {TMatchRule::Acoustic, 91}),
       File("b.mp3", -1, "bell\x07 here", {TMatchRule::Acoustic, 91})},
      {},
      {File("c.mp3", 5,
            "\xEF\xBF\xBE"
            "ok")},
  };
  std::string error;
  const auto file = ResultsXmlFileName(dir / "results.txt");
  EXPECT_EQ(file, dir / "results.xml");
  ASSERT_TRUE(SaveResultsXml(groups, file, error)) << error;

  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(file.c_str(), pugi::parse_default | pugi::parse_declaration));
  const auto declaration = document.first_child();
  EXPECT_STREQ(declaration.attribute("version").value(), "1.0");
  EXPECT_STREQ(declaration.attribute("encoding").value(), "utf-8");
  const auto duplicates = document.child("XML").child("Duplicates");
  const auto first = duplicates.child("Match1").child("File1");
  const char* fields[] = {"FileName", "FileSize", "Playtime", "Artist",      "Title",
                          "Album",    "Format",   "BitRate",  "MatchReason", "Similarity"};
  size_t index = 0;
  for (auto child : first.children())
    EXPECT_STREQ(child.name(), fields[index++]);
  EXPECT_EQ(index, 10u);
  EXPECT_STREQ(first.child_value("FileName"), "/music/a.mp3");
  EXPECT_STREQ(first.child_value("Playtime"), "00:03:05.50");
  EXPECT_STREQ(first.child_value("Artist"), "Tom & Jerry");
  EXPECT_STREQ(first.child_value("Title"), "x < y");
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
    EXPECT_EQ(MatchReasonText(c.Reason), c.Column);
    EXPECT_EQ(MatchRuleName(c.Reason.Rule), c.Rule);
    EXPECT_EQ(SimilarityText(c.Reason), c.Similarity);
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
  EXPECT_FALSE(SaveResultsXml({}, dir / "missing-folder" / "r.xml", error));
  EXPECT_NE(error.find("r.xml"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(dir / "missing-folder"));
}

}  // namespace
}  // namespace sonalyne
