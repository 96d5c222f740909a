/*
 * Locates an APE tag from the end of a stream, reads its footer, then walks the items between the
 * tag start and the footer into TAPEv2Frame objects. Load finds the footer and checks the version,
 * and ReadItems keeps text and binary items up to kMaxTagItems. Each frame's index is its position
 * in Frames, which FrameExists and ReadFrameByNameAsText rely on when they index Frames.
 */
#include "tags/formats/apev2/apev2_tag.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/io/byte_order.h"
#include "platform/io/file_stream.h"
#include "platform/text/text_encoding.h"
#include "tags/tag_limits.h"

namespace sonalyne {
namespace {

constexpr int64_t kFooterSize = 32;
constexpr int64_t kId3v1Size = 128;
constexpr uint32_t kVersion2 = 2000;
constexpr uint32_t kVersion1 = 1000;
// Item flag bits beyond 0-2 mark the tag as holding unknown flags, which turns a later value
// overrun into kLoadDamaged instead of kLoadReadError.
constexpr uint32_t kKnownItemFlags = 0x7;
constexpr uint32_t kItemTypeText = 0;
constexpr uint32_t kItemTypeBinary = 1;
constexpr uint32_t kItemTypeReserved = 3;
constexpr size_t kMaxKeyLength = 255;

// Leaves the stream just after the marker, so the caller can read the footer fields that follow;
// the marker must be at most 8 bytes. A negative position, as in a file shorter than an ID3v1 tag,
// reads as no marker.
bool ReadMarker(TStream& stream, int64_t position, std::string_view marker) {
  std::array<uint8_t, 8> bytes{};
  if (position < 0 || !stream.SetPosition(position)) return false;
  if (!stream.ReadExact(bytes.data(), marker.size())) return false;
  return std::memcmp(bytes.data(), marker.data(), marker.size()) == 0;
}

}  // namespace

void TAPEv2Tag::Clear() {
  Frames.clear();
  ItemsLeftOut = 0;
  FileName.clear();
  Loaded = false;
  Version = Flags = Size = 0;
  FFileSize = 0;
}

int TAPEv2Tag::LoadFromFile(const std::filesystem::path& fileName) {
  Clear();
  const auto file = TFileStream::Open(fileName);
  if (!file) return kLoadNoFile;
  const int result = LoadFromStream(*file);
  // A bad version still records the file name, since the footer fields were read.
  if (result == kLoadOk || result == kLoadBadVersion) FileName = fileName.string();
  return result;
}

int TAPEv2Tag::LoadFromStream(TStream& stream) {
  Clear();
  const int64_t position = stream.Position();
  int result = kLoadReadError;
  try {
    result = Load(stream);
  } catch (const std::exception&) {
    result = kLoadReadError;
  }
  // This runs after an exception too, so the caller's position comes back in every case.
  stream.SetPosition(position);
  return result;
}

int TAPEv2Tag::Load(TStream& stream) {
  FFileSize = stream.GetSize();
  // Example: a 10000-byte file with "TAG" at 9872 has its footer at 10000 - 160 = 9840; without an
  // ID3v1 tag the footer is at 9968.
  const int64_t footer =
      FFileSize -
      (ReadMarker(stream, FFileSize - kId3v1Size, "TAG") ? kId3v1Size + kFooterSize : kFooterSize);
  if (!ReadMarker(stream, footer, "APETAGEX")) return kLoadNoTag;
  // The 24 bytes after the marker hold version, tag size, item count and flags as little-endian
  // 32-bit words; the last 8 are not read.
  std::array<uint8_t, 24> fields{};
  if (!stream.ReadExact(fields.data(), fields.size())) return kLoadShortFooter;
  Version = LoadLittleEndian32(fields.data());
  Size = LoadLittleEndian32(fields.data() + 4);
  const auto count = static_cast<int32_t>(LoadLittleEndian32(fields.data() + 8));
  Flags = LoadLittleEndian32(fields.data() + 12);
  if (Version != kVersion2 && Version != kVersion1) return kLoadBadVersion;

  // The items lie between the tag start and the footer.
  const int64_t itemsStart = footer + kFooterSize - int64_t{Size};
  // Example: a footer at 9840 with Size 532 puts the items from 9340 up to 9840. A Size reaching
  // before the stream start gives a negative start and a read error.
  if (itemsStart < 0) return kLoadReadError;
  const int result = ReadItems(stream, itemsStart, footer, count);
  if (result != kLoadOk) return result;
  // Version 1.0 text values are rewritten through AnsiToUtf8 once all items are read; keys already
  // went through ApeBytesToText.
  if (Version == kVersion1)
    for (auto& frame : Frames)
      if (frame->Format == ffText) {
        const std::string text = AnsiToUtf8(frame->Stream.Bytes());
        frame->Stream = TMemoryStream(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
      }
  return kLoadOk;
}

int TAPEv2Tag::ReadItems(TStream& stream, int64_t itemsStart, int64_t itemsEnd, int64_t count) {
  bool unknownFlags = false;
  stream.SetPosition(itemsStart);
  for (int64_t i = 0; i < count; ++i) {
    // An item count larger than the items present ends at the footer.
    const int64_t left = itemsEnd - stream.Position();
    // Nine bytes is the smallest item: the 8-byte header plus the 0 that ends the key.
    if (left < 9) return kLoadDamaged;
    std::array<uint8_t, 8> header{};
    stream.ReadExact(header.data(), header.size());
    const uint32_t valueSize = LoadLittleEndian32(header.data());
    const uint32_t flags = LoadLittleEndian32(header.data() + 4);
    if (flags & ~kKnownItemFlags) unknownFlags = true;
    if (valueSize > Size) return kLoadDamaged;

    std::vector<uint8_t> key;
    uint8_t byte = 0;
    // Keys are 2 to 255 characters; a longer run is no key.
    while (stream.Position() < itemsEnd && key.size() <= kMaxKeyLength && stream.Read(&byte, 1) == 1 &&
           byte != 0)
      key.push_back(byte);
    // The loop also stops at the area end or after more than 255 key bytes. Only a 0 as the last
    // byte read means the key ended properly.
    if (byte != 0) return kLoadDamaged;

    // The value must lie inside the item area, not merely inside the tag size.
    std::vector<uint8_t> value;
    if (valueSize > itemsEnd - stream.Position() || !stream.ReadBytes(valueSize, value))
      return unknownFlags ? kLoadDamaged : kLoadReadError;
    // Bits 1-2 of the flags give the type. Types 0 (text) and 1 (binary) are kept, type 2 is read
    // over without being kept or counted, and type 3 also marks unknown flags.
    const uint32_t type = (flags >> 1) & 3;
    if (type == kItemTypeReserved) unknownFlags = true;
    if ((type == kItemTypeText || type == kItemTypeBinary) &&
        static_cast<int64_t>(Frames.size()) >= kMaxTagItems) {
      ++ItemsLeftOut;
    } else if (type == kItemTypeText || type == kItemTypeBinary) {
      auto frame = std::make_unique<TAPEv2Frame>(this, Count());
      frame->Name = ApeBytesToText(key);
      frame->Stream = TMemoryStream(std::move(value));
      frame->Format = type == kItemTypeText ? ffText : ffBinary;
      Frames.push_back(std::move(frame));
    }
    // Set after each item walked, kept or not, so a tag with an item count of 0 stays unloaded.
    Loaded = true;
  }
  return kLoadOk;
}

std::string TAPEv2Tag::ReadFrameByNameAsText(std::string_view name) const {
  const int index = FrameExists(name);
  if (index < 0) return {};
  const TAPEv2Frame& frame = *Frames[static_cast<size_t>(index)];
  return frame.Format == ffText ? frame.GetAsText() : std::string();
}

int TAPEv2Tag::FrameExists(std::string_view name) const {
  for (const auto& frame : Frames)
    if (EqualsIgnoreAsciiCase(frame->Name, name)) return frame->Index();
  return -1;
}

int TAPEv2Tag::CoverArtCount() const {
  return static_cast<int>(
      std::count_if(Frames.begin(), Frames.end(), [](const auto& f) { return f->IsCoverArt(); }));
}

bool TAPEv2Tag::GetCoverArtFromFrame(int index, TMemoryStream& pictureStream,
                                     TAPEv2PictureFormat& pictureFormat, std::string& description) const {
  description.clear();
  pictureFormat = pfUnknown;
  if (index < 0 || index >= Count()) return false;
  const auto& value = Frames[static_cast<size_t>(index)]->Stream.Bytes();
  const size_t descriptionEnd = std::find(value.begin(), value.end(), 0) - value.begin();
  // The search starts at the 0 byte that ends the description. Bytes between that 0 and the
  // signature belong to neither the description nor the picture.
  const size_t picture = FindPictureSignature(value, descriptionEnd, pictureFormat);
  if (picture == std::string::npos) return false;
  pictureStream = TMemoryStream(std::span(value).subspan(picture));
  description = ApeBytesToText(std::span(value).first(descriptionEnd));
  return true;
}

}  // namespace sonalyne
