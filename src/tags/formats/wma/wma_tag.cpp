/*
 * Loads a WMA tag by reading the ASF header through ReadAsfHeader and turning each non-empty
 * attribute into a TWMATagFrame, up to kMaxTagItems frames. FNameKeys holds an upper-cased copy of
 * each frame's name at the same index as Frames, so FindFrame can compare names without regard to
 * case. Clear empties both together, and Load pushes to both together. The readers by name go
 * through FindFrame, while GetCoverArtFromFrame parses the picture layout that the header reader
 * repacks.
 */
#include "tags/formats/wma/wma_tag.h"

#include <cerrno>
#include <system_error>

#include "platform/io/byte_order.h"
#include "platform/io/file_stream.h"
#include "platform/io/open_file.h"
#include "platform/text/text_encoding.h"
#include "tags/formats/bit_rate.h"
#include "tags/formats/wma/asf_header_reader.h"
#include "tags/tag_limits.h"

namespace sonalyne {
namespace {

// A rating of 0..99 rescaled to 0..255, stored back in the attribute's own type.
void NormalizeRating(TWMATagFrame& frame) {
  // Example: a stored 50 becomes 50 / 99 * 255 = 128.79, truncated to 128. Only the stored width
  // is rewritten, at most 8 bytes, so high bytes beyond it are lost.
  const auto value = static_cast<uint64_t>(static_cast<double>(frame.GetAsInteger()) / 99 * 255);
  std::vector<uint8_t> bytes = frame.Stream.Bytes();
  for (size_t i = 0; i < bytes.size() && i < 8; ++i)
    bytes[i] = static_cast<uint8_t>(value >> (8 * i));
  frame.Stream = TMemoryStream(std::move(bytes));
}

}  // namespace

void TWMATag::Clear() {
  Frames.clear();
  ItemsLeftOut = 0;
  FNameKeys.clear();
  FileName.clear();
  FCodecInfo.clear();
  FCodecDescription.clear();
  Loaded = false;
}

int TWMATag::LoadFromFile(const std::filesystem::path& fileName) {
  Loaded = false;
  struct stat info {};
  // -1 when the path cannot be stat'ed or is not a regular file.
  FFileSize =
      StatPath(fileName, info) == 0 && S_ISREG(info.st_mode) ? static_cast<int64_t>(info.st_size) : -1;
  int openError = 0;
  const auto file = TFileStream::Open(fileName, &openError);
  if (!file) {
    Clear();
    // A missing file or directory gives kLoadNoFile; any other open failure is reported as no
    // header.
    return openError == ENOENT || openError == ENOTDIR ? kLoadNoFile : kLoadNoHeader;
  }
  // LoadFromStream sets FFileSize to the stream size, so the stat-based value is saved and put
  // back, which keeps -1 for non-regular files.
  const int64_t fileSize = FFileSize;
  const int result = LoadFromStream(*file);
  FFileSize = fileSize;
  return result;
}

int TWMATag::LoadFromStream(TStream& stream) {
  Clear();
  FFileSize = stream.GetSize();
  try {
    return Load(stream);
  } catch (const std::exception&) {
    // Frames added before the exception remain in the tag.
    return kLoadError;
  }
}

int TWMATag::Load(TStream& stream) {
  TAsfHeaderInfo header;
  if (!ReadAsfHeader(stream, header)) return kLoadNoHeader;
  // ReadAsfHeader always lists the ten derived attributes, so this is true after any successful
  // header read.
  Loaded = !header.Attributes.empty();
  for (auto& attribute : header.Attributes) {
    // Empty values are dropped without counting toward ItemsLeftOut.
    if (attribute.Value.empty()) continue;
    if (static_cast<int64_t>(Frames.size()) >= kMaxTagItems) {
      ++ItemsLeftOut;
      continue;
    }
    // Count() before the push is the new frame's index.
    auto frame = std::make_unique<TWMATagFrame>(this, Count());
    frame->Name = std::move(attribute.Name);
    frame->Format = attribute.Type;
    frame->Stream = TMemoryStream(std::move(attribute.Value));
    if (NormalizeRatingTo255 && frame->Name == "WM/SharedUserRating") NormalizeRating(*frame);
    FNameKeys.push_back(UpperCaseUtf8(frame->Name));
    Frames.push_back(std::move(frame));
  }
  FCodecInfo = std::move(header.CodecName);
  FCodecDescription = std::move(header.CodecDescription);
  return kLoadOk;
}

const TWMATagFrame* TWMATag::FindFrame(std::string_view name) const {
  const std::string wanted = UpperCaseUtf8(name);
  for (size_t i = 0; i < FNameKeys.size(); ++i)
    if (FNameKeys[i] == wanted) return Frames[i].get();
  return nullptr;
}

std::string TWMATag::ReadFrameByNameAsText(std::string_view name) const {
  const TWMATagFrame* frame = FindFrame(name);
  if (frame == nullptr) return {};
  // Any non-string type is rendered as a decimal integer.
  return frame->Format == WMT_TYPE_STRING ? frame->GetAsText() : std::to_string(frame->GetAsInteger());
}

int64_t TWMATag::ReadAsInteger(std::string_view name) const {
  const TWMATagFrame* frame = FindFrame(name);
  return frame == nullptr ? 0 : frame->GetAsInteger();
}

int32_t TWMATag::BitRate() const {
  // Bitrate is in bits per second; e.g. 127500 gives 127.5, rounded half-even to 128.
  return RoundHalfEvenToInt32(static_cast<double>(ReadAsInteger("Bitrate")) / 1000);
}

bool TWMATag::GetCoverArtFromFrame(int index, TMemoryStream& pictureStream, std::string& mimeType,
                                   uint8_t& pictureType, std::string& description) const {
  mimeType.clear();
  description.clear();
  if (index < 0 || index >= Count()) return false;
  const TWMATagFrame& frame = *Frames[static_cast<size_t>(index)];
  if (frame.Format != WMT_TYPE_BINARY) return false;
  const auto& value = frame.Stream.Bytes();
  // Matches RepackPicture: the type byte at 8, the data length at 17, and the texts from 29.
  constexpr size_t kTextsOffset = 29;
  if (value.size() < kTextsOffset) return false;
  pictureType = value[8];
  const uint32_t length = LoadLittleEndian32(value.data() + 17);
  // A zero-terminated UTF-16LE text from at; false when it has no terminator.
  const auto readText = [&](size_t& at, std::string& text) {
    // Tests two-byte units starting at at; an odd leftover byte at the end never counts as a
    // terminator.
    for (size_t end = at; end + 1 < value.size(); end += 2)
      if (value[end] == 0 && value[end + 1] == 0) {
        text = Utf16ToUtf8(std::span(value).subspan(at, end - at), TUtf16Order::LittleEndian);
        at = end + 2;
        return true;
      }
    return false;
  };
  size_t at = kTextsOffset;
  // The data length must fit in what follows the texts, and bytes after the data are ignored. On
  // failure pictureType may already have been written.
  if (!readText(at, mimeType) || !readText(at, description) || length > value.size() - at) {
    mimeType.clear();
    description.clear();
    return false;
  }
  pictureStream = TMemoryStream(std::span(value).subspan(at, length));
  return true;
}

int64_t TWMATag::CalculateTagSize() const {
  int64_t size = 0;
  for (const auto& frame : Frames)
    size += 2 * static_cast<int64_t>(Utf8ToUtf16(frame->Name).size()) +
            static_cast<int64_t>(frame->Stream.Bytes().size()) + 7;
  return size;
}

}  // namespace sonalyne
