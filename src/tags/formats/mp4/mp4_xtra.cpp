/*
 * Parses the body of an MP4 Xtra atom into named entries, each holding typed values, and turns
 * them into text. ReadXtraBody reads big-endian entry headers (size, name length, name, value
 * count). For each value it reads a big-endian size and a 2-byte type, then keeps the remaining
 * bytes as the property's Data. Each entry is appended to xtras before its values are read, so a
 * later failure keeps it. A property's GetAsText decodes its Data by type using little-endian
 * numbers, and an entry's GetAsText joins its properties with ";"; both set the mutable
 * AlreadyParsed flag.
 */
#include "tags/formats/mp4/mp4_xtra.h"

#include <array>
#include <ctime>

#include "platform/io/byte_order.h"
#include "platform/text/text_encoding.h"
#include "tags/formats/guid.h"

namespace sonalyne {
namespace {

constexpr uint16_t kXtraText = 8;
constexpr uint16_t kXtraInteger = 19;
constexpr uint16_t kXtraFileTime = 21;
constexpr uint16_t kXtraGuid = 72;

// Seconds between 1601-01-01 (FILETIME) and 1970-01-01.
constexpr int64_t kFileTimeToUnixSeconds = 11644473600;

// Turns 100-ns FILETIME ticks into Unix seconds, then formats them in local time. For example,
// 116444736000000000 ticks / 10^7 = 11644473600 s, minus the offset, gives 0, the Unix epoch.
// Returns an empty string when the conversion or the formatting fails.
std::string FileTimeText(uint64_t ticks) {
  const auto seconds = static_cast<time_t>(static_cast<int64_t>(ticks / 10000000) - kFileTimeToUnixSeconds);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return {};
  char text[64];
  if (std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local) == 0) return {};
  return text;
}

// Reads only when at least 4 bytes remain before end, so no field read crosses the end of the
// body.
bool ReadBig32(TStream& stream, int64_t end, uint32_t& value) {
  std::array<uint8_t, 4> bytes{};
  if (end - stream.Position() < 4 || !stream.ReadExact(bytes.data(), 4)) return false;
  value = LoadBigEndian32(bytes.data());
  return true;
}

}  // namespace

std::string TMP4XtraProperty::GetAsText() const {
  const auto& bytes = Data.Bytes();
  AlreadyParsed = true;
  switch (PropType) {
    case kXtraText: {
      std::string text = Utf16ToUtf8(bytes, TUtf16Order::LittleEndian);
      // Drops the trailing NULs left by a UTF-16 terminator.
      while (!text.empty() && text.back() == '\0')
        text.pop_back();
      return text;
    }
    case kXtraInteger:
      // Only sizes of 1, 2, 4 and 8 bytes are shown as numbers; any other size, such as 3, falls
      // through to "3 bytes".
      if (bytes.size() == 1) return std::to_string(bytes[0]);
      if (bytes.size() == 2) return std::to_string(LoadLittleEndian16(bytes.data()));
      if (bytes.size() == 4) return std::to_string(LoadLittleEndian32(bytes.data()));
      if (bytes.size() == 8) return std::to_string(LoadLittleEndian64(bytes.data()));
      break;
    case kXtraFileTime:
      if (bytes.size() >= 8) return FileTimeText(LoadLittleEndian64(bytes.data()));
      break;
    case kXtraGuid:
      if (bytes.size() >= 16) return GuidToText(GuidFromBytes(bytes));
      break;
    default:
      break;
  }
  return std::to_string(bytes.size()) + " bytes";
}

std::string TMP4Xtra::GetAsText() const {
  std::string text;
  for (size_t i = 0; i < Properties.size(); ++i) {
    if (i > 0) text += ';';
    text += Properties[i]->GetAsText();
  }
  AlreadyParsed = true;
  return text;
}

bool ReadXtraBody(TStream& stream, int64_t bodySize, const TMP4Tag* parent,
                  std::vector<std::unique_ptr<TMP4Xtra>>& xtras) {
  // end is an absolute stream position, and every size check below compares against it.
  const int64_t end = stream.Position() + bodySize;
  while (stream.Position() < end) {
    uint32_t entrySize = 0, nameLength = 0, valueCount = 0;
    std::vector<uint8_t> name;
    // nameLength is compared with the bytes left before end before the name is read.
    if (!ReadBig32(stream, end, entrySize) || !ReadBig32(stream, end, nameLength) ||
        nameLength > end - stream.Position() || !stream.ReadBytes(nameLength, name) ||
        !ReadBig32(stream, end, valueCount))
      return false;
    auto xtra = std::make_unique<TMP4Xtra>(parent);
    xtra->Name = SanitizeUtf8(name);
    // The reference stays valid after the move because moving a unique_ptr keeps the object's
    // address, so properties attach to the entry now owned by xtras.
    TMP4Xtra& entry = *xtra;
    xtras.push_back(std::move(xtra));
    for (uint32_t i = 0; i < valueCount; ++i) {
      uint32_t valueSize = 0;
      std::array<uint8_t, 2> type{};
      // valueSize counts its own 4-byte size field and the 2-byte type, so 6 is the minimum. For
      // example, valueSize 10 means 2 type bytes and 4 data bytes, and 10 - 4 = 6 must fit before
      // end.
      if (!ReadBig32(stream, end, valueSize) || valueSize < 6 || valueSize - 4 > end - stream.Position())
        return false;
      stream.ReadExact(type.data(), type.size());
      auto property = std::make_unique<TMP4XtraProperty>(&entry);
      property->PropType = LoadBigEndian16(type.data());
      std::vector<uint8_t> value;
      // The data length is valueSize minus the 6 header bytes.
      if (!stream.ReadBytes(valueSize - 6, value)) return false;
      property->Data = TMemoryStream(std::move(value));
      entry.Properties.push_back(std::move(property));
    }
  }
  return true;
}

}  // namespace sonalyne
