/*
 * Summarises a folder's grouped files into one TFolderQuality and orders two folders by it, so
 * album pairing can choose the folder to keep. FolderQualityOf tallies rank, format, bit rate,
 * losslessness, tags and covers over the files. BetterFolder compares the results as one tuple,
 * then by path.
 */
#include "search/albums/folder_quality.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "search/cleanup/copy_quality.h"

namespace sonalyne {

TFolderQuality FolderQualityOf(std::span<const TFileDetails* const> files,
                               const TPreferredFormats& preferred) {
  TFolderQuality quality;
  // With no files the default quality is returned, so ranks.front() below never runs on an empty
  // list.
  if (files.empty()) return quality;
  // A folder holds a format or two: counted in small lists, not maps.
  std::vector<std::pair<int32_t, size_t>> ranks;
  std::vector<std::pair<std::string_view, size_t>> formats;
  const auto count = [](auto& counts, const auto& key) {
    const auto found =
        std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == key; });
    if (found != counts.end()) {
      ++found->second;
    } else {
      counts.emplace_back(key, 1);
    }
  };
  std::vector<int64_t> bitRates;
  size_t lossless = 0, tags = 0, covers = 0;
  for (const TFileDetails* file : files) {
    count(ranks, preferred.RankOf(file->FileName));
    if (!file->Format.empty()) count(formats, std::string_view(file->Format));
    if (file->BitRateValue > 0) bitRates.push_back(file->BitRateValue);
    lossless += IsLosslessFormat(file->Format, file->FileName);
    tags += static_cast<size_t>(!file->Artist.empty()) + static_cast<size_t>(!file->Title.empty()) +
            static_cast<size_t>(!file->Album.empty());
    covers += file->HasCover;
  }
  // The rank most files have; of a tie, the better one.
  std::sort(ranks.begin(), ranks.end(), [](const auto& a, const auto& b) {
    // Highest count first, with ties going to the lower rank, which BetterFolder favours by
    // negating it.
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  quality.PreferenceRank = ranks.front().first;
  std::sort(formats.begin(), formats.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  for (const auto& [format, n] : formats)
    quality.Formats.emplace_back(format);
  if (!bitRates.empty()) {
    // The lower middle: a value one of the files really has.
    const auto middle = bitRates.begin() + static_cast<std::ptrdiff_t>((bitRates.size() - 1) / 2);
    std::nth_element(bitRates.begin(), middle, bitRates.end());
    quality.TypicalBitRate = *middle;
  }
  const auto all = static_cast<double>(files.size());
  // A strict majority is needed: 2 lossless files out of 4 leave Lossless false.
  quality.Lossless = lossless * 2 > files.size();
  // Each file adds 0 to 3 filled tags, so TagsFilled ranges from 0 to 3.
  quality.TagsFilled = static_cast<double>(tags) / all;
  quality.CoverShare = static_cast<double>(covers) / all;
  return quality;
}

bool BetterFolder(const TFolderQuality& a, const std::filesystem::path& folderA, const TFolderQuality& b,
                  const std::filesystem::path& folderB) {
  // Larger is better for every key.
  const auto key = [](const TFolderQuality& q, const std::filesystem::path& folder) {
    // A lossless folder's bit rate is replaced by 0, so two lossless folders fall through to tags.
    // The negated path length makes the shorter path the larger key.
    return std::make_tuple(-q.PreferenceRank, q.Lossless, q.Lossless ? int64_t{0} : q.TypicalBitRate,
                           q.TagsFilled, q.CoverShare, -static_cast<int64_t>(folder.native().size()));
  };
  const auto keyA = key(a, folderA);
  const auto keyB = key(b, folderB);
  if (keyA != keyB) return keyA > keyB;
  // Equal keys and equal paths return false, which keeps this a strict order.
  return folderA.native() < folderB.native();
}

}  // namespace sonalyne
