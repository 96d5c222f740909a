/*
 * Walks the child objects of an ASF header object and hands each known kind to a reader, which
 * adds what it finds to one shared THeaderFacts. ReadAsfHeader checks the 30-byte header object,
 * then reads each child's 24-byte GUID-and-size header from the stream and loads a body only when
 * ReaderFor has a reader for that kind. The header extension is unpacked in turn for metadata
 * records and extended stream properties. Its embedded stream properties pass through the same
 * stream reader as the top-level ones. Readers may run in any order and more than once.
 * ListAttributes runs once at the end and turns the facts into the ordered attribute list.
 */
#include "tags/formats/wma/asf_header_reader.h"

#include <array>

#include "tags/formats/wma/asf_attribute_values.h"
#include "tags/formats/wma/asf_byte_cursor.h"
#include "tags/formats/wma/asf_guids.h"

namespace sonalyne {
namespace {

constexpr int64_t kObjectHeaderSize = 24;  // GUID and 64-bit size
constexpr int64_t kHeaderObjectSize = 30;  // plus object count and two reserved bytes
// Bits of the file properties flags field, tested in ListAttributes.
constexpr uint32_t kBroadcastFlag = 0x1;
constexpr uint32_t kSeekableFlag = 0x2;
// Durations are in 100-ns units, the preroll in milliseconds.
constexpr uint64_t kHundredNsPerMs = 10000;

// What the header objects tell, gathered in any order and listed afterwards
// in the attribute interface's order.
struct THeaderFacts {
  // True only when every file properties field up to the maximum bitrate was read; ReadAsfHeader
  // returns false without it.
  bool HaveFileProperties = false;
  uint64_t FileSize = 0;
  uint64_t PlayDuration = 0;
  uint64_t Preroll = 0;
  uint32_t Flags = 0;
  uint32_t MaximumBitrate = 0;
  // Set by a stream bitrate object listing at least one stream; its sum is then preferred over the
  // audio-format sum.
  bool HaveStreamBitrates = false;
  uint64_t StreamBitrateSum = 0;
  // Bits per second added up over the audio streams whose wave format could be read.
  uint64_t AudioBitrateSum = 0;
  // Each flag is ORed in over all streams seen, never reset by a later stream.
  bool HasAudio = false, HasVideo = false, HasImage = false, HasScript = false, IsProtected = false;
  std::vector<TAsfAttribute> ContentDescription;
  std::vector<TAsfAttribute> ExtendedContentDescription;
  std::vector<TAsfAttribute> Metadata;
  // Once a codec list yields a whole entry, later codec lists are ignored.
  bool HaveCodec = false;
  std::string CodecName;
  std::string CodecDescription;
};

void ReadFileProperties(std::span<const uint8_t> body, THeaderFacts& facts) {
  TAsfByteCursor cursor(body);
  uint64_t creationDate = 0, packets = 0, sendDuration = 0;
  uint32_t minimumPacket = 0, maximumPacket = 0;
  // The chain stops at the first short read. Fields read before it keep their values in facts, but
  // the flag stays false.
  facts.HaveFileProperties = cursor.Skip(16) && cursor.QWord(facts.FileSize) && cursor.QWord(creationDate) &&
                             cursor.QWord(packets) && cursor.QWord(facts.PlayDuration) &&
                             cursor.QWord(sendDuration) && cursor.QWord(facts.Preroll) &&
                             cursor.DWord(facts.Flags) && cursor.DWord(minimumPacket) &&
                             cursor.DWord(maximumPacket) && cursor.DWord(facts.MaximumBitrate);
}

void ReadStreamProperties(std::span<const uint8_t> body, THeaderFacts& facts) {
  TAsfByteCursor cursor(body);
  TGuid type, errorCorrection;
  uint64_t timeOffset = 0;
  uint32_t typeSpecificLength = 0, errorCorrectionLength = 0, reserved = 0;
  uint16_t flags = 0;
  if (!cursor.Guid(type)) return;
  // ORed so one matching stream among several is enough.
  facts.HasAudio = facts.HasAudio || type == asf::kAudioMedia;
  facts.HasVideo = facts.HasVideo || type == asf::kVideoMedia;
  facts.HasImage = facts.HasImage || type == asf::kJfifMedia || type == asf::kDegradableJpegMedia;
  facts.HasScript = facts.HasScript || type == asf::kCommandMedia;
  // An audio stream's WAVEFORMATEX gives its average bytes per second.
  std::span<const uint8_t> format;
  // Only audio streams go on. The fields between the type GUID and the type-specific data are read
  // only to reach the format bytes.
  if (type != asf::kAudioMedia || !cursor.Guid(errorCorrection) || !cursor.QWord(timeOffset) ||
      !cursor.DWord(typeSpecificLength) || !cursor.DWord(errorCorrectionLength) || !cursor.Word(flags) ||
      !cursor.DWord(reserved) || !cursor.Take(typeSpecificLength, format))
    return;
  TAsfByteCursor wave(format);
  uint16_t formatTag = 0, channels = 0;
  uint32_t samplesPerSecond = 0, bytesPerSecond = 0;
  // Bytes per second sit after tag, channels and sample rate; e.g. 16000 bytes/s adds 128000
  // bits/s.
  if (wave.Word(formatTag) && wave.Word(channels) && wave.DWord(samplesPerSecond) &&
      wave.DWord(bytesPerSecond))
    facts.AudioBitrateSum += uint64_t{bytesPerSecond} * 8;
}

void ReadStreamBitrates(std::span<const uint8_t> body, THeaderFacts& facts) {
  TAsfByteCursor cursor(body);
  uint16_t count = 0;
  if (!cursor.Word(count)) return;
  // Each object overwrites the flag, while the sum keeps growing across objects.
  facts.HaveStreamBitrates = count > 0;
  for (uint16_t i = 0; i < count; ++i) {
    uint16_t flags = 0;
    uint32_t average = 0;
    // A short record ends the loop; the averages summed so far remain counted.
    if (!cursor.Word(flags) || !cursor.DWord(average)) return;
    facts.StreamBitrateSum += average;
  }
}

// Streams added after the file was first written (a cover image stream, say)
// are declared only here: the stream properties object comes last, after the
// stream names and the payload extension systems.
void ReadExtendedStreamProperties(std::span<const uint8_t> body, THeaderFacts& facts) {
  constexpr uint64_t kFixedFieldsSize = 60;  // times, rates, buffers, flags, numbers, frame time
  TAsfByteCursor cursor(body);
  uint16_t nameCount = 0, extensionCount = 0;
  if (!cursor.Skip(kFixedFieldsSize) || !cursor.Word(nameCount) || !cursor.Word(extensionCount)) return;
  for (uint16_t i = 0; i < nameCount; ++i) {
    uint16_t language = 0, length = 0;
    // Each name is a language index and a byte length, and its text is skipped.
    if (!cursor.Word(language) || !cursor.Word(length) || !cursor.Skip(length)) return;
  }
  for (uint16_t i = 0; i < extensionCount; ++i) {
    // Each payload extension system is 16 bytes, a data size and info bytes; only the info length
    // is needed to skip it.
    uint16_t dataSize = 0;
    uint32_t infoLength = 0;
    if (!cursor.Skip(16) || !cursor.Word(dataSize) || !cursor.DWord(infoLength) || !cursor.Skip(infoLength))
      return;
  }
  TGuid id;
  uint64_t size = 0;
  std::span<const uint8_t> streamBody;
  // The embedded object is optional. It is read only when its GUID matches and its size covers at
  // least its own 24-byte header.
  if (cursor.Guid(id) && id == asf::kStreamPropertiesObject && cursor.QWord(size) &&
      size >= kObjectHeaderSize && cursor.Take(size - kObjectHeaderSize, streamBody))
    ReadStreamProperties(streamBody, facts);
}

// The objects inside the header extension: the metadata ones and the streams
// declared there.
void ReadHeaderExtension(std::span<const uint8_t> body, THeaderFacts& facts) {
  TAsfByteCursor cursor(body);
  uint16_t reserved = 0;
  uint32_t dataSize = 0;
  std::span<const uint8_t> data;
  // The extension data must fit wholly inside the body, or none of it is read.
  if (!cursor.Skip(16) || !cursor.Word(reserved) || !cursor.DWord(dataSize) || !cursor.Take(dataSize, data))
    return;
  TAsfByteCursor objects(data);
  // With at least 24 bytes left, the Guid and QWord reads below cannot fail.
  while (objects.Left() >= kObjectHeaderSize) {
    TGuid id;
    uint64_t size = 0;
    std::span<const uint8_t> objectBody;
    objects.Guid(id);
    objects.QWord(size);
    // A size below 24 would underflow the subtraction, and a size past the data cannot be taken;
    // either one ends the walk.
    if (size < kObjectHeaderSize || !objects.Take(size - kObjectHeaderSize, objectBody)) return;
    if (id == asf::kMetadataObject || id == asf::kMetadataLibraryObject)
      ReadMetadataRecords(objectBody, facts.Metadata);
    else if (id == asf::kExtendedStreamPropertiesObject)
      ReadExtendedStreamProperties(objectBody, facts);
  }
}

void ReadCodecList(std::span<const uint8_t> body, THeaderFacts& facts) {
  // ReadFirstCodec writes the strings only on success, so a damaged list leaves earlier values as
  // they were.
  if (!facts.HaveCodec) facts.HaveCodec = ReadFirstCodec(body, facts.CodecName, facts.CodecDescription);
}

using TObjectReader = void (*)(std::span<const uint8_t>, THeaderFacts&);

// The reader of the object kinds the attributes come from; null for the others.
TObjectReader ReaderFor(const TGuid& id) {
  if (id == asf::kFilePropertiesObject) return ReadFileProperties;
  if (id == asf::kStreamPropertiesObject) return ReadStreamProperties;
  if (id == asf::kStreamBitratePropertiesObject) return ReadStreamBitrates;
  if (id == asf::kHeaderExtensionObject) return ReadHeaderExtension;
  if (id == asf::kCodecListObject) return ReadCodecList;
  // Captureless lambdas convert to TObjectReader and route each list reader into its own vector of
  // facts.
  if (id == asf::kContentDescriptionObject)
    return [](std::span<const uint8_t> body, THeaderFacts& facts) {
      ReadContentDescription(body, facts.ContentDescription);
    };
  if (id == asf::kExtendedContentDescriptionObject)
    return [](std::span<const uint8_t> body, THeaderFacts& facts) {
      ReadExtendedContentDescription(body, facts.ExtendedContentDescription);
    };
  // Other kinds, the encryption objects among them, are passed over without their bodies being
  // loaded.
  return nullptr;
}

void ListAttributes(THeaderFacts& facts, TAsfHeaderInfo& info) {
  auto& list = info.Attributes;
  // Preroll is in ms and PlayDuration in 100-ns units. E.g. duration 50,000,000 with preroll 1000
  // gives 50,000,000 - 10,000,000 = 40,000,000; a longer preroll gives 0 instead of wrapping.
  const uint64_t prerollTime = facts.Preroll * kHundredNsPerMs;
  const uint64_t duration = facts.PlayDuration > prerollTime ? facts.PlayDuration - prerollTime : 0;
  uint64_t bitrate = facts.HaveStreamBitrates ? facts.StreamBitrateSum : facts.AudioBitrateSum;
  // Falls back to the file's maximum bitrate when the chosen sum is zero or too large for a DWORD.
  if (bitrate == 0 || bitrate > UINT32_MAX) bitrate = facts.MaximumBitrate;
  list.push_back({"Duration", WMT_TYPE_QWORD, AsfQWordValue(duration)});
  list.push_back({"Bitrate", WMT_TYPE_DWORD, AsfDWordValue(static_cast<uint32_t>(bitrate))});
  // The masked flags are converted to bool, so Flags 0x2 gives Seekable 1 and Broadcast 0.
  list.push_back({"Seekable", WMT_TYPE_BOOL, AsfBoolValue(facts.Flags & kSeekableFlag)});
  list.push_back({"Broadcast", WMT_TYPE_BOOL, AsfBoolValue(facts.Flags & kBroadcastFlag)});
  list.push_back({"HasAudio", WMT_TYPE_BOOL, AsfBoolValue(facts.HasAudio)});
  list.push_back({"HasVideo", WMT_TYPE_BOOL, AsfBoolValue(facts.HasVideo)});
  list.push_back({"HasImage", WMT_TYPE_BOOL, AsfBoolValue(facts.HasImage)});
  list.push_back({"HasScript", WMT_TYPE_BOOL, AsfBoolValue(facts.HasScript)});
  list.push_back({"Is_Protected", WMT_TYPE_BOOL, AsfBoolValue(facts.IsProtected)});
  list.push_back({"FileSize", WMT_TYPE_QWORD, AsfQWordValue(facts.FileSize)});
  // Moved out, so the facts' lists are left empty or unspecified; this runs once per header.
  for (auto* source : {&facts.ContentDescription, &facts.ExtendedContentDescription, &facts.Metadata})
    for (auto& attribute : *source)
      list.push_back(std::move(attribute));
  info.CodecName = std::move(facts.CodecName);
  info.CodecDescription = std::move(facts.CodecDescription);
}

}  // namespace

bool ReadAsfHeader(TStream& stream, TAsfHeaderInfo& info) {
  // Reset first, so every false result leaves info empty.
  info = {};
  std::array<uint8_t, kHeaderObjectSize> header{};
  // The header object must begin at byte 0 of the stream.
  if (!stream.SetPosition(0) || !stream.ReadExact(header.data(), header.size())) return false;
  TAsfByteCursor cursor(header);
  TGuid id;
  uint64_t headerSize = 0;
  cursor.Guid(id);
  cursor.QWord(headerSize);
  // A header claiming more bytes than the stream holds is rejected outright.
  if (id != asf::kHeaderObject || headerSize < kHeaderObjectSize ||
      headerSize > static_cast<uint64_t>(stream.GetSize()))
    return false;

  THeaderFacts facts;
  const auto end = static_cast<int64_t>(headerSize);
  int64_t position = kHeaderObjectSize;
  // Damage inside the header ends the walk; what was read is kept.
  while (end - position >= kObjectHeaderSize) {
    std::array<uint8_t, kObjectHeaderSize> objectHeader{};
    // Each child is read from its own offset, so readers never depend on where the previous one
    // left the stream.
    if (!stream.SetPosition(position) || !stream.ReadExact(objectHeader.data(), objectHeader.size())) break;
    TAsfByteCursor object(objectHeader);
    uint64_t size = 0;
    object.Guid(id);
    object.QWord(size);
    // A child shorter than its own header, or running past the header's end, stops the walk; the
    // facts gathered so far are kept.
    if (size < kObjectHeaderSize || size > static_cast<uint64_t>(end - position)) break;
    const auto objectSize = static_cast<int64_t>(size);
    // Encryption objects have no reader; their presence alone sets Is_Protected.
    if (id == asf::kContentEncryptionObject || id == asf::kExtendedContentEncryptionObject)
      facts.IsProtected = true;
    if (const TObjectReader reader = ReaderFor(id); reader != nullptr) {
      std::vector<uint8_t> body;
      if (!stream.SetPosition(position + kObjectHeaderSize) ||
          !stream.ReadBytes(objectSize - kObjectHeaderSize, body))
        break;
      reader(body, facts);
    }
    // Advances by the declared size, so unread bytes inside a child are skipped.
    position += objectSize;
  }
  // Every ASF file has file properties; without them the header is unreadable.
  if (!facts.HaveFileProperties) return false;
  // Called only after the file properties were read, so the ten derived attributes are always
  // listed first.
  ListAttributes(facts, info);
  return true;
}

}  // namespace sonalyne
