/*
 * Splits the raw first bytes of native and Ogg FLAC streams into their fields at fixed offsets,
 * without checks. IsAccepted then decides whether an Ogg first packet is FLAC.
 */
#include "tags/formats/flac/flac_records.h"

#include <algorithm>

namespace sonalyne {

TFlacHeader TFlacHeader::FromBytes(const std::array<uint8_t, kSize>& bytes) {
  TFlacHeader header;
  std::copy_n(bytes.begin(), 4, header.StreamMarker.begin());
  std::copy_n(bytes.begin() + 4, 4, header.MetaDataBlockHeader.begin());
  // Bytes 8-41 are the 34-byte STREAMINFO body: 18 bytes of fields, then the 16-byte MD5.
  std::copy_n(bytes.begin() + 8, 18, header.Info.begin());
  std::copy_n(bytes.begin() + 26, 16, header.MD5Sum.begin());
  return header;
}

TOggFlacHeader TOggFlacHeader::FromBytes(const std::array<uint8_t, kSize>& bytes) {
  TOggFlacHeader header;
  header.PacketType = bytes[0];
  std::copy_n(bytes.begin() + 1, 4, header.Signature.begin());
  header.MajorVersion = bytes[5];
  header.MinorVersion = bytes[6];
  std::copy_n(bytes.begin() + 7, 2, header.NumberOfHeaderPackets.begin());
  std::array<uint8_t, TFlacHeader::kSize> info{};
  // Bytes 9-50 hold the same 42-byte layout a native stream starts with, so TFlacHeader parses
  // them.
  std::copy_n(bytes.begin() + 9, info.size(), info.begin());
  header.StreamInfo = TFlacHeader::FromBytes(info);
  return header;
}

bool TOggFlacHeader::IsAccepted() const {
  // The minor version and the header packet count are not checked.
  return PacketType == 0x7F && Signature == std::array<uint8_t, 4>{'F', 'L', 'A', 'C'} && MajorVersion == 1 &&
         StreamInfo.HasFlacMarker();
}

}  // namespace sonalyne
