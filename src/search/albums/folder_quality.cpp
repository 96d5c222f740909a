#include "search/albums/folder_quality.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "search/cleanup/best_copy.h"

namespace sonalyne {

TFolderQuality FolderQualityOf(std::span<const TFileDetails* const> files,
                               const TPreferredFormats& preferred) {
  TFolderQuality quality;
  if (files.empty()) return quality;
  std::map<int32_t, size_t> ranks;
  std::map<std::string, size_t> formats;
  std::vector<int64_t> bitRates;
  size_t lossless = 0, tags = 0, covers = 0;
  for (const TFileDetails* file : files) {
    ++ranks[preferred.RankOf(file->FileName)];
    if (!file->Format.empty()) ++formats[file->Format];
    if (file->BitRateValue > 0) bitRates.push_back(file->BitRateValue);
    lossless += IsLosslessFormat(file->Format, file->FileName);
    tags += static_cast<size_t>(!file->Artist.empty()) + static_cast<size_t>(!file->Title.empty()) +
            static_cast<size_t>(!file->Album.empty());
    covers += file->HasCover;
  }
  // The map runs from the best rank up, so a tie keeps the better one.
  size_t most = 0;
  for (const auto& [rank, count] : ranks)
    if (count > most) {
      most = count;
      quality.PreferenceRank = rank;
    }
  std::vector<std::pair<std::string, size_t>> byCount(formats.begin(), formats.end());
  std::stable_sort(byCount.begin(), byCount.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  for (auto& [format, count] : byCount)
    quality.Formats.push_back(format);
  if (!bitRates.empty()) {
    // The lower middle: a value one of the files really has.
    const auto middle = bitRates.begin() + static_cast<std::ptrdiff_t>((bitRates.size() - 1) / 2);
    std::nth_element(bitRates.begin(), middle, bitRates.end());
    quality.TypicalBitRate = *middle;
  }
  const auto count = static_cast<double>(files.size());
  quality.Lossless = lossless * 2 > files.size();
  quality.TagsFilled = static_cast<double>(tags) / count;
  quality.CoverShare = static_cast<double>(covers) / count;
  return quality;
}

bool BetterFolder(const TFolderQuality& a, const std::filesystem::path& folderA, const TFolderQuality& b,
                  const std::filesystem::path& folderB) {
  // Larger is better for every key.
  const auto key = [](const TFolderQuality& q, const std::filesystem::path& folder) {
    return std::make_tuple(-q.PreferenceRank, q.Lossless, q.Lossless ? int64_t{0} : q.TypicalBitRate,
                           q.TagsFilled, q.CoverShare, -static_cast<int64_t>(folder.native().size()));
  };
  const auto keyA = key(a, folderA);
  const auto keyB = key(b, folderB);
  if (keyA != keyB) return keyA > keyB;
  return folderA.native() < folderB.native();
}

}  // namespace sonalyne
