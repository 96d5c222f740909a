#include "search/results/results_xml.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "support/temp_dir.h"

namespace sonalyne {
namespace {

TFileDetails File(const std::string& name, int64_t size, const std::string& title) {
  TFileDetails file;
  file.FileName = "/music/" + name;
  file.FileSize = size;
  file.PlayTime = 185.5;
  file.BitRate = "128 kbps";
  file.Artist = "Tom & Jerry";
  file.Title = title;
  file.Format = "MPEG I Layer 3";
  return file;
}

TEST(ResultsXmlTest, TwoGroupsReadBackWithEscapesAndForbiddenCharactersDropped) {
  test::TTempDir dir;
  const std::vector<TResultGroup> groups = {
      {File("a.mp3", 1000, "x < y"), File("b.mp3", -1, "bell\x07 here")},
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
  const char* fields[] = {"FileName", "FileSize", "Playtime", "Artist",
                          "Title",    "Album",    "Format",   "BitRate"};
  size_t index = 0;
  for (auto child : first.children())
    EXPECT_STREQ(child.name(), fields[index++]);
  EXPECT_EQ(index, 8u);
  EXPECT_STREQ(first.child_value("FileName"), "/music/a.mp3");
  EXPECT_STREQ(first.child_value("Playtime"), "00:03:05.50");
  EXPECT_STREQ(first.child_value("Artist"), "Tom & Jerry");
  EXPECT_STREQ(first.child_value("Title"), "x < y");
  EXPECT_STREQ(duplicates.child("Match1").child("File2").child_value("FileSize"), "-1");
  EXPECT_STREQ(duplicates.child("Match1").child("File2").child_value("Title"), "bell here");
  EXPECT_TRUE(duplicates.child("Match2"));
  EXPECT_FALSE(duplicates.child("Match2").first_child());
  EXPECT_STREQ(duplicates.child("Match3").child("File1").child_value("Title"), "ok");
  // Only the document itself is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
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
