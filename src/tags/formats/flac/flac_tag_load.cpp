/*
 * Loads a FLAC tag: it skips a leading ID3v2 tag, reads the first 42 bytes, and takes the native
 * path on the fLaC marker or the Ogg path otherwise. Both paths decode STREAMINFO, then WalkBlocks
 * reads metadata blocks header by header; for Ogg, pages are appended to a memory stream as it
 * runs short. Once a block flagged last is reached, the audio offset, size and bit rate are set.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "platform/io/byte_order.h"
#include "platform/io/file_stream.h"
#include "platform/text/text_encoding.h"
#include "tags/formats/bit_rate.h"
#include "tags/formats/flac/flac_tag.h"
#include "tags/formats/leading_id3v2.h"
#include "tags/formats/ogg/ogg_page_reader.h"
#include "tags/id3/buffered_stream.h"
#include "tags/tag_limits.h"

namespace sonalyne {
namespace {

int32_t ReadLittleEndian32(TStream& stream) {
  std::array<uint8_t, 4> bytes{};
  stream.ReadExact(bytes.data(), bytes.size());
  return static_cast<int32_t>(LoadLittleEndian32(bytes.data()));
}

// For Ogg FLAC the metadata arrives page by page: appends pages to data until
// needed bytes are left after its position or no page can be read.
void EnsureAvailable(TStream& data, TOGGStream* pages, int64_t needed) {
  // Native streams pass no pages and rely on their own reads failing when bytes run out.
  if (pages == nullptr) return;
  while (data.Remaining() < needed)
    if (!pages->GetNextPageData(data)) return;
}

}  // namespace

int TFlacTag::LoadFromFile(const std::filesystem::path& fileName, bool buffered) {
  Clear();
  const auto file = TFileStream::Open(fileName);
  if (!file) return kLoadNoFile;
  return LoadFromStream(*file, buffered);
}

int TFlacTag::LoadFromStream(TStream& stream, bool buffered) {
  Clear();
  int result = kLoadReadError;
  try {
    std::optional<TBufferedStream> buffer;
    TStream& source = buffered ? buffer.emplace(stream) : stream;
    result = Load(source);
  } catch (const std::exception&) {
    result = kLoadReadError;
  }
  if (result == kLoadReadError) {
    // Damaged metadata: what was read stays, but the tag is neither loaded nor
    // valid, so callers do not take its attributes for a sound stream's.
    Loaded = false;
    FSamples = 0;
  }
  return result;
}

int TFlacTag::Load(TStream& stream) {
  const int64_t size = stream.GetSize();
  // An empty or unsized stream reports kLoadNoFile, the same as a file that cannot be opened.
  if (size <= 0) return kLoadNoFile;
  FFileSize = size;
  const int64_t audioStart = LeadingId3v2Size(stream);
  stream.SetPosition(audioStart);
  std::array<uint8_t, TFlacHeader::kSize> header{};
  stream.ReadExact(header.data(), header.size());
  FHeader = TFlacHeader::FromBytes(header);
  if (FHeader.HasFlacMarker()) return LoadNative(stream);
  return LoadOgg(stream, audioStart);
}

void TFlacTag::TakeStreamInfo(const TFlacHeader& header) {
  // s[n] of the 42-byte header is Info[n - 8].
  const auto& i = header.Info;
  // Example: Info bytes 10-13 of 0x0A, 0xC4, 0x42, 0xF0 give a rate of 0x0AC44 = 44100, (0x42 >> 1
  // & 7) + 1 = 2 channels and ((0x42 & 1) << 4 | 0xF) + 1 = 16 bits.
  FChannels = static_cast<uint8_t>(((i[12] >> 1) & 7) + 1);
  FSampleRate = i[10] << 12 | i[11] << 4 | i[12] >> 4;
  FBitsPerSample = static_cast<uint8_t>(((i[12] & 1) << 4 | i[13] >> 4) + 1);
  FSamples = LoadBigEndian32(i.data() + 14);
}

void TFlacTag::SetAudioOffset(int64_t offset) {
  if (!Valid()) return;
  FAudioOffset = offset;
  // The audio size runs to the end of the file, so anything stored after the audio counts in it.
  FAudioSize = FFileSize - FAudioOffset;
  const double playtime = Playtime();
  if (playtime != 0)
    FBitrate = RoundHalfEvenToInt32(static_cast<double>(FFileSize - FAudioOffset) / 1000 * 8 / playtime);
}

int TFlacTag::LoadNative(TStream& stream) {
  StreamType = fstNativeFlac;
  TakeStreamInfo(FHeader);
  // A STREAMINFO flagged last leaves no blocks to walk, so Loaded stays false and no audio offset
  // is set.
  if (FHeader.MetaDataBlockHeader[0] & 0x80) return kLoadStreamInfoLast;
  const int result = WalkBlocks(stream, nullptr);
  if (result == kLoadOk && Loaded) SetAudioOffset(stream.Position());
  return result;
}

int TFlacTag::LoadOgg(TStream& stream, int64_t audioStart) {
  stream.SetPosition(audioStart);
  std::array<uint8_t, TOggHeader::kFullSize> page{};
  stream.ReadExact(page.data(), page.size());
  TOggHeader oggHeader;
  oggHeader.Assign(page.data(), page.size());
  if (!oggHeader.HasOggSignature()) return kLoadNotFlac;
  // The first page is taken to hold one lacing value and one packet.
  stream.SetPosition(audioStart + 28);
  std::array<uint8_t, TOggFlacHeader::kSize> packet{};
  stream.ReadExact(packet.data(), packet.size());
  FOggFlacHeader = TOggFlacHeader::FromBytes(packet);
  // A major version 1 packet that fails the other checks counts as not FLAC; any other major
  // version reports kLoadNotOggFlac.
  if (!FOggFlacHeader.IsAccepted()) return FOggFlacHeader.MajorVersion == 1 ? kLoadNotFlac : kLoadNotOggFlac;

  StreamType = fstOggFlac;
  TakeStreamInfo(FOggFlacHeader.StreamInfo);
  if (FOggFlacHeader.StreamInfo.MetaDataBlockHeader[0] & 0x80) return kLoadStreamInfoLast;

  TOGGStream pages(stream);
  TMemoryStream metadata;
  pages.GetNextPageData(metadata);
  const int result = WalkBlocks(metadata, &pages);
  if (result == kLoadOk && Loaded) SetAudioOffset(stream.Position());
  return result;
}

void TFlacTag::KeepBlock(const TMetaDataBlockHeader& header, uint8_t type, std::vector<uint8_t> body) {
  auto block = std::make_unique<TMetaData>();
  block->Data = TMemoryStream(std::move(body));
  if (type == kFlacPicture &&
      ParseFlacPicture(block->Data.Bytes(), TPictureMimeEncoding::Latin1, block->CoverArtInfo)) {
    // The stored header is normalised, dropping the last flag and length, and BlockType stays 0.
    block->MetaDataBlockHeader = {kFlacPicture, 0, 0, 0};
    MetaBlocksCoverArts.push_back(std::move(block));
    return;
  }
  // A PICTURE block whose lengths run past its body is not a picture; it is
  // kept with the other blocks so the size estimates still count it.
  block->MetaDataBlockHeader = header;
  block->BlockType = type;
  aMetaBlockOther.push_back(std::move(block));
}

int TFlacTag::WalkBlocks(TStream& data, TOGGStream* pages) {
  int32_t counter = 0;
  bool paddingMet = false;
  for (;;) {
    EnsureAvailable(data, pages, 4);
    // Zero-filled reads past the end would give empty headers forever: the
    // metadata ended without a block flagged last, which is damage.
    if (data.Remaining() == 0) return kLoadReadError;
    TMetaDataBlockHeader header{};
    data.ReadExact(header.data(), header.size());
    ++counter;
    const int64_t length = LoadBigEndian24(header.data() + 1);
    const auto type = static_cast<uint8_t>(header[0] & 0x7F);
    const bool last = (header[0] & 0x80) != 0;

    if (length == 0) {
      // A zero-length block of any type is neither read nor kept; only its header counts toward
      // FMetaBlocksSize.
      FMetaBlocksSize += 4;
    } else if (type == kFlacVorbisComment) {
      EnsureAvailable(data, pages, length);
      // For Ogg, data is the in-memory metadata stream, so this offset is not a file offset.
      FVCOffset = data.Position();
      FTagSize = length;
      FVorbisIndex = counter;
      if (!ReadVorbisComments(data)) return kLoadReadError;
    } else if (type == kFlacPadding && !paddingMet) {
      EnsureAvailable(data, pages, length);
      // Only the first padding block is recorded here and skipped without being kept or added to
      // FMetaBlocksSize. Later padding blocks reach the last branch as fragments.
      FPadding = static_cast<int32_t>(length);
      FPaddingLast = last;
      FPaddingIndex = counter;
      paddingMet = true;
      data.Seek(length, TSeekOrigin::Current);
    } else if (type > kFlacPicture) {
      // An unknown type ends the walk with kLoadOk but no sample count, so Valid fails and Loaded
      // stays false.
      FSamples = 0;
      return kLoadOk;
    } else {
      if (type == kFlacPadding) FPaddingFragments = true;
      EnsureAvailable(data, pages, length);
      const auto kept = static_cast<int64_t>(aMetaBlockOther.size() + MetaBlocksCoverArts.size());
      // A block that would pass either limit is read over and counted in ItemsLeftOut, while its
      // size still counts.
      if (kept >= kMaxTagItems || FKeptBytes + length > kMaxKeptTagBytes) {
        // Read over; its size still counts.
        if (data.Remaining() < length) return kLoadReadError;
        data.Seek(length, TSeekOrigin::Current);
        ++ItemsLeftOut;
      } else {
        std::vector<uint8_t> body;
        if (!data.ReadBytes(length, body)) return kLoadReadError;
        FKeptBytes += length;
        KeepBlock(header, type, std::move(body));
      }
      FMetaBlocksSize += length + 4;
    }
    if (last) {
      Loaded = true;
      return kLoadOk;
    }
  }
}

bool TFlacTag::ReadVorbisComments(TStream& data) {
  const int32_t vendorLength = ReadLittleEndian32(data);
  if (vendorLength > 0) {
    std::vector<uint8_t> vendor;
    if (!data.ReadBytes(vendorLength, vendor)) return false;
    VendorString = SanitizeUtf8(vendor);
  }
  const int32_t count = ReadLittleEndian32(data);
  // FExists follows the stored count, even when no comment is kept.
  FExists = count > 0;
  for (int32_t i = 0; i < count; ++i) {
    // A count near 2^31 over a short block: every comment needs its length.
    if (data.Remaining() < 4) break;
    const int32_t length = ReadLittleEndian32(data);
    // Zero lengths, and lengths of 2^31 or more that read as negative, are skipped.
    if (length <= 0) continue;
    std::vector<uint8_t> entry;
    if (!data.ReadBytes(length, entry)) return false;
    const auto equals = std::find(entry.begin(), entry.end(), '=');
    // Entries without '=' are dropped uncounted. Splitting at the first '=' keeps later ones in
    // the value, so TITLE=a=b gives TITLE and a=b.
    if (equals == entry.end()) continue;
    if (static_cast<int64_t>(Tags.size()) >= kMaxTagItems) {
      ++ItemsLeftOut;
      continue;
    }
    auto comment = std::make_unique<TVorbisComment>(this, Count());
    comment->Name = UpperCaseAscii(SanitizeUtf8(std::span(entry.begin(), equals)));
    const std::string value = SanitizeUtf8(std::span(equals + 1, entry.end()));
    comment->Stream = TMemoryStream(std::span(reinterpret_cast<const uint8_t*>(value.data()), value.size()));
    comment->Format = vcfText;
    Tags.push_back(std::move(comment));
  }
  return true;
}

}  // namespace sonalyne
