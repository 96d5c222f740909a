/*
 * Turns the duplicate groups of a command-line search into album pairs and prints them.
 * CliAlbumPairs builds the pairs using the run's album match percent, preferred formats and
 * protected folders. AlbumListing writes one escaped, tab-separated line per pair.
 * AlbumRemovableFiles turns the marks of every pair back into file names through the same groups.
 */
#include "cli/album_output.h"

#include "cli/cli_options.h"
#include "cli/output_escape.h"
#include "cli/removable_output.h"
#include "search/cleanup/protected_folders.h"
#include "search/text/search_texts.h"

namespace sonalyne {

TAlbumPairs CliAlbumPairs(const std::vector<TResultGroup>& groups, const TFolderFiles& listed,
                          const TCliOptions& options) {
  TAlbumOptions albumOptions;
  albumOptions.MatchPercent = options.Settings.AlbumMatchPercent;
  albumOptions.Preferred = TPreferredFormats(options.Settings.PreferredFormats);
  // The lambda captures this shared pointer by value, so the folder list stays alive as long as
  // any copy of IsProtected does, even after this function returns.
  const auto protectedFolders = std::make_shared<const TProtectedFolders>(CliProtectedFolders(options));
  albumOptions.IsProtected = [protectedFolders](const std::filesystem::path& fileName) {
    return protectedFolders->Contains(fileName);
  };
  return FindAlbumPairs(groups, listed, albumOptions);
}

std::string AlbumListing(const TAlbumPairs& albums, char decimalSeparator) {
  std::string out;
  for (const TAlbumPair& pair : albums.Pairs) {
    const TAlbumFolder& a = albums.FolderA(pair);
    const TAlbumFolder& b = albums.FolderB(pair);
    for (const std::string& field : {a.Folder.native(), b.Folder.native(), std::to_string(pair.SharedTracks),
                                     std::to_string(a.Files.size()), std::to_string(b.Files.size()),
                                     FileSizeToText(a.Size, decimalSeparator)})
      out += EscapeField(field) + "\t";
    // The size of B ends the line with a line end instead of a tab, so each pair gives seven
    // fields.
    out += EscapeField(FileSizeToText(b.Size, decimalSeparator)) + "\n";
  }
  return out;
}

std::vector<std::filesystem::path> AlbumRemovableFiles(const TAlbumPairs& albums,
                                                       const std::vector<TResultGroup>& groups) {
  std::vector<std::filesystem::path> files;
  // Each mark indexes groups by group and row, so `groups` must be the list the pairs were built
  // from.
  for (const TAlbumFileRef& ref : MarksOfEveryPair(albums).Marked)
    files.push_back(groups[ref.Group][ref.Row].Details.FileName);
  return files;
}

}  // namespace sonalyne
