#include "search/albums/album_pairs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace sonalyne {
namespace {

constexpr const char* kFlac = "Free Lossless Audio Codec";
constexpr const char* kMp3 = "MPEG I Layer 3";

// One listed audio file: its path, the track it holds (files of one track
// form a group; 0: a track no other file has) and its format.
struct TFile {
  std::string Path;
  int Track = 0;
  const char* Format = kMp3;
  int64_t BitRate = 320000;
  int32_t SoundSet = 0;     // copies of a track with another number joined it by their tags alone
  double PlayTime = 200;    // seconds
  const char* Unread = "";  // why its sound was not read in full
};

// A library of files in folders, the groups their tracks make and the listing
// of every file.
struct TLibrary {
  std::vector<TResultGroup> Groups;
  TFolderFiles Listed;
};

TLibrary Library(const std::vector<TFile>& files) {
  TLibrary library;
  std::map<int, TResultGroup> byTrack;
  for (const TFile& file : files) {
    TFileDetails details;
    details.FileName = file.Path;
    details.FileSize = 1000;
    details.Format = file.Format;
    details.BitRateValue = file.BitRate;
    details.PlayTime = file.PlayTime;
    library.Listed.Add(details.FileName, details.FileSize);
    if (file.Track != 0) byTrack[file.Track].push_back(TResultRow{details, {}, file.SoundSet, file.Unread});
  }
  for (auto& [track, group] : byTrack)
    if (group.size() > 1) library.Groups.push_back(std::move(group));
  return library;
}

// "m/a/01.mp3" ... for tracks first .. last of an album in folder.
std::vector<TFile> Album(const std::string& folder, int first, int last, const char* format = kMp3,
                         int64_t bitRate = 320000, int trackBase = 0) {
  std::vector<TFile> files;
  const std::string extension = format == kFlac ? ".flac" : ".mp3";
  for (int t = first; t <= last; ++t)
    files.push_back(TFile{folder + "/" + (t < 10 ? "0" : "") + std::to_string(t) + extension,
                          trackBase == 0 ? t : trackBase + t, format, bitRate});
  return files;
}

std::vector<TFile> Join(std::initializer_list<std::vector<TFile>> parts) {
  std::vector<TFile> all;
  for (const auto& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A found pair as the tests state it: the folder kept, the other one, how
// many tracks they share and the file names of the other folder that are marked.
struct TExpectedPair {
  std::string Kept;
  std::string Other;
  int32_t Shared;
  std::set<std::string> Marked;
};

std::vector<TExpectedPair> Found(const TLibrary& library, const TAlbumOptions& options = {}) {
  const TAlbumPairs albums = FindAlbumPairs(library.Groups, library.Listed, options);
  std::vector<TExpectedPair> pairs;
  for (const TAlbumPair& pair : albums.Pairs) {
    TExpectedPair& found = pairs.emplace_back();
    found.Kept = albums.FolderA(pair).Folder.native();
    found.Other = albums.FolderB(pair).Folder.native();
    found.Shared = pair.SharedTracks;
    for (const TAlbumFileRef& ref : pair.Marked) {
      const auto& fileName = library.Groups[ref.Group][ref.Row].Details.FileName;
      EXPECT_EQ(fileName.parent_path(), albums.FolderB(pair).Folder)
          << "a marked file outside the other folder";
      found.Marked.insert(fileName.filename().native());
    }
  }
  return pairs;
}

void ExpectPairs(const std::vector<TExpectedPair>& found, const std::vector<TExpectedPair>& expected) {
  ASSERT_EQ(found.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("pair " + std::to_string(i));
    EXPECT_EQ(found[i].Kept, expected[i].Kept);
    EXPECT_EQ(found[i].Other, expected[i].Other);
    EXPECT_EQ(found[i].Shared, expected[i].Shared);
    EXPECT_EQ(found[i].Marked, expected[i].Marked);
  }
}

TEST(AlbumPairsTest, FolderLayouts) {
  const std::set<std::string> mp3s1to4 = {"01.mp3", "02.mp3", "03.mp3", "04.mp3"};
  struct TLayout {
    const char* Name;
    std::vector<TFile> Files;
    std::vector<std::string> Protected;
    std::vector<TExpectedPair> Pairs;
  };
  const std::vector<TLayout> layouts = {
      {"the same album in two formats: the lossless folder stays",
       Join({Album("m/mp3", 1, 4), Album("m/flac", 1, 4, kFlac, 900000)}),
       {},
       {{"m/flac", "m/mp3", 4, mp3s1to4}}},
      {"one album a subset of another: only the tracks both hold are marked",
       Join({Album("m/full", 1, 10, kMp3, 192000), Album("m/best of", 3, 6, kFlac, 900000)}),
       {},
       {{"m/best of", "m/full", 4, {"03.mp3", "04.mp3", "05.mp3", "06.mp3"}}}},
      {"two discs of one album: each disc folder pairs with its copy",
       Join({Album("m/a/CD1", 1, 3, kFlac, 900000), Album("m/a/CD2", 4, 6, kFlac, 900000),
             Album("m/b/CD1", 1, 3), Album("m/b/CD2", 4, 6)}),
       {},
       {{"m/a/CD1", "m/b/CD1", 3, {"01.mp3", "02.mp3", "03.mp3"}},
        {"m/a/CD2", "m/b/CD2", 3, {"04.mp3", "05.mp3", "06.mp3"}}}},
      {"a compilation holding one track of an album is no pair",
       Join(
           {Album("m/album", 1, 10), Album("m/hits", 1, 14, kMp3, 320000, 100), {TFile{"m/hits/15.mp3", 7}}}),
       {},
       {}},
      {"an album split over two folders: each part pairs with the whole",
       Join({Album("m/whole", 1, 8, kFlac, 900000), Album("m/part one", 1, 4), Album("m/part two", 5, 8)}),
       {},
       {{"m/whole", "m/part one", 4, mp3s1to4},
        {"m/whole", "m/part two", 4, {"05.mp3", "06.mp3", "07.mp3", "08.mp3"}}}},
      {"a protected folder that loses is never marked",
       Join({Album("m/kept", 1, 4, kMp3, 128000), Album("m/flac", 1, 4, kFlac, 900000)}),
       {"m/kept"},
       {{"m/flac", "m/kept", 4, {}}}},
      {"a protected folder that stays lets the other be marked",
       Join({Album("m/mp3", 1, 4, kMp3, 128000), Album("m/kept", 1, 4, kFlac, 900000)}),
       {"m/kept"},
       {{"m/kept", "m/mp3", 4, mp3s1to4}}},
  };
  for (const TLayout& layout : layouts) {
    SCOPED_TRACE(layout.Name);
    TAlbumOptions options;
    options.IsProtected = [&](const std::filesystem::path& file) {
      for (const std::string& folder : layout.Protected)
        if (file.parent_path() == folder) return true;
      return false;
    };
    ExpectPairs(Found(Library(layout.Files), options), layout.Pairs);
  }
}

TEST(AlbumPairsTest, OnlyACopyOfTheSameSoundReadInFullWithAWholeCopyKeptIsMarked) {
  std::vector<TFile> files = Join({Album("m/flac", 1, 4, kFlac, 900000), Album("m/mp3", 1, 4)});
  files[5].SoundSet = 1;                      // 02.mp3 matched 02.flac by its tags alone
  files[2].PlayTime = 100;                    // 03.flac is cut short: it cannot stand in for 03.mp3
  files[7].Unread = "decoded only to 00:05";  // 04.mp3 was not read in full
  const auto pairs = Found(Library(files));
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].Shared, 4);  // they still share four tracks
  EXPECT_EQ(pairs[0].Marked, std::set<std::string>{"01.mp3"});
}

TEST(AlbumPairsTest, ThresholdCountsTheSmallerFoldersFilesWithADuplicate) {
  // The smaller folder has 5 files, 4 of them in the larger one: 80 %.
  const TLibrary library = Library(
      Join({Album("m/large", 1, 9), Album("m/small", 1, 4, kMp3, 128000), {TFile{"m/small/bonus.mp3", 0}}}));
  struct TCase {
    int32_t Percent;
    bool Pair;
  };
  for (const TCase c : {TCase{50, true}, TCase{80, true}, TCase{81, false}, TCase{100, false}}) {
    TAlbumOptions options;
    options.MatchPercent = c.Percent;
    EXPECT_EQ(Found(library, options).size(), c.Pair ? 1u : 0u) << c.Percent << " %";
  }
  // All files of the smaller folder: a pair even at 100 %.
  TAlbumOptions all;
  all.MatchPercent = 100;
  EXPECT_EQ(Found(Library(Join({Album("m/large", 1, 9), Album("m/small", 1, 4)})), all).size(), 1u);
  // Two of the smaller folder's four: a pair at 50 %, the lowest setting, not at 51 %.
  const TLibrary half =
      Library(Join({Album("m/a", 1, 6), Album("m/b", 1, 2), Album("m/b", 3, 4, kMp3, 0, 50)}));
  all.MatchPercent = 50;
  EXPECT_EQ(Found(half, all).size(), 1u);
  all.MatchPercent = 51;
  EXPECT_EQ(Found(half, all).size(), 0u);
  // One file in common is a duplicate file, not an album, however small the folder.
  EXPECT_TRUE(Found(Library({TFile{"m/single/a.mp3", 1}, TFile{"m/album/a.flac", 1, kFlac}})).empty());
}

TEST(AlbumPairsTest, ListedFilesWithoutDuplicateCountAndTracksOnlyInOneFolderAreShown) {
  // A: 12 tracks; B: 10 of them and one of its own.
  const TLibrary library =
      Library(Join({Album("m/A", 1, 12, kFlac, 900000), Album("m/B", 1, 10), {TFile{"m/B/extra.mp3", 0}}}));
  const TAlbumPairs albums = FindAlbumPairs(library.Groups, library.Listed, {});
  ASSERT_EQ(albums.Pairs.size(), 1u);
  const TAlbumPair& pair = albums.Pairs[0];
  EXPECT_EQ(albums.FolderA(pair).Files.size(), 12u);
  EXPECT_EQ(albums.FolderB(pair).Files.size(), 11u);
  EXPECT_EQ(albums.FolderA(pair).Size, 12000);
  EXPECT_EQ(pair.SharedTracks, 10);
  EXPECT_EQ(albums.OnlyInA(pair), 2);
  EXPECT_EQ(albums.OnlyInB(pair), 1);
  EXPECT_EQ(pair.Kept.size(), 10u);
  EXPECT_EQ(pair.FreedBytes, 10000);

  // Row to row by group, A's tracks in name order, then what only B holds.
  const auto rows = AlbumTrackRows(albums, pair, library.Groups);
  ASSERT_EQ(rows.size(), 13u);
  const auto name = [&](const TAlbumFolder& folder, int32_t i) {
    return i < 0 ? std::string("-") : folder.Files[static_cast<size_t>(i)].Name.native();
  };
  std::vector<std::string> shown;
  for (const TAlbumTrackRow& row : rows)
    shown.push_back(name(albums.FolderA(pair), row.A) + " " + name(albums.FolderB(pair), row.B) +
                    (row.Shared ? "" : " alone"));
  EXPECT_EQ(shown.front(), "01.flac 01.mp3");
  EXPECT_EQ(shown[9], "10.flac 10.mp3");
  EXPECT_EQ(shown[10], "11.flac - alone");
  EXPECT_EQ(shown[11], "12.flac - alone");
  EXPECT_EQ(shown[12], "- extra.mp3 alone");
}

TEST(AlbumPairsTest, GroupsWithoutAListingCountTheirOwnFilesAndAGroupInManyFoldersLinksNone) {
  // Without a listing, the grouped files are all a folder is known to hold.
  TLibrary library = Library(Join({Album("m/a", 1, 3), Album("m/b", 1, 3, kFlac)}));
  EXPECT_EQ(FindAlbumPairs(library.Groups, TFolderFiles(), {}).Pairs.size(), 1u);

  // A jingle found in every folder pairs none of them, while real albums still pair.
  std::vector<TFile> files = Join({Album("m/a", 1, 3), Album("m/b", 1, 3, kFlac)});
  for (size_t f = 0; f < kMaxFoldersPerGroup + 1; ++f) {
    files.push_back(TFile{"m/podcast" + std::to_string(f) + "/jingle.mp3", 900});
    files.push_back(TFile{"m/podcast" + std::to_string(f) + "/intro.mp3", 901});
  }
  const auto pairs = Found(Library(files));
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].Kept, "m/b");
}

