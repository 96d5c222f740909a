/*
 * Finds pairs of folders that hold the same album, working from a search's duplicate groups.
 * FindAlbumPairs numbers each grouped file's folder and sums, for every two folders, how many of
 * each side's files share groups with the other. It keeps the links that pass IsAlbumPair, ranks
 * both folders with BetterFolder to choose the one to keep, and lists the kept and markable files.
 * Folders are built lazily through MakeFolder, and only those belonging to pairs are carried into
 * the result. AlbumTrackRows and MarksOfEveryPair read that result afterwards and need the same
 * groups vector, since every TAlbumFileRef and group index points into it.
 */
#include "search/albums/album_pairs.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "search/cleanup/best_copy.h"

namespace sonalyne {
namespace {

// What the groups say about two folders, the one with the smaller number first.
struct TFolderLink {
  // Summed over all the groups that link the two folders: the files of the lower-numbered folder,
  // then of the higher-numbered one.
  int32_t SharedLow = 0;
  int32_t SharedHigh = 0;
  // Per group, the larger of the two sides' counts. A group with 2 files in one folder and 1 in
  // the other adds 2.
  int32_t SharedTracks = 0;
  // Indices of the linking groups, pushed in ascending order because groups are scanned in order.
  std::vector<size_t> Groups;
};

// Packs two folder numbers into one map key, with low in the upper 32 bits. For example, low 3 and
// high 7 give 0x0000000300000007, which is split apart again when the links are read. Callers pass
// low < high, so each unordered pair has exactly one key.
uint64_t LinkKey(uint32_t low, uint32_t high) {
  return uint64_t{low} << 32 | high;
}

// Every file listed in the folder and every grouped one the listing lacks
// (the groups came without a listing, or a file was renamed since), in name
// order.
TAlbumFolder MakeFolder(const std::string& key, const TFolderFiles& listed,
                        const std::vector<TResultGroup>& groups, const std::vector<TAlbumFileRef>& grouped) {
  TAlbumFolder folder;
  folder.Folder = key;
  const std::vector<TListedFile>* files = listed.Files(key);
  // The grouped files the listing lacks; a search lists every one of them.
  std::unordered_map<std::string_view, const TFileDetails*> unlisted;
  // The map is keyed by views into the groups' file names, so it is valid only while groups lives.
  // If a name repeats, the first details are kept.
  for (const TAlbumFileRef& ref : grouped) {
    const TFileDetails& details = groups[ref.Group][ref.Row].Details;
    unlisted.emplace(NameOf(details.FileName), &details);
  }
  // When there is no listing for the folder, the grouped files alone make it up.
  if (files != nullptr) {
    for (const TListedFile& file : *files)
      unlisted.erase(file.Name.native());
    folder.Files = *files;
  }
  // Unlisted files take their size from the group details. The map's arbitrary order is undone by
  // the sort below.
  for (const auto& [name, details] : unlisted)
    folder.Files.push_back(TListedFile{std::string(name), details->FileSize});
  std::sort(folder.Files.begin(), folder.Files.end(),
            [](const TListedFile& a, const TListedFile& b) { return a.Name.native() < b.Name.native(); });
  // Unknown sizes (-1) add nothing to the folder's total.
  for (const TListedFile& file : folder.Files)
    folder.Size += std::max<int64_t>(0, file.Size);
  return folder;
}

// At least `percent` of the smaller folder's files have a duplicate in the
// other (of two folders of one size, the one with more of them counts).
bool IsAlbumPair(size_t filesA, int32_t sharedA, size_t filesB, int32_t sharedB, int32_t percent) {
  // Example: A has 10 files with 8 shared, B has 12 with 9, and percent is 80. A is smaller, 8*100
  // = 800 >= 80*10 = 800, and 8 >= kMinSharedFiles, so they pair. The products are taken in 64
  // bits.
  size_t files = filesA;
  int32_t shared = sharedA;
  if (filesB < filesA || (filesB == filesA && sharedB > sharedA)) {
    files = filesB;
    shared = sharedB;
  }
  return shared >= kMinSharedFiles &&
         static_cast<int64_t>(shared) * 100 >= int64_t{percent} * static_cast<int64_t>(files);
}

// Whether the kept folder holds a copy of the file that may stand in for
// it, as the marking rules of a group ask: the same sound (not tags alone),
// both read in full, and the kept copy whole (nearly as long as this one).
bool HasWholeCopyIn(const TResultGroup& group, const std::vector<uint32_t>& folderOfRow, uint32_t keptFolder,
                    const TResultRow& file) {
  // A file that was not read in full is never marked, whatever copies exist.
  if (!file.UnreadReason.Empty()) return false;
  for (size_t r = 0; r < group.size(); ++r) {
    const TResultRow& kept = group[r];
    // Only a row in the kept folder with the same SoundSet, itself read in full, can stand in.
    if (folderOfRow[r] != keptFolder || kept.SoundSet != file.SoundSet || !kept.UnreadReason.Empty())
      continue;
    // The kept copy's play time is measured against the longer of the two play times, scaled by
    // kWholeCopyShare.
    const double longest = std::max(kept.Details.PlayTime, file.Details.PlayTime);
    if (kept.Details.PlayTime >= kWholeCopyShare * longest) return true;
  }
  return false;
}

}  // namespace

TAlbumPairs FindAlbumPairs(const std::vector<TResultGroup>& groups, const TFolderFiles& listed,
                           const TAlbumOptions& options) {
  // Each grouped file's folder as a number.
  std::unordered_map<std::string, uint32_t> folderIds;
  std::vector<std::string> folderKeys;
  std::vector<std::vector<TAlbumFileRef>> groupedOf;  // by folder number
  std::vector<std::vector<uint32_t>> folderOfRow(groups.size());
  // Folder ids follow first appearance across groups and rows. folderOfRow mirrors the shape of
  // groups, so later loops map a row to its folder without rebuilding the key.
  for (size_t g = 0; g < groups.size(); ++g) {
    folderOfRow[g].reserve(groups[g].size());
    for (size_t r = 0; r < groups[g].size(); ++r) {
      std::string key = FolderKeyOf(groups[g][r].Details.FileName);
      const auto [it, added] = folderIds.emplace(key, static_cast<uint32_t>(folderKeys.size()));
      if (added) {
        folderKeys.push_back(std::move(key));
        groupedOf.emplace_back();
      }
      groupedOf[it->second].push_back(TAlbumFileRef{g, r});
      folderOfRow[g].push_back(it->second);
    }
  }

  // Every two folders of a group share its files: each side counts its own.
  std::unordered_map<uint64_t, TFolderLink> links;
  std::vector<std::pair<uint32_t, int32_t>> counts;  // folder, files of the group there
  for (size_t g = 0; g < groups.size(); ++g) {
    counts.clear();
    // Counts live in a small list. Once a group reaches kMaxFoldersPerGroup + 1 folders the scan
    // stops, and the check below skips that group, just as it skips groups lying in a single
    // folder.
    for (const uint32_t folder : folderOfRow[g]) {
      const auto found =
          std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == folder; });
      if (found != counts.end()) {
        ++found->second;
      } else if (counts.size() <= kMaxFoldersPerGroup) {
        counts.emplace_back(folder, 1);
      } else {
        break;
      }
    }
    if (counts.size() < 2 || counts.size() > kMaxFoldersPerGroup) continue;
    // Sorting by folder id makes counts[i].first < counts[j].first, which is the low/high order
    // that LinkKey and TFolderLink expect.
    std::sort(counts.begin(), counts.end());
    for (size_t i = 0; i < counts.size(); ++i) {
      for (size_t j = i + 1; j < counts.size(); ++j) {
        TFolderLink& link = links[LinkKey(counts[i].first, counts[j].first)];
        link.SharedLow += counts[i].second;
        link.SharedHigh += counts[j].second;
        link.SharedTracks += std::max(counts[i].second, counts[j].second);
        link.Groups.push_back(g);
      }
    }
  }

  // The folders of any link, with all their files; made once each.
  std::unordered_map<uint32_t, TAlbumFolder> folders;
  // The folder is built on first request for either side of a link. Links that fail the pair test
  // still build their folders, but those folders are not carried into the result.
  const auto folderOf = [&](uint32_t id) -> TAlbumFolder& {
    auto found = folders.find(id);
    if (found == folders.end())
      found = folders.emplace(id, MakeFolder(folderKeys[id], listed, groups, groupedOf[id])).first;
    return found->second;
  };
  std::unordered_map<uint32_t, bool> qualityMade;
  // Quality comes only from the folder's grouped files, and only the folders of accepted pairs pay
  // for it. qualityMade keeps it to one computation per folder.
  const auto rankedFolder = [&](uint32_t id) -> TAlbumFolder& {
    TAlbumFolder& folder = folderOf(id);
    if (!qualityMade[id]) {
      std::vector<const TFileDetails*> details;
      for (const TAlbumFileRef& ref : groupedOf[id])
        details.push_back(&groups[ref.Group][ref.Row].Details);
      folder.Quality = FolderQualityOf(details, options.Preferred);
      qualityMade[id] = true;
    }
    return folder;
  };

  struct TFound {
    uint32_t A, B;
    TAlbumPair Pair;
  };
  std::vector<TFound> found;
  for (auto& [key, link] : links) {
    const auto low = static_cast<uint32_t>(key >> 32);
    const auto high = static_cast<uint32_t>(key & 0xFFFFFFFFu);
    // Both file counts include the unlisted grouped files that MakeFolder adds.
    if (!IsAlbumPair(folderOf(low).Files.size(), link.SharedLow, folderOf(high).Files.size(), link.SharedHigh,
                     options.MatchPercent))
      continue;
    const TAlbumFolder& lowFolder = rankedFolder(low);
    const TAlbumFolder& highFolder = rankedFolder(high);
    // A is the kept folder, and the shared counts are swapped along with it so that SharedA always
    // belongs to A.
    const bool lowKept =
        BetterFolder(lowFolder.Quality, lowFolder.Folder, highFolder.Quality, highFolder.Folder);
    TFound pair{lowKept ? low : high, lowKept ? high : low, {}};
    pair.Pair.SharedA = lowKept ? link.SharedLow : link.SharedHigh;
    pair.Pair.SharedB = lowKept ? link.SharedHigh : link.SharedLow;
    pair.Pair.SharedTracks = link.SharedTracks;
    // The link's group list is moved out; links is not read again.
    pair.Pair.Groups = std::move(link.Groups);
    std::sort(pair.Pair.Groups.begin(), pair.Pair.Groups.end());
    for (const size_t g : pair.Pair.Groups) {
      for (size_t r = 0; r < groups[g].size(); ++r) {
        if (folderOfRow[g][r] == pair.A) {
          pair.Pair.Kept.push_back(TAlbumFileRef{g, r});
        } else if (folderOfRow[g][r] == pair.B) {
          const TFileDetails& file = groups[g][r].Details;
          if (options.IsProtected && options.IsProtected(file.FileName)) continue;
          if (!HasWholeCopyIn(groups[g], folderOfRow[g], pair.A, groups[g][r])) continue;
          pair.Pair.Marked.push_back(TAlbumFileRef{g, r});
          // Unknown sizes count as 0 freed bytes.
          pair.Pair.FreedBytes += std::max<int64_t>(0, file.FileSize);
        }
      }
    }
    found.push_back(std::move(pair));
  }

  TAlbumPairs albums;
  // Only the folders of pairs stay, numbered anew.
  std::unordered_map<uint32_t, size_t> positions;
  // Moves a folder into the result on first use and returns its new position. The positions map
  // ensures each folder is moved only once. folders.at cannot miss, because the pair test already
  // built both folders.
  const auto position = [&](uint32_t id) {
    const auto [it, added] = positions.emplace(id, albums.Folders.size());
    if (added) albums.Folders.push_back(std::move(folders.at(id)));
    return it->second;
  };
  // The order never depends on how the hash tables were laid out.
  std::sort(found.begin(), found.end(), [&](const TFound& x, const TFound& y) {
    // Most freed bytes first, then most shared tracks, then the kept folder's key and the other
    // folder's key in byte order. Negating the numbers turns the tuple's ascending compare into
    // descending order for them.
    return std::make_tuple(-x.Pair.FreedBytes, -x.Pair.SharedTracks, std::cref(folderKeys[x.A]),
                           std::cref(folderKeys[x.B])) <
           std::make_tuple(-y.Pair.FreedBytes, -y.Pair.SharedTracks, std::cref(folderKeys[y.A]),
                           std::cref(folderKeys[y.B]));
  });
  // Folders get positions in the sorted pair order, with A before B within each pair.
  for (TFound& pair : found) {
    pair.Pair.A = position(pair.A);
    pair.Pair.B = position(pair.B);
    albums.Pairs.push_back(std::move(pair.Pair));
  }
  return albums;
}

