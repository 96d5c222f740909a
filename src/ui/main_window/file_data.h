#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "search/model/match_reason.h"
#include "search/text/text.h"

namespace sonalyne {

// What a row of the results list knows about its file. The path is kept as
// the file system's bytes; the cells only show it. Texts are UTF-8.
struct TFileData {
  std::filesystem::path FileName;
  int64_t FileSize = -1;  // when the row was made; -1 when the file was missing
  double PlayTime = 0;    // seconds
  std::string BitRate;
  std::string Artist;
  std::string Title;
  std::string Album;
  std::string Format;
  TMatchReason Reason;  // why the file is in its group
  // What the choice of the copy to keep looks at beyond the cells.
  int64_t BitRateValue = 0;  // bits per second; 0 when not known
  bool HasCover = false;
  int64_t ModifiedNs = 0;
  // In a protected folder: never checkmarked, never moved to the trash.
  bool Protected = false;
  // Rows of a group with the same number are copies of one recording by
  // their sound; a row alone with its number is in the group by its tags.
  int32_t SoundSet = 0;
  // Why the search could not read its sound in full ("decoded only to
  // 00:05"); empty when it did.
  TText UnreadReason{};
  // The names the file has (hard links), when the row was made; and those of
  // them the search met besides this one.
  uint64_t LinkCount = 1;
  std::vector<std::filesystem::path> OtherNames{};
  // As the search made it; null when it had none.
  std::shared_ptr<const std::vector<uint32_t>> AcousticFingerprint{};
};

}  // namespace sonalyne
