/*
 * Decodes the first MPEG frame's header and any VBR information header inside that frame.
 * ReadMPEGFrameInfo looks for "Xing" or "Info" right after the side information, whose size
 * MPEGSideInfoSize gives, and otherwise for "VBRI" at a fixed offset. The fields that follow the
 * marker are read through a TFieldReader, so a stream that ends early leaves the later fields
 * unchanged. The stream is returned to the frame start.
 */
#include "tags/mpeg/mpeg_frame_info.h"

#include <cstring>

#include "platform/io/byte_order.h"
#include "platform/text/text_encoding.h"

namespace sonalyne {
namespace {

constexpr int32_t kVBRIOffset = 36;
constexpr int32_t kXingTableOfContentsSize = 100;
constexpr int32_t kEncoderVersionSize = 9;

// Flag bits saying which optional Xing fields follow, in this order.
enum : uint32_t { kXingFrames = 1, kXingBytes = 2, kXingTableOfContents = 4, kXingQuality = 8 };

// Sequential reads that stop at the first short one, so the fields filled
// before a damaged end stay filled and none after it is.
class TFieldReader {
 public:
  explicit TFieldReader(TStream& stream) : FStream(stream) {}

  bool Bytes(void* out, int32_t count) {
    // Once a read falls short, FOk stays false and later calls read nothing.
    FOk = FOk && FStream.ReadExact(out, count);
    return FOk;
  }
  bool Byte(uint8_t& out) { return Bytes(&out, 1); }
  bool BigEndian16(uint16_t& out) {
    uint8_t b[2];
    if (!Bytes(b, 2)) return false;
    out = LoadBigEndian16(b);
    return true;
  }
  bool BigEndian32(uint32_t& out) {
    uint8_t b[4];
    if (!Bytes(b, 4)) return false;
    out = LoadBigEndian32(b);
    return true;
  }
  // The file's bytes placed in the field unchanged.
  template <typename T>
  bool AsStored(T& out) {
    uint8_t b[sizeof(T)];
    if (!Bytes(b, sizeof(T))) return false;
    std::memcpy(&out, b, sizeof(T));
    return true;
  }