// Files are matched by name within the two folders. A row's folder is recognised by comparing its
// key with each folder's path, so grouped files in any other folder are skipped.
std::vector<TAlbumTrackRow> AlbumTrackRows(const TAlbumPairs& albums, const TAlbumPair& pair,
                                           const std::vector<TResultGroup>& groups) {
  const TAlbumFolder& a = albums.FolderA(pair);
  const TAlbumFolder& b = albums.FolderB(pair);
  const auto indexOf = [](const TAlbumFolder& folder) {
    std::unordered_map<std::string_view, int32_t> index;
    for (size_t i = 0; i < folder.Files.size(); ++i)
      index.emplace(folder.Files[i].Name.native(), static_cast<int32_t>(i));
    return index;
  };
  const auto inA = indexOf(a);
  const auto inB = indexOf(b);
  std::vector<int32_t> partnerOfA(a.Files.size(), -1);
  std::vector<bool> sharedA(a.Files.size(), false);
  std::vector<bool> sharedB(b.Files.size(), false);
  std::vector<bool> placedB(b.Files.size(), false);
  for (const size_t g : pair.Groups) {
    std::vector<int32_t> filesA, filesB;
    for (const TResultRow& row : groups[g]) {
      const std::string folder = FolderKeyOf(row.Details.FileName);
      const std::string_view name = NameOf(row.Details.FileName);
      if (folder == a.Folder.native()) {
        if (const auto found = inA.find(name); found != inA.end()) filesA.push_back(found->second);
      } else if (folder == b.Folder.native()) {
        if (const auto found = inB.find(name); found != inB.end()) filesB.push_back(found->second);
      }
    }
    // Within a group, the i-th A file sits beside the i-th B file. For example, 2 A files and 1 B
    // file give rows (a0, b0) and (a1, -1), both shared. A surplus B file is shared but unplaced,
    // and gets a row of its own after A's files.
    for (size_t i = 0; i < filesA.size(); ++i) {
      sharedA[static_cast<size_t>(filesA[i])] = true;
      if (i < filesB.size()) {
        partnerOfA[static_cast<size_t>(filesA[i])] = filesB[i];
        placedB[static_cast<size_t>(filesB[i])] = true;
      }
    }
    for (const int32_t file : filesB)
      sharedB[static_cast<size_t>(file)] = true;
  }
  std::vector<TAlbumTrackRow> rows;
  rows.reserve(a.Files.size() + b.Files.size());
  // Every A file appears exactly once, in name order; unshared ones have no partner.
  for (size_t i = 0; i < a.Files.size(); ++i)
    rows.push_back(TAlbumTrackRow{static_cast<int32_t>(i), partnerOfA[i], sharedA[i]});
  for (size_t j = 0; j < b.Files.size(); ++j)
    if (!placedB[j]) rows.push_back(TAlbumTrackRow{-1, static_cast<int32_t>(j), sharedB[j]});
  return rows;
}

// Sets ordered on (Group, Row) drop refs that several pairs share and return both lists in group
// and row order. A file kept by one pair but marked by another stays marked.
TAlbumMarks MarksOfEveryPair(const TAlbumPairs& albums) {
  const auto less = [](const TAlbumFileRef& x, const TAlbumFileRef& y) {
    return std::tie(x.Group, x.Row) < std::tie(y.Group, y.Row);
  };
  std::set<TAlbumFileRef, decltype(less)> marked(less), kept(less);
  for (const TAlbumPair& pair : albums.Pairs) {
    marked.insert(pair.Marked.begin(), pair.Marked.end());
    kept.insert(pair.Kept.begin(), pair.Kept.end());
  }
  TAlbumMarks marks;
  marks.Marked.assign(marked.begin(), marked.end());
  for (const TAlbumFileRef& ref : kept)
    if (marked.count(ref) == 0) marks.Unmarked.push_back(ref);
  return marks;
}

}  // namespace sonalyne