TEST(AlbumPairsTest, MarkingEveryPairKeepsTheBestFolderOfEachTrack) {
  // Three copies of one album: lossless, 320 and 128 kbps.
  const TLibrary library = Library(Join({Album("m/low", 1, 3, kMp3, 128000),
                                         Album("m/high", 1, 3, kMp3, 320000), Album("m/flac", 1, 3, kFlac)}));
  const TAlbumPairs albums = FindAlbumPairs(library.Groups, library.Listed, {});
  ASSERT_EQ(albums.Pairs.size(), 3u);
  const TAlbumMarks marks = MarksOfEveryPair(albums);
  std::set<std::string> marked, unmarked;
  for (const TAlbumFileRef& ref : marks.Marked)
    marked.insert(library.Groups[ref.Group][ref.Row].Details.FileName.native());
  for (const TAlbumFileRef& ref : marks.Unmarked)
    unmarked.insert(library.Groups[ref.Group][ref.Row].Details.FileName.native());
  EXPECT_EQ(marked, (std::set<std::string>{"m/high/01.mp3", "m/high/02.mp3", "m/high/03.mp3", "m/low/01.mp3",
                                           "m/low/02.mp3", "m/low/03.mp3"}));
  // The 320 kbps folder is kept against the 128 one but loses to the
  // lossless one: marked, never unmarked.
  EXPECT_EQ(unmarked, (std::set<std::string>{"m/flac/01.flac", "m/flac/02.flac", "m/flac/03.flac"}));
}

