/*
 * Reads ID3v2 frames one at a time from a tag stream. LoadFrame checks the identifier and picks a
 * chapter or plain frame object; ReadFrameHeaderAndBody decodes the size and flags, reads the
 * extra header bytes the flags call for and copies the body into the frame's memory stream.
 * Version 2.2 frames have 3-byte identifiers and sizes and no flags; 2.3 stores plain sizes and
 * 2.4 synchsafe ones. CHAP and CTOC bodies are then parsed and their embedded frames loaded
 * through the chapter's own list, up to kMaxChapterDepth. Damage sets the root tag's FError, which
 * ends the walk.
 */
#include <cstring>

#include "platform/io/byte_order.h"
#include "platform/text/text_encoding.h"
#include "tags/id3/frames/frame_body_reader.h"
#include "tags/id3/id3v2_chapter_frames.h"
#include "tags/id3/id3v2_frame_id.h"
#include "tags/id3/id3v2_tag.h"
#include "tags/id3/id3v2_v22_picture.h"
#include "tags/tag_limits.h"

namespace sonalyne {
namespace {

// Frame flags of version 2.3.
constexpr uint16_t kV3TagAlterPreservation = 0x8000;
constexpr uint16_t kV3FileAlterPreservation = 0x4000;
constexpr uint16_t kV3ReadOnly = 0x2000;
constexpr uint16_t kV3Compression = 0x0080;
constexpr uint16_t kV3Encryption = 0x0040;
constexpr uint16_t kV3GroupingIdentity = 0x0020;
// Frame flags of version 2.4.
constexpr uint16_t kV4TagAlterPreservation = 0x4000;
constexpr uint16_t kV4FileAlterPreservation = 0x2000;
constexpr uint16_t kV4ReadOnly = 0x1000;
constexpr uint16_t kV4GroupingIdentity = 0x0040;
constexpr uint16_t kV4Compression = 0x0008;
constexpr uint16_t kV4Encryption = 0x0004;
constexpr uint16_t kV4Unsynchronisation = 0x0002;
constexpr uint16_t kV4DataLengthIndicator = 0x0001;

// Version 2.3 has no per-frame unsynchronisation or data-length flag, so those fields are left as
// they were.
void DecodeFlags(TID3v2Frame& frame, uint8_t majorVersion) {
  const uint16_t f = frame.Flags;
  if (majorVersion == 3) {
    frame.TagAlterPreservation = f & kV3TagAlterPreservation;
    frame.FileAlterPreservation = f & kV3FileAlterPreservation;
    frame.ReadOnly = f & kV3ReadOnly;
    frame.Compressed = f & kV3Compression;
    frame.Encrypted = f & kV3Encryption;
    frame.GroupingIdentity = f & kV3GroupingIdentity;
  } else {
    frame.TagAlterPreservation = f & kV4TagAlterPreservation;
    frame.FileAlterPreservation = f & kV4FileAlterPreservation;
    frame.ReadOnly = f & kV4ReadOnly;
    frame.GroupingIdentity = f & kV4GroupingIdentity;
    frame.Compressed = f & kV4Compression;
    frame.Encrypted = f & kV4Encryption;
    frame.Unsynchronised = f & kV4Unsynchronisation;
    frame.DataLengthIndicator = f & kV4DataLengthIndicator;
  }
}

// Bytes the flags add between the frame header and the body.
uint32_t ExtraHeaderBytes(const TID3v2Frame& frame, uint8_t majorVersion) {
  // Example: a 2.3 frame both compressed and grouped has 4 + 1 = 5 extra bytes; a 2.4 frame with
  // grouping, encryption and a data length has 1 + 1 + 4 = 6.
  if (majorVersion == 3)
    return (frame.Compressed ? 4 : 0) + (frame.Encrypted ? 1 : 0) + (frame.GroupingIdentity ? 1 : 0);
  return (frame.GroupingIdentity ? 1 : 0) + (frame.Encrypted ? 1 : 0) + (frame.DataLengthIndicator ? 4 : 0);
}

// Reads in each version's order: 2.3 has decompressed size, encryption method, group; 2.4 has
// group, encryption method, data length.
void ReadExtraHeaderBytes(TStream& stream, TID3v2Frame& frame, uint8_t majorVersion) {
  uint8_t bytes[4];
  if (majorVersion == 3) {
    if (frame.Compressed) {
      stream.ReadExact(bytes, 4);
      // Version 2.3 stores the decompressed size as a plain 32-bit number.
      frame.DataLengthIndicatorValue = LoadBigEndian32(bytes);
      // Setting the flag lets DeCompress also limit version 2.3 output by this size.
      frame.DataLengthIndicator = true;
    }
    if (frame.Encrypted && stream.ReadExact(bytes, 1)) frame.EncryptionMethod = bytes[0];
    if (frame.GroupingIdentity && stream.ReadExact(bytes, 1)) frame.GroupIdentifier = bytes[0];
    return;
  }
  if (frame.GroupingIdentity && stream.ReadExact(bytes, 1)) frame.GroupIdentifier = bytes[0];
  if (frame.Encrypted && stream.ReadExact(bytes, 1)) frame.EncryptionMethod = bytes[0];
  if (frame.DataLengthIndicator) {
    stream.ReadExact(bytes, 4);
    // Synchsafe: seven bits per byte, so 00 00 02 01 gives 2 * 128 + 1 = 257.
    frame.DataLengthIndicatorValue = LoadSynchsafe32(bytes);
  }
}

bool IsPictureFrame(const TFrameID& id, uint8_t majorVersion) {
  // Four bytes are compared, so for version 2.2 the literal's terminating 0 must match too and
  // only exactly "PIC" counts.
  return majorVersion == 2 ? std::memcmp(id.data(), "PIC", 4) == 0 : std::memcmp(id.data(), "APIC", 4) == 0;
}

std::string ReadElementID(TFrameBodyReader& reader) {
  return Latin1ToUtf8(reader.ReadTerminatedBytes());
}

// The fields before the embedded frames; false when the body ends first.
bool ParseChapterFields(TFrameBodyReader& reader, TID3v2Frame& frame) {
  if (auto* chap = dynamic_cast<TID3v2FrameCHAP*>(&frame)) {
    chap->ElementID = ReadElementID(reader);
    // Start time, end time, start offset and end offset as big-endian 32-bit values; the first
    // short read stops the chain.
    return reader.ReadBigEndian32(chap->StartTime) && reader.ReadBigEndian32(chap->EndTime) &&
           reader.ReadBigEndian32(chap->StartOffset) && reader.ReadBigEndian32(chap->EndOffset);
  }
  auto& ctoc = dynamic_cast<TID3v2FrameCTOC&>(frame);
  ctoc.ElementID = ReadElementID(reader);
  uint8_t count = 0;
  if (!reader.ReadByte(ctoc.CTOCFlags) || !reader.ReadByte(count)) return false;
  // The count is one byte, so at most 255 children; the AtEnd check keeps a count larger than the
  // body from adding empty identifiers.
  for (uint8_t i = 0; i < count; ++i) {
    if (reader.AtEnd()) return false;
    ctoc.ChildElementIDs.push_back(ReadElementID(reader));
  }
  return true;
}

}  // namespace

// Example: "TT2" gives 'T', 'T', '2', 0; characters past the fourth are ignored.
TFrameID FrameIDFromString(std::string_view id) {
  TFrameID result{};
  for (size_t i = 0; i < result.size() && i < id.size(); ++i)
    result[i] = static_cast<uint8_t>(id[i]);
  return result;
}

TID3v2Frames::~TID3v2Frames() = default;

bool TID3v2Frames::LoadFrame(TStream& stream, int32_t depth) {
  const int32_t idLength = Root->MajorVersion == 2 ? 3 : 4;
  TFrameID id{};
  // A failing identifier marks padding or the end of the frames, and the false return stops the
  // caller's loop.
  if (!stream.ReadExact(id.data(), idLength) || !IsValidFrameID(id.data(), idLength)) return false;

  std::unique_ptr<TID3v2Frame> frame;
  // Version 2.2 never makes chapter frames, and at kMaxChapterDepth a CHAP or CTOC becomes a plain
  // frame whose embedded frames are not parsed.
  const bool chapters = idLength == 4 && depth < kMaxChapterDepth;
  if (chapters && std::memcmp(id.data(), "CHAP", 4) == 0)
    frame = std::make_unique<TID3v2FrameCHAP>(id, this, Root);
  else if (chapters && std::memcmp(id.data(), "CTOC", 4) == 0)
    frame = std::make_unique<TID3v2FrameCTOC>(id, this, Root);
  else
    frame = std::make_unique<TID3v2Frame>(id, this);
  // Past kMaxTagItems the frame is still read so the stream lands on the next frame, then
  // destroyed on return; ItemsLeftOut counts each dropped frame.
  if (static_cast<int64_t>(Frames.size()) >= kMaxTagItems) {
    // Read over to find the next one, then let go.
    ReadFrameHeaderAndBody(stream, *frame, depth);
    ++Root->ItemsLeftOut;
    return !Root->FError;
  }
  // The reference is taken before the move; the object stays at the same address inside the
  // vector, so it remains valid.
  TID3v2Frame& added = *frame;
  Frames.push_back(std::move(frame));
  ReadFrameHeaderAndBody(stream, added, depth);
  return !Root->FError;
}

void TID3v2Frames::ReadFrameHeaderAndBody(TStream& stream, TID3v2Frame& frame, int32_t depth) {
  const TID3v2Tag& root = *Root;
  const uint8_t version = root.MajorVersion;
  uint8_t bytes[6];
  uint32_t size = 0;
  if (version == 2) {
    stream.ReadExact(bytes, 3);
    size = LoadBigEndian24(bytes);
  } else {
    stream.ReadExact(bytes, 6);
    // Example: bytes 00 00 01 00 give 256 in version 2.3 but 128 as synchsafe in version 2.4.
    size = version == 3 ? LoadBigEndian32(bytes) : LoadSynchsafe32(bytes);
    frame.Flags = LoadBigEndian16(bytes + 4);
  }
  frame.Size = size;

  // A frame claiming more than the whole tag is damage; FError makes LoadFrame return false and
  // ends the walk.
  if (size > root.Size) {
    Root->FError = true;
  } else if (size > 0) {
    if (version == 2) {
      // Versions 2.2 and 2.3 have no per-frame flag, so the tag-wide setting applies; version 2.4
      // takes it from the frame's own flag.
      frame.Unsynchronised = root.Unsynchronised;
    } else {
      DecodeFlags(frame, version);
      if (version == 3) frame.Unsynchronised = root.Unsynchronised;
    }
    const int64_t bodyStart = stream.Position();
    const uint32_t extra = version == 2 ? 0 : ExtraHeaderBytes(frame, version);
    if (extra > size) {
      // The flags claim more header bytes than the frame has: damage. The
      // frame stays empty and the walk goes on after its declared end.
      frame.Size = 0;
      stream.SetPosition(bodyStart + size);
    } else {
      ReadExtraHeaderBytes(stream, frame, version);
      frame.Size = size - extra;
      // With ParseCoverArts off a picture body is skipped by position and the frame keeps an empty
      // body.
      if (!root.ParseCoverArts && IsPictureFrame(frame.ID, version)) {
        stream.SetPosition(bodyStart + size);
      } else {
        // Never more than the stream still holds, whatever the size claims,
        // nor more than the readers' budget: a frame beyond it stays empty.
        const int64_t bodySize = std::min<int64_t>(frame.Size, stream.Remaining());
        if (stream.Reserve(bodySize)) {
          std::vector<uint8_t> body(static_cast<size_t>(bodySize));
          stream.ReadExact(body.data(), bodySize);
          frame.Stream = TMemoryStream(std::move(body));
        } else {
          stream.SetPosition(bodyStart + size);
        }
      }
    }
  }

  // Runs for every version 2.2 frame, including those whose body was skipped or left empty.
  if (version == 2) ConvertV22Frame(frame, root.APICTextEncodingToWrite, TTextDecoding{root.ISO88591AsANSI});

  // An empty body (size 0, skipped or over budget) gives a chapter frame with no fields and no
  // embedded frames.
  if (auto* chapter = dynamic_cast<TID3v2FrameWithSubFrames*>(&frame); chapter && !frame.Body().empty()) {
    TFrameBodyReader reader(frame.Body());
    if (ParseChapterFields(reader, frame)) {
      TMemoryStream& body = frame.Stream;
      // Starts the embedded frames where the fields ended: a 60-byte body with 40 bytes left in
      // the reader puts the stream at 20.
      body.SetPosition(static_cast<int64_t>(frame.Body().size() - reader.Remaining()));
      // Stops at the body's end, at padding, or once an embedded frame sets FError; depth + 1
      // bounds the recursion.
      while (body.Position() < body.GetSize() && chapter->SubFrames.LoadFrame(body, depth + 1)) {
      }
    }
    // Rewinds so that later readers of the body begin at its first byte.
    frame.Stream.SetPosition(0);
  }
}

}  // namespace sonalyne
