#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/io/memory_stream.h"

namespace sonalyne {

// A frame identifier as stored: four bytes; a version 2.2 identifier that has
// no version 2.3 counterpart keeps its three letters and a 0 byte.
using TFrameID = std::array<uint8_t, 4>;
// An ISO 639-2 language code as stored, for instance "eng".
using TLanguageID = std::array<char, 3>;

// The identifier made of the first four characters of id, taken as bytes,
// missing characters counting as 0.
TFrameID FrameIDFromString(std::string_view id);

class TID3v2Frames;

// One ID3v2 frame: its header fields and its body as stored (still compressed
// or encrypted when so flagged). The accessors of TID3v2Frames decode bodies.
class TID3v2Frame {
 public:
  TID3v2Frame(const TFrameID& id, TID3v2Frames* parent) : ID(id), Parent(parent) {}
  virtual ~TID3v2Frame() = default;
  TID3v2Frame(const TID3v2Frame&) = delete;
  TID3v2Frame& operator=(const TID3v2Frame&) = delete;

  std::span<const uint8_t> Body() const { return Stream.Bytes(); }

  // Undoes unsynchronisation in the body; remembers the old flag and clears it.
  bool RemoveUnsynchronisation();
  // Inflates a zlib-compressed body in place and clears Compressed and
  // DataLengthIndicator. False (body kept) for a body under 5 bytes, a failing
  // inflation, or output beyond the data-length indicator or
  // kMaxDecompressedFrameSize.
  bool DeCompress();

  bool WasUnsynchronised() const { return FWasUnsynchronised; }

  TFrameID ID;
  TID3v2Frames* Parent;
  // Body size as declared, less the extra header bytes.
  uint32_t Size = 0;
  TMemoryStream Stream;
  uint16_t Flags = 0;
  bool TagAlterPreservation = false;
  bool FileAlterPreservation = false;
  bool ReadOnly = false;
  bool Compressed = false;
  bool Encrypted = false;
  bool GroupingIdentity = false;
  bool Unsynchronised = false;
  bool DataLengthIndicator = false;
  uint8_t GroupIdentifier = 0;
  uint8_t EncryptionMethod = 0;
  uint32_t DataLengthIndicatorValue = 0;
  bool AlreadyParsed = false;

 private:
  bool FWasUnsynchronised = false;
};

}  // namespace sonalyne
