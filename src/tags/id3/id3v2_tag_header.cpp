/*
 * Parses the ten-byte ID3v2 header and any extended header, then reads frames until the tag's
 * stated end. LoadTagFromStream sets the version, flags, Size and FPosition that LoadFromStream
 * later uses to find the audio after the tag. It calls ReadExtendedHeader before the frame loop so
 * that the first frame is read after that header.
 */
#include <cstring>

#include "platform/io/byte_order.h"
#include "tags/id3/id3v2_frame_id.h"
#include "tags/id3/id3v2_tag.h"
#include "tags/id3/id3v2_unsynchronisation.h"

namespace sonalyne {
namespace {

constexpr uint32_t kHeaderSize = 10;
constexpr uint8_t kFlagUnsynchronisation = 0x80;
// Version 2.2 uses this bit for compression; 2.3 and 2.4 use it for an extended header.
constexpr uint8_t kFlagCompressionOrExtendedHeader = 0x40;
constexpr uint8_t kFlagExperimental = 0x20;
constexpr uint8_t kFlagFooter = 0x10;

}  // namespace

int32_t TID3v2Tag::LoadTagFromStream(TStream& stream) {
  uint8_t header[kHeaderSize];
  stream.ReadExact(header, 3);
  if (std::memcmp(header, "ID3", 3) != 0) return kID3v2NoTag;
  stream.ReadExact(header + 3, 2);
  MajorVersion = header[3];
  MinorVersion = header[4];
  // Unsupported versions return before Loaded is set.
  if (MajorVersion < 2 || MajorVersion > 4) return kID3v2UnsupportedVersion;

  stream.ReadExact(header + 5, 1);
  Flags = header[5];
  Unsynchronised = (Flags & kFlagUnsynchronisation) != 0;
  if (MajorVersion == 2) {
    Compressed = (Flags & kFlagCompressionOrExtendedHeader) != 0;
  } else {
    ExtendedHeader = (Flags & kFlagCompressionOrExtendedHeader) != 0;
    Experimental = (Flags & kFlagExperimental) != 0;
    FooterPresent = (Flags & kFlagFooter) != 0;
  }
  stream.ReadExact(header + 6, 4);
  // CodedSize keeps the raw bytes, while Size decodes 7 bits per byte. Bytes 00 00 02 01 give a
  // CodedSize of 513 and a Size of 2*128+1+10 = 267.
  CodedSize = LoadBigEndian32(header + 6);
  Size = LoadSynchsafe32(header + 6) + kHeaderSize;
  // The tag's start; FPosition + Size is the first byte after it.
  FPosition = stream.Position() - kHeaderSize;

  if (ExtendedHeader) ReadExtendedHeader(stream);

  const int64_t end = FPosition + Size;
  // Stops at the tag's end or when LoadFrame returns false; the tag counts as loaded either way.
  while (stream.Position() < end && LoadFrame(stream)) {
  }
  Loaded = true;
  return kID3v2Ok;
}

void TID3v2Tag::ReadExtendedHeader(TStream& stream) {
  const int64_t start = stream.Position();
  uint8_t bytes[4];
  stream.ReadExact(bytes, 4);
  // Only peeks: the size is read again below, or the frames start here.
  stream.SetPosition(start);
  // Frames right after the header: the flag was set by mistake.
  if (IsValidFrameID(bytes, 4)) {
    ExtendedHeader = false;
    return;
  }
  if (!stream.ReadExact(bytes, 4)) return;
  const uint32_t size = LoadSynchsafe32(bytes);
  // Example: a version 2.3 field of 6 claims 10 bytes, while a 2.4 field of 6 claims 6.
  const uint32_t tagBody = Size - kHeaderSize;
  // Version 2.3 counts the size field apart from the size, 2.4 includes it.
  const uint64_t claimed = static_cast<uint64_t>(size) + (MajorVersion == 3 ? 4 : 0);
  // Below 2 there is no room for the two flag bytes read next.
  if (size < 2 || claimed > tagBody) {
    // Damaged: frames are looked for right after the header instead.
    ExtendedHeader = false;
    stream.SetPosition(start);
    return;
  }

  if (MajorVersion == 3) {
    TID3v2ExtendedHeader3& header = ExtendedHeader3;
    header.CodedSize = LoadBigEndian32(bytes);
    header.Size = size;
    uint8_t flags[2];
    if (!stream.ReadExact(flags, 2)) return;
    header.Flags = LoadBigEndian16(flags);
    header.CRCPresent = (header.Flags & 0x8000) != 0;
    // The 2.3 size counts the flag bytes, so size - 2 data bytes follow; the read is limited to
    // what the stream holds.
    if (!stream.ReadBytes(std::min<int64_t>(size - 2, stream.Remaining()), header.Data)) return;
    // The tag-wide unsynchronisation covers the extended header as well as the frames.
    if (Unsynchronised) header.Data = RemoveUnsynchronisationFrom(header.Data);
    return;
  }

  TID3v2ExtendedHeader4& header = ExtendedHeader4;
  header.CodedSize = LoadBigEndian32(bytes);
  header.Size = size;
  uint8_t flags[2];
  if (!stream.ReadExact(flags, 2)) return;
  header.FlagBytes = flags[0];
  header.Flags = flags[1];
  header.TagIsAnUpdate = (header.Flags & 0x40) != 0;
  header.CRCPresent = (header.Flags & 0x20) != 0;
  header.TagRestrictions = (header.Flags & 0x10) != 0;
  // Each set flag adds its data bytes: CRC and restrictions together give 0 + 6 + 2 = 8.
  header.ExtendedFlagsDataSize =
      (header.TagIsAnUpdate ? 1 : 0) + (header.CRCPresent ? 6 : 0) + (header.TagRestrictions ? 2 : 0);
  stream.ReadBytes(std::min<int64_t>(header.ExtendedFlagsDataSize, stream.Remaining()),
                   header.ExtendedFlagsData);
}

}  // namespace sonalyne
