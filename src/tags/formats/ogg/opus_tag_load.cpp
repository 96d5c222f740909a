#include <algorithm>
#include <array>
#include <cstring>

#include "platform/io/byte_order.h"
#include "platform/io/file_stream.h"
#include "platform/text/text_encoding.h"
#include "tags/formats/leading_id3v2.h"
#include "tags/formats/ogg/ogg_page_reader.h"
#include "tags/formats/ogg/opus_tag.h"

namespace sonalyne {
namespace {

constexpr int kTheoraSearchPages = 17;

bool StartsWith(const std::vector<uint8_t>& bytes, std::string_view prefix) {
  return bytes.size() >= prefix.size() && std::memcmp(bytes.data(), prefix.data(), prefix.size()) == 0;
}

int32_t ReadLittleEndian32(TStream& stream) {
  std::array<uint8_t, 4> bytes{};
  stream.ReadExact(bytes.data(), bytes.size());
  return static_cast<int32_t>(LoadLittleEndian32(bytes.data()));
}

// Appends pages to work until needed bytes are left after its position; false
// when the pages run out first.
bool EnsureAvailable(TMemoryStream& work, TOGGStream& pages, int64_t needed) {
  while (work.Remaining() < needed)
    if (!pages.GetNextPageData(work)) return false;
  return true;
}

// Reads a fixed-size record at position and returns to where the stream was.
template <size_t N>
std::array<uint8_t, N> ReadRecordAt(TStream& stream, int64_t position) {
  std::array<uint8_t, N> bytes{};
  const int64_t back = stream.Position();
  if (stream.SetPosition(position)) stream.ReadExact(bytes.data(), bytes.size());
  stream.SetPosition(back);
  return bytes;
}

}  // namespace

int TOpusTag::LoadFromFile(const std::filesystem::path& fileName) {
  Clear();
  const auto file = TFileStream::Open(fileName);
  if (!file) return kLoadNoFile;
  const int result = LoadFromStream(*file);
  if (result == kLoadOk || result == 8) FileName = fileName.string();
  return result;
}

int TOpusTag::LoadFromStream(TStream& stream) {
  Clear();
  FFileSize = stream.GetSize();
  const int64_t position = stream.Position();
  int result = kLoadNotFound;
  try {
    result = GetInfo(stream);
  } catch (const std::exception&) {
    result = kLoadNotFound;
  }
  Loaded = result == kLoadOk;
  stream.SetPosition(position);
  return result;
}

int TOpusTag::GetInfo(TStream& stream) {
  int result = kLoadNotFound;
  Info.ID3v2Size = LeadingId3v2Size(stream);
  Info.FileSize = stream.GetSize();
  stream.SetPosition(Info.ID3v2Size);

  TOGGStream pages(stream);
  if (!pages.FirstOGGHeader.HasOggSignature()) return result;
  pages.GetNextPageData(FirstOGGPage);
  Info.SPagePos = Info.TagEndPos = stream.Position();

  TMemoryStream work;
  pages.GetNextPageData(work);
  // The identification packet is taken to follow a first page header with one lacing value.
  const int64_t identification = Info.ID3v2Size + 28;
  if (StartsWith(work.Bytes(), "OpusTags")) {
    Format = ofOpus;
    Info.OpusParameters = TOpusHeader::FromBytes(ReadRecordAt<TOpusHeader::kSize>(stream, identification));
    std::copy_n(work.Bytes().begin(), Info.Tag.ID.size(), Info.Tag.ID.begin());
    work.SetPosition(8);
    result = ReadTag(work, pages);
  } else if (StartsWith(work.Bytes(), "\x03vorbis")) {
    Format = ofVorbis;
    Info.VorbisParameters =
        TVorbisHeader::FromBytes(ReadRecordAt<TVorbisHeader::kSize>(stream, identification));
    work.SetPosition(7);
    result = ReadTag(work, pages);
  } else {
    for (int i = 0; i < kTheoraSearchPages; ++i) {
      Info.SPagePos = stream.Position();
      work = TMemoryStream();
      if (!pages.GetNextPageData(work)) break;
      if (StartsWith(work.Bytes(), "\x81theora")) {
        Format = ofTheora;
        work.SetPosition(7);
        result = ReadTag(work, pages);
        break;
      }
    }
  }
  Info.HeaderOggPageCount = pages.LastPageQueried;
  if (ParsePlayTime && (Format == ofVorbis || Format == ofOpus)) ComputePlayTime(stream);
  return result;
}

int TOpusTag::ReadTag(TMemoryStream& work, TOGGStream& pages) {
  // The vendor string is read from the page data at hand only; a length
  // beyond it takes what is there.
  const int32_t vendorLength = ReadLittleEndian32(work);
  if (vendorLength > 0) {
    std::vector<uint8_t> vendor;
    work.ReadBytes(std::min<int64_t>(vendorLength, work.Remaining()), vendor);
    VendorString = SanitizeUtf8(vendor);
  }
  Info.Tag.Fields = ReadLittleEndian32(work);
  for (int32_t i = 0; i < Info.Tag.Fields; ++i) {
    if (!EnsureAvailable(work, pages, 4)) return kLoadDamaged;
    const int32_t length = ReadLittleEndian32(work);
    // What is left counts the page data already collected plus the rest of
    // the file, so a last comment that ends with the file is whole.
    const int64_t left = work.Remaining() + std::max<int64_t>(pages.GetSize() - pages.GetPosition(), 0);
    if (length < 0 || length > left) return kLoadDamaged;
    if (!EnsureAvailable(work, pages, length)) return kLoadDamaged;
    std::vector<uint8_t> entry;
    if (!work.ReadBytes(length, entry)) return kLoadDamaged;
    SetTagItem(entry);
  }
  if (Format == ofVorbis) {
    work.Seek(1, TSeekOrigin::Current);
    uint8_t byte = 0;
    while (work.Read(&byte, 1) == 1 && byte == 0) {
    }
    if (byte != 0) work.Seek(-1, TSeekOrigin::Current);
  }
  if (Format == ofVorbis || Format == ofTheora) {
    std::vector<uint8_t> rest;
    work.ReadBytes(work.Remaining(), rest);
    VorbisData = TMemoryStream(std::move(rest));
  }
  Info.TagEndPos = pages.GetPosition();
  return kLoadOk;
}

}  // namespace sonalyne
