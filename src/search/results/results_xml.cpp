/*
 * Builds the results document as a pugixml tree: one numbered Match element per group and File
 * element per row, each value passed through XmlSafe, then a Failed section. Saving renders the
 * whole document into a string first and hands it to WriteFileAtomically.
 */
#include "search/results/results_xml.h"

#include <pugixml.hpp>
#include <sstream>

#include "platform/io/atomic_file.h"
#include "platform/text/text_encoding.h"
#include "search/results/file_url.h"
#include "search/text/match_reason_text.h"
#include "search/text/search_texts.h"

namespace sonalyne {
namespace {

// Keeps the characters XML 1.0 allows: tab, line feed, carriage return,
// U+0020..U+D7FF, U+E000..U+FFFD and U+10000 and above. The input is made
// valid UTF-8 first, so what remains is well-formed.
std::string XmlSafe(std::string_view text) {
  // Making the text valid UTF-8 first lets the loop below trust each lead byte's length.
  const std::string valid = SanitizeUtf8(text);
  std::string out;
  out.reserve(valid.size());
  for (size_t i = 0; i < valid.size();) {
    const auto lead = static_cast<unsigned char>(valid[i]);
    // Length from the lead byte: below 0x80 one byte, below 0xE0 two, below 0xF0 three, else four;
    // this relies on valid holding only well-formed sequences.
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string_view sequence(valid.data() + i, length);
    i += length;
    // Control characters other than tab, LF and CR are dropped, since XML 1.0 cannot carry them
    // even as references.
    if (length == 1 && lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r') continue;
    if (sequence == "\xEF\xBF\xBE" || sequence == "\xEF\xBF\xBF") continue;  // U+FFFE, U+FFFF
    out.append(sequence);
  }
  return out;
}

void AddText(pugi::xml_node parent, const char* name, std::string_view value) {
  // pugixml escapes markup characters such as < and & when it writes the text.
  parent.append_child(name).text().set(XmlSafe(value).c_str());
}

}  // namespace

std::string XmlLibraryVersionText() {
  // The library has no call for it; its headers give the version built with.
  constexpr int kVersion = PUGIXML_VERSION;
  // PUGIXML_VERSION is major * 1000 + minor * 10 plus patch; e.g. 1130 gives 1130 / 1000 = 1 and
  // 1130 % 1000 / 10 = 13, so "pugixml 1.13".
  return "pugixml " + std::to_string(kVersion / 1000) + "." + std::to_string(kVersion % 1000 / 10);
}

std::string ResultsXmlText(const std::vector<TResultGroup>& groups, const TFailedFiles& failed) {
  pugi::xml_document document;
  auto declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  auto root = document.append_child("XML");
  auto duplicates = root.append_child("Duplicates");
  for (size_t g = 0; g < groups.size(); ++g) {
    // Element names carry the 1-based position (Match1, Match2, and File1, File2 within each); an
    // empty group still gets its Match element.
    auto match = duplicates.append_child(("Match" + std::to_string(g + 1)).c_str());
    for (size_t n = 0; n < groups[g].size(); ++n) {
      const TFileDetails& file = groups[g][n].Details;
      const TMatchReason& reason = groups[g][n].Reason;
      auto element = match.append_child(("File" + std::to_string(n + 1)).c_str());
      // native() gives the path's raw bytes; XmlSafe may replace some of them, which is why
      // FileURL also carries the exact path.
      AddText(element, "FileName", file.FileName.native());
      AddText(element, "FileSize", std::to_string(file.FileSize));
      AddText(element, "Playtime", SecondsToTimeText(file.PlayTime));
      AddText(element, "Artist", file.Artist);
      AddText(element, "Title", file.Title);
      AddText(element, "Album", file.Album);
      AddText(element, "Format", file.Format);
      AddText(element, "BitRate", file.BitRate);
      AddText(element, "MatchReason", MatchRuleName(reason.Rule));
      AddText(element, "Similarity", SimilarityText(reason));
      AddText(element, "FileURL", FileUrlOfPath(file.FileName));
    }
  }
  auto failedElement = root.append_child("Failed");
  for (const TFailedFile& file : failed) {
    auto element = failedElement.append_child("File");
    AddText(element, "FileName", file.FileName.native());
    AddText(element, "Reason", file.Reason.English());
    AddText(element, "FileURL", FileUrlOfPath(file.FileName));
  }
  std::ostringstream out;
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

std::filesystem::path ResultsXmlFileName(const std::filesystem::path& chosen) {
  std::filesystem::path name = chosen;
  name.replace_extension(".xml");
  return name;
}

bool SaveResultsXml(const std::vector<TResultGroup>& groups, const TFailedFiles& failed,
                    const std::filesystem::path& fileName, std::string& error,
                    const std::atomic<bool>* cancel) {
  return WriteFileAtomically(fileName, ResultsXmlText(groups, failed), &error, cancel);
}

}  // namespace sonalyne