TEST(AlbumPairsTest, PreferredFormatsDecideBeforeLossless) {
  const TLibrary library = Library(Join({Album("m/flac", 1, 3, kFlac, 900000), Album("m/mp3", 1, 3)}));
  TAlbumOptions options;
  options.Preferred = TPreferredFormats({"mp3", "flac"});
  const auto pairs = Found(library, options);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].Kept, "m/mp3");
  EXPECT_EQ(pairs[0].Marked, (std::set<std::string>{"01.flac", "02.flac", "03.flac"}));
}

TEST(AlbumPairsTest, TheSearchListingKeepsOnlyTheFoldersOfGroupedFiles) {
  TDuplicateGroup group;
  group.Members.resize(2);
  group.Members[0].FileName = "/m/a/1.mp3";
  group.Members[1].FileName = "/m/b/1.flac";
  const TFolderFiles files = TFolderFiles::OfGroupedFolders(
      {"/m/a/1.mp3", "/m/a/2.mp3", "/m/c/1.mp3", "/m/b/1.flac", "/m/a/sub/1.mp3"}, {10, 20, 30, 40}, {group});
  ASSERT_NE(files.Files("/m/a"), nullptr);
  EXPECT_EQ(files.Files("/m/a")->size(), 2u);
  EXPECT_EQ(files.Files("/m/a")->at(1).Size, 20);
  EXPECT_EQ(files.Files("/m/c"), nullptr);
  EXPECT_EQ(files.Files("/m/a/sub"), nullptr);  // a folder of its own
  ASSERT_NE(files.Files("/m/b"), nullptr);
}

}  // namespace
}  // namespace sonalyne
