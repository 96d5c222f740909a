/*
 * Plain data holders for the version 2.3 and 2.4 extended headers and the version 2.4
 * tag-restriction choices. Nothing here reads or writes bytes, so the code that fills these
 * structs decides which fields are set and whether they agree with each other.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace sonalyne {

// Version 2.3 extended header.
struct TID3v2ExtendedHeader3 {
  uint32_t Size = 0;
  uint32_t CodedSize = 0;
  // The bytes after the flags (padding size and CRC).
  std::vector<uint8_t> Data;
  uint16_t Flags = 0;
  bool CRCPresent = false;
};

// Version 2.4 tag restrictions; kept for completeness, not filled when reading.
enum class TID3v2TagSizeRestriction : uint8_t {
  NoMoreThan128FramesAnd1MBTotalTagSize,
  NoMoreThan64FramesAnd128KBTotalTagSize,
  NoMoreThan32FramesAnd40KBTotalTagSize,
  NoMoreThan32FramesAnd4KBTotalTagSize
};
enum class TID3v2TextEncodingRestriction : uint8_t {
  NoTextEncodingRestrictions,
  OnlyEncodedWithISO88591OrUTF8
};
enum class TID3v2TextFieldsSizeRestriction : uint8_t {
  NoTextFieldsSizeRestrictions,
  NoStringIsLongerThan1024Characters,
  NoStringIsLongerThan128Characters,
  NoStringIsLongerThan30Characters
};
enum class TID3v2ImageEncodingRestriction : uint8_t {
  NoImageEncodingRestrictions,
  ImagesAreEncodedOnlyWithPNGOrJPEG
};
enum class TID3v2ImageSizeRestriction : uint8_t {
  NoImageSizeRestrictions,
  AllImagesAre256x256PixelsOrSmaller,
  AllImagesAre64x64PixelsOrSmaller,
  AllImagesAreExactly64x64PixelsUnlessRequired
};

// Version 2.4 extended header. The flag data is kept as read, not interpreted.
struct TID3v2ExtendedHeader4 {
  uint32_t Size = 0;
  uint32_t CodedSize = 0;
  uint8_t FlagBytes = 0;
  uint8_t Flags = 0;
  // ExtendedFlagsDataSize is held apart from the vector; nothing in this struct keeps the two in
  // step.
  uint32_t ExtendedFlagsDataSize = 0;
  std::vector<uint8_t> ExtendedFlagsData;
  bool TagIsAnUpdate = false;
  bool CRCPresent = false;
  bool TagRestrictions = false;
  // Each default is the first enumerator of its enum, the loosest choice, which fits
  // TagRestrictions starting false.
  TID3v2TagSizeRestriction TagRestrictionsData =
      TID3v2TagSizeRestriction::NoMoreThan128FramesAnd1MBTotalTagSize;
  TID3v2TextEncodingRestriction TextEncodingRestrictions =
      TID3v2TextEncodingRestriction::NoTextEncodingRestrictions;
  TID3v2TextFieldsSizeRestriction TextFieldsSizeRestriction =
      TID3v2TextFieldsSizeRestriction::NoTextFieldsSizeRestrictions;
  TID3v2ImageEncodingRestriction ImageEncodingRestriction =
      TID3v2ImageEncodingRestriction::NoImageEncodingRestrictions;
  TID3v2ImageSizeRestriction ImageSizeRestriction = TID3v2ImageSizeRestriction::NoImageSizeRestrictions;
};

}  // namespace sonalyne
