#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sonalyne {

// What the results list and the exported document say about one file.
struct TFileDetails {
  std::filesystem::path FileName;
  int64_t FileSize = -1;  // bytes; -1 when the file is missing
  double PlayTime = 0;    // seconds
  std::string BitRate;    // e.g. "128 kbps", "~245 kbps", or empty
  std::string Artist;
  std::string Title;
  std::string Album;
  std::string Format;        // e.g. "MPEG I Layer 3"
  int64_t AudioSize = 0;     // bytes of the file that are audio, not tags
  int64_t BitRateValue = 0;  // bits per second; 0 when not known
  bool HasCover = false;     // a cover picture is stored in the tags
  int64_t ModifiedNs = 0;    // modification time, nanoseconds since the epoch
};

// Reads the details of one file: its size, playtime, bit-rate text and format
// name, and artist, title and album from its tags (ID3v2, APEv2, Ogg, MP4, WMA,
// ID3v1: the first non-empty value wins; a FLAC Vorbis comment beats them all,
// the last of a name winning), the bit rate as a number, whether the tags hold
// a cover picture, and the modification time. Never throws: a file that cannot be read gets
// size -1 or its size, playtime 0, the extension as format, empty tag texts.
TFileDetails ReadFileDetails(const std::filesystem::path& fileName);

// The same for many files on up to `threads` threads (0: one per processor),
// in the order given. Stops early when cancel becomes true (the rest keep only
// their file names).
std::vector<TFileDetails> ReadFileDetails(const std::vector<std::filesystem::path>& fileNames,
                                          int32_t threads = 0, const std::atomic<bool>* cancel = nullptr);

}  // namespace sonalyne