 private:
  TStream& FStream;
  bool FOk = true;
};

void ReadLameExtension(TFieldReader& reader, TMPEGHeader& info) {
  uint8_t version[kEncoderVersionSize];
  if (!reader.Bytes(version, kEncoderVersionSize)) return;
  info.EncoderShortVersionString = Latin1ToUtf8(version);
  uint8_t byte;
  if (!reader.Byte(byte)) return;
  // The high nibble holds the revision and the low nibble the method.
  info.InfoTagRevision = byte >> 4;
  info.VBRMethod = byte & 0x0F;
  if (!reader.Byte(byte)) return;
  // Stored in units of 100.
  info.LowpassFilterValue = byte * 100;
  if (!reader.AsStored(info.PeakSignalSmplitude)) return;
  if (!reader.AsStored(info.RadioReplayGain)) return;
  if (!reader.AsStored(info.AudiophileReplayGain)) return;
  if (!reader.Byte(byte)) return;
  info.EncodingFlags = byte >> 4;
  info.ATHType = byte & 0x0F;
  if (!reader.Byte(info.ABROrMinimalBitrate)) return;
  uint8_t delays[3];
  if (!reader.Bytes(delays, 3)) return;
  // Two 12-bit values in three bytes. For 24 01 20: delay = 36*16 + 0 = 576 and padding = 1*256 +
  // 32 = 288.
  info.EncoderDelay = delays[0] * 16 + (delays[1] >> 4);
  info.EncoderPadding = (delays[1] & 0x0F) * 256 + delays[2];
  if (!reader.Byte(info.Misc)) return;
  if (!reader.Byte(info.MP3Gain)) return;
  if (!reader.AsStored(info.PresetAndSurroundInfo)) return;
  if (!reader.AsStored(info.MusicLength)) return;
  if (!reader.AsStored(info.MusicCRC)) return;
  reader.AsStored(info.CRC16OfInfoTag);
}

void ReadXingOrInfo(TFieldReader& reader, TMPEGHeader& info) {
  uint32_t flags;
  if (!reader.BigEndian32(flags)) return;
  uint32_t value;
  if (flags & kXingFrames) {
    if (!reader.BigEndian32(value)) return;
    info.FrameCount = value;
  }
  if (flags & kXingBytes) {
    if (!reader.BigEndian32(value)) return;
    info.Bytes = value;
  }
  if (flags & kXingTableOfContents) {
    uint8_t table[kXingTableOfContentsSize];
    // The table is read and discarded only to reach the fields after it.
    if (!reader.Bytes(table, kXingTableOfContentsSize)) return;
  }
  if (flags & kXingQuality) {
    if (!reader.BigEndian32(value)) return;
    info.Quality = value;
  }
  // The LAME fields are read straight after the Xing fields.
  ReadLameExtension(reader, info);
}

void ReadVBRI(TFieldReader& reader, TMPEGHeader& info) {
  uint8_t versionAndDelay[4];
  // Four bytes skipped ahead of the quality field.
  if (!reader.Bytes(versionAndDelay, 4)) return;
  uint16_t quality;
  if (!reader.BigEndian16(quality)) return;
  info.Quality = quality;
  uint32_t value;
  if (!reader.BigEndian32(value)) return;
  info.Bytes = value;
  if (!reader.BigEndian32(value)) return;
  info.FrameCount = value;
}

bool MarkerAt(TStream& stream, int64_t position, const char (&marker)[5]) {
  uint8_t bytes[4];
  return stream.SetPosition(position) && stream.ReadExact(bytes, 4) && std::memcmp(bytes, marker, 4) == 0;
}

}  // namespace

// Side information bytes between the 4-byte header and a Xing marker: 17 or 32 for MPEG-1, 9 or 17
// otherwise. MPEG-1 stereo puts the marker at start + 36. Unknown fields give 0.
int32_t MPEGSideInfoSize(TMPEGVersion version, TMPEGChannelMode channelMode) {
  if (version == TMPEGVersion::tmpegvUnknown || channelMode == TMPEGChannelMode::tmpegcmUnknown) return 0;
  const bool mono = channelMode == TMPEGChannelMode::tmpegcmMono;
  if (version == TMPEGVersion::tmpegv1) return mono ? 17 : 32;
  return mono ? 9 : 17;
}

TMPEGHeader ReadMPEGFrameInfo(TStream& stream) {
  const int64_t start = stream.Position();
  uint8_t headerBytes[4];
  stream.ReadExact(headerBytes, 4);
  TMPEGHeader info = DecodeMPEGHeader(LoadBigEndian32(headerBytes));
  info.Position = start;

  const int64_t xingPosition = start + 4 + MPEGSideInfoSize(info.Version, info.ChannelMode);
  const bool xing = MarkerAt(stream, xingPosition, "Xing");
  // "Info" is looked for only when "Xing" is absent.
  const bool infoMarker = !xing && MarkerAt(stream, xingPosition, "Info");
  if (xing || infoMarker) {
    stream.SetPosition(xingPosition + 4);
    info.HasXing = xing;
    info.HasInfo = infoMarker;
    // Only a "Xing" marker sets VBR; an "Info" header leaves it false.
    info.VBR = xing;
    TFieldReader reader(stream);
    ReadXingOrInfo(reader, info);
  } else if (MarkerAt(stream, start + kVBRIOffset, "VBRI")) {
    info.HasVBRI = true;
    info.VBR = true;
    TFieldReader reader(stream);
    ReadVBRI(reader, info);
  }
  // Every path ends here, so callers find the stream at the frame start.
  stream.SetPosition(start);
  return info;
}

}  // namespace sonalyne
