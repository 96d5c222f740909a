/*
 * Turns the bodies of ASF content description, extended content description, metadata and codec
 * list objects into attributes laid out as the attribute interface delivers them. Each reader
 * walks its body with a TAsfByteCursor and reads counted entries, keeping those completed before
 * the first field that no longer fits. MakeAsfAttribute maps the stored value type, widens BOOL
 * values to four bytes and repacks pictures. The Asf*Value helpers build the little-endian value
 * bytes that the header reader also uses for the attributes it derives.
 */
#include "tags/formats/wma/asf_attribute_values.h"

#include <algorithm>
#include <array>

#include "platform/text/text_encoding.h"
#include "tags/formats/wma/asf_byte_cursor.h"

namespace sonalyne {
namespace {

// ASF value types of the extended content description and metadata objects.
enum TAsfValueType : uint16_t {
  kAsfString = 0,
  kAsfBytes = 1,
  kAsfBool = 2,
  kAsfDWord = 3,
  kAsfQWord = 4,
  kAsfWord = 5,
  kAsfGuid = 6,
};

// The attribute interface gives codec texts in 128-character buffers.
constexpr size_t kCodecTextCharacters = 127;

// A type number outside 0..6 becomes WMT_TYPE_UNKNOWN rather than an error, so its value bytes are
// still kept as they are.
WMT_ATTR_DATATYPE AttributeType(uint16_t asfType) {
  switch (asfType) {
    case kAsfString:
      return WMT_TYPE_STRING;
    case kAsfBytes:
      return WMT_TYPE_BINARY;
    case kAsfBool:
      return WMT_TYPE_BOOL;
    case kAsfDWord:
      return WMT_TYPE_DWORD;
    case kAsfQWord:
      return WMT_TYPE_QWORD;
    case kAsfWord:
      return WMT_TYPE_WORD;
    case kAsfGuid:
      return WMT_TYPE_GUID;
    default:
      return WMT_TYPE_UNKNOWN;
  }
}

// ASF stores a picture as type byte, 32-bit length, MIME type and description
// (zero-terminated UTF-16LE) and the data. The attribute interface delivers
// the same with three pointer slots, which are left zero:
// 8 pointer, 1 type, 8 pointer, 4 length, 8 pointer, then the texts and data.
std::vector<uint8_t> RepackPicture(std::span<const uint8_t> value) {
  // A value too short for the type byte and the length is returned unchanged; at under 29 bytes,
  // GetCoverArtFromFrame later rejects it.
  if (value.size() < 5) return {value.begin(), value.end()};
  // Example: a stored value starting 03 10 00 00 00 gives out[8] = 3 and out[17..20] = 10 00 00
  // 00, and the texts and data follow from byte 29.
  std::vector<uint8_t> out(29, 0);
  out[8] = value[0];
  std::copy_n(value.begin() + 1, 4, out.begin() + 17);
  out.insert(out.end(), value.begin() + 5, value.end());
  return out;
}

std::string CodecText(std::span<const uint8_t> utf16) {
  // Cuts to at most 127 UTF-16 units (254 bytes) before converting, so an odd trailing byte never
  // reaches the converter from a longer text.
  return AsfNameText(utf16.first(std::min(utf16.size(), kCodecTextCharacters * 2)));
}

}  // namespace

std::vector<uint8_t> AsfWordValue(uint16_t value) {
  // Low byte first: 0x1234 gives 34 12.
  return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
}

std::vector<uint8_t> AsfDWordValue(uint32_t value) {
  std::vector<uint8_t> bytes(4);
  for (size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<uint8_t>(value >> (8 * i));
  return bytes;
}

std::vector<uint8_t> AsfQWordValue(uint64_t value) {
  std::vector<uint8_t> bytes(8);
  for (size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<uint8_t>(value >> (8 * i));
  return bytes;
}

std::vector<uint8_t> AsfBoolValue(bool value) {
  // A BOOL value is always four bytes, 01 00 00 00 or all zero.
  return AsfDWordValue(value ? 1 : 0);
}

std::string AsfNameText(std::span<const uint8_t> utf16) {
  std::string text = Utf16ToUtf8(utf16, TUtf16Order::LittleEndian);
  // Cuts at the first zero character, so anything after an embedded zero is dropped along with the
  // terminator.
  const size_t end = text.find('\0');
  if (end != std::string::npos) text.resize(end);
  return text;
}

TAsfAttribute MakeAsfAttribute(std::span<const uint8_t> name, uint16_t asfType,
                               std::span<const uint8_t> value) {
  TAsfAttribute attribute;
  attribute.Name = AsfNameText(name);
  attribute.Type = AttributeType(asfType);
  // Any nonzero byte makes it true, whatever the stored width. An empty BOOL falls through to the
  // plain copy and stays empty, and the tag loader then skips it.
  if (attribute.Type == WMT_TYPE_BOOL && !value.empty()) {
    bool set = false;
    for (uint8_t b : value)
      set = set || b != 0;
    attribute.Value = AsfBoolValue(set);
  } else if (attribute.Type == WMT_TYPE_BINARY && attribute.Name == "WM/Picture") {
    attribute.Value = RepackPicture(value);
  } else {
    attribute.Value.assign(value.begin(), value.end());
  }
  return attribute;
}

void ReadContentDescription(std::span<const uint8_t> body, std::vector<TAsfAttribute>& out) {
  static constexpr std::array<const char*, 5> kNames = {"Title", "Author", "Copyright", "Description",
                                                        "Rating"};
  TAsfByteCursor cursor(body);
  std::array<uint16_t, 5> lengths{};
  // All five byte lengths come before any text, in kNames order; a body too short for them yields
  // no attribute.
  for (uint16_t& length : lengths)
    if (!cursor.Word(length)) return;
  for (size_t i = 0; i < kNames.size(); ++i) {
    std::span<const uint8_t> value;
    if (!cursor.Take(lengths[i], value)) return;
    // The UTF-16LE bytes are kept raw, terminator included, under the STRING type; a zero length
    // gives an empty value.
    out.push_back({kNames[i], WMT_TYPE_STRING, {value.begin(), value.end()}});
  }
}

void ReadExtendedContentDescription(std::span<const uint8_t> body, std::vector<TAsfAttribute>& out) {
  TAsfByteCursor cursor(body);
  uint16_t count = 0;
  if (!cursor.Word(count)) return;
  for (uint16_t i = 0; i < count; ++i) {
    uint16_t nameLength = 0, type = 0, valueLength = 0;
    std::span<const uint8_t> name, value;
    // The chain stops at the first field that does not fit, so a half-read descriptor is never
    // added.
    if (!cursor.Word(nameLength) || !cursor.Take(nameLength, name) || !cursor.Word(type) ||
        !cursor.Word(valueLength) || !cursor.Take(valueLength, value))
      return;
    out.push_back(MakeAsfAttribute(name, type, value));
  }
}

void ReadMetadataRecords(std::span<const uint8_t> body, std::vector<TAsfAttribute>& out) {
  TAsfByteCursor cursor(body);
  uint16_t count = 0;
  if (!cursor.Word(count)) return;
  for (uint16_t i = 0; i < count; ++i) {
    uint16_t language = 0, stream = 0, nameLength = 0, type = 0;
    uint32_t dataLength = 0;
    std::span<const uint8_t> name, value;
    // Here the name length precedes the type and the data length is 32-bit, and both name and data
    // follow all four sizes.
    if (!cursor.Word(language) || !cursor.Word(stream) || !cursor.Word(nameLength) || !cursor.Word(type) ||
        !cursor.DWord(dataLength) || !cursor.Take(nameLength, name) || !cursor.Take(dataLength, value))
      return;
    // Records for other streams are still read through, which keeps the cursor on the next record.
    if (stream == 0) out.push_back(MakeAsfAttribute(name, type, value));
  }
}

bool ReadFirstCodec(std::span<const uint8_t> body, std::string& name, std::string& description) {
  TAsfByteCursor cursor(body);
  uint32_t count = 0;
  uint16_t type = 0, nameCharacters = 0, descriptionCharacters = 0;
  std::span<const uint8_t> nameBytes, descriptionBytes;
  // Skips 16 bytes before the count. Only the first entry is read, and a zero count gives false.
  // Lengths are in characters, hence the doubling to bytes.
  if (!cursor.Skip(16) || !cursor.DWord(count) || count == 0 || !cursor.Word(type) ||
      !cursor.Word(nameCharacters) || !cursor.Take(uint64_t{nameCharacters} * 2, nameBytes) ||
      !cursor.Word(descriptionCharacters) ||
      !cursor.Take(uint64_t{descriptionCharacters} * 2, descriptionBytes))
    return false;
  // Written only once every field has been read, so a false result leaves both strings untouched.
  name = CodecText(nameBytes);
  description = CodecText(descriptionBytes);
  return true;
}

}  // namespace sonalyne
