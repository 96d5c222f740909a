#pragma once

#include <cstdint>
#include <string>

namespace sonalyne {

// The first frame header of an MPEG audio stream as the quick parser shows
// it: the header fields as texts and numbers.
struct TMP3StreamHeader {
  int64_t Position = 0;  // file offset of the frame's first byte
  uint32_t Header = 0;   // the four header bytes, big-endian
  int32_t FrameLen = 0;  // bytes; 1 when the sample rate is unknown
  std::string MPGver;    // "1", "2", "2.5" or "unknown"
  std::string MPGlayer;  // "1", "2", "3" or "unknown"
  bool MPGCRC = false;   // a CRC follows the header
  uint32_t MPGrate = 0;  // kbit/s; 0 for free format and the invalid index
  uint32_t MPGsmpl = 0;  // Hz
  bool MPGpad = false;
  bool MPGpriv = false;
  std::string MPGchan;  // "Stereo", "J.Stereo" with its mode extension, "DualChannel", "Mono"
  bool MPGcopy = false;
  bool MPGorig = false;
  std::string MPGemp;  // "No", "50/15", "unknown" or "CCITJ.17"
};

// The record of the header read at position. A header of 0 (one that could
// not be read) leaves the whole record zero.
TMP3StreamHeader DecodeMP3StreamHeader(uint32_t header, int64_t position);

}  // namespace sonalyne
