#pragma once

#include <cstdint>
#include <string>

#include "tags/mpeg/mpeg_tables.h"

namespace sonalyne {

// The first MPEG audio frame of a stream as the full parser reads it: the
// header fields, and the Xing, Info or VBRI header with the LAME extension
// when the frame carries one.
struct TMPEGHeader {
  int64_t Position = 0;
  uint32_t Header = 0;
  int32_t FrameSize = 0;
  TMPEGVersion Version = TMPEGVersion::tmpegvUnknown;
  TMPEGLayer Layer = TMPEGLayer::tmpeglUnknown;
  bool CRC = false;
  uint32_t BitRate = 0;
  uint32_t SampleRate = 0;
  bool Padding = false;
  bool _Private = false;
  TMPEGChannelMode ChannelMode = TMPEGChannelMode::tmpegcmUnknown;
  TMPEGModeExtension ModeExtension = TMPEGModeExtension::tmpegmeUnknown;
  bool Copyrighted = false;
  bool Original = false;
  TMPEGEmphasis Emphasis = TMPEGEmphasis::tmpegeUnknown;
  bool VBR = false;
  int64_t FrameCount = 0;
  uint32_t Quality = 0;
  int64_t Bytes = 0;
  bool HasInfo = false;
  bool HasXing = false;
  bool HasVBRI = false;
  // The nine encoder-version bytes, one character per byte (zero bytes kept).
  std::string EncoderShortVersionString;
  uint8_t InfoTagRevision = 0;
  uint8_t VBRMethod = 0;
  int32_t LowpassFilterValue = 0;
  // The following "as stored" fields hold the file's bytes unconverted;
  // nothing in the program interprets them.
  float PeakSignalSmplitude = 0;
  uint16_t RadioReplayGain = 0;
  uint16_t AudiophileReplayGain = 0;
  uint8_t EncodingFlags = 0;
  uint8_t ATHType = 0;
  uint8_t ABROrMinimalBitrate = 0;
  int32_t EncoderDelay = 0;
  int32_t EncoderPadding = 0;
  uint8_t Misc = 0;
  uint8_t MP3Gain = 0;
  uint16_t PresetAndSurroundInfo = 0;
  uint32_t MusicLength = 0;
  uint16_t MusicCRC = 0;
  uint16_t CRC16OfInfoTag = 0;
};

// Fills the header fields of a record (everything up to Emphasis) from the
// four header bytes; the VBR fields stay zero.
TMPEGHeader DecodeMPEGHeader(uint32_t header);

// The frame size detection works with: the frame length when version, layer,
// bit rate and sample rate are all known, else 0. Free-format frames (bit-rate
// index 0) have no computable length and give 0.
int32_t MPEGDetectionFrameSize(uint32_t header);

}  // namespace sonalyne
