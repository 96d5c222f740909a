#pragma once

#include <array>
#include <cstdint>

namespace sonalyne {

// The four bytes of a metadata block header as read: bit 7 of byte 0 flags the
// last block, bits 0-6 give the type, bytes 1-3 the body length (big-endian).
using TMetaDataBlockHeader = std::array<uint8_t, 4>;

enum TFlacBlockType : uint8_t {
  kFlacStreamInfo = 0,
  kFlacPadding = 1,
  kFlacApplication = 2,
  kFlacSeekTable = 3,
  kFlacVorbisComment = 4,
  kFlacCueSheet = 5,
  kFlacPicture = 6,
};

// The first 42 bytes of a native FLAC stream, as stored.
struct TFlacHeader {
  static constexpr int kSize = 42;

  std::array<uint8_t, 4> StreamMarker{};  // "fLaC"
  TMetaDataBlockHeader MetaDataBlockHeader{};
  std::array<uint8_t, 18> Info{};  // the first 18 bytes of STREAMINFO
  std::array<uint8_t, 16> MD5Sum{};

  static TFlacHeader FromBytes(const std::array<uint8_t, kSize>& bytes);
  bool HasFlacMarker() const { return StreamMarker == std::array<uint8_t, 4>{'f', 'L', 'a', 'C'}; }
};

// The first packet of an Ogg FLAC stream, as stored.
struct TOggFlacHeader {
  static constexpr int kSize = 51;

  uint8_t PacketType = 0;              // 0x7F
  std::array<uint8_t, 4> Signature{};  // "FLAC"
  uint8_t MajorVersion = 0;            // 1
  uint8_t MinorVersion = 0;
  std::array<uint8_t, 2> NumberOfHeaderPackets{};
  TFlacHeader StreamInfo;

  static TOggFlacHeader FromBytes(const std::array<uint8_t, kSize>& bytes);
  bool IsAccepted() const;
};

}  // namespace sonalyne
