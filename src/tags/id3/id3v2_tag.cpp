/*
 * Loads an ID3v2 tag and the file's audio attributes from a file, a memory block or a stream.
 * LoadFromStream clears the state and calls FindTagAndLoad. That reads a tag at the current
 * position, or takes the tag chunk of a container that SearchContainer recognises, or scans the
 * first BeginningSearchLength bytes for "ID3". After the tag is read, frames are de-unsynchronised
 * and then inflated within one byte budget for the whole tag. When no container was found, the
 * MPEG audio after the tag is located and measured. PlayTime and SampleCount are worked out on
 * first use and cached in FPlayTime and FSampleCount.
 */
#include "tags/id3/id3v2_tag.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/io/byte_order.h"
#include "platform/io/file_stream.h"
#include "platform/io/memory_stream.h"
#include "tags/id3/buffered_stream.h"
#include "tags/id3/id3v1_tag.h"
#include "tags/id3/id3v2_chapter_frames.h"
#include "tags/mpeg/apev2_footer.h"
#include "tags/mpeg/mpeg_detection.h"
#include "tags/mpeg/mpeg_duration.h"
#include "tags/mpeg/mpeg_frame_info.h"

namespace sonalyne {
namespace {

// The fixed header: "ID3", two version bytes, one flag byte and a four-byte synchsafe size.
constexpr int64_t kHeaderSize = 10;

bool StartsWithID3(std::span<const uint8_t> bytes) {
  return bytes.size() >= 3 && std::memcmp(bytes.data(), "ID3", 3) == 0;
}

// The next three bytes are "ID3"; the position is kept.
bool ID3At(TStream& stream) {
  const int64_t position = stream.Position();
  uint8_t bytes[3];
  const bool found = stream.ReadExact(bytes, 3) && StartsWithID3(bytes);
  // Restored even after a short read, so a failed check leaves the stream where it was.
  stream.SetPosition(position);
  return found;
}

// Milliseconds of a "TLEN" text; 0 when it is not a whole non-negative number.
int64_t ParseMilliseconds(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Rejects partial and negative numbers: "183000" gives 183000, "12a" stops early and gives 0,
  // "-5" parses but gives 0. A value beyond int32 makes from_chars fail and also gives 0.
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return 0;
  return value;
}

}  // namespace

// Copies each setting into the public field of the same name; the loaded state starts at the
// member initialisers, the same values Clear restores.
TID3v2Tag::TID3v2Tag(const TID3v2Settings& settings)
    : TID3v2Frames(this),
      ParseAudioAttributes(settings.ParseAudioAttributes),
      BeginningSearchLength(settings.BeginningSearchLength),
      MPEGSearchLength(settings.MPEGSearchLength),
      AutoRemoveUnsynchronisation(settings.AutoRemoveUnsynchronisation),
      UseTLENForPlaytime(settings.UseTLENForPlaytime),
      ParseCoverArts(settings.ParseCoverArts),
      TrimText(settings.TrimText),
      APICTextEncodingToWrite(settings.APICTextEncodingToWrite),
      ISO88591AsANSI(settings.ISO88591AsANSI),
      AutoDecompress(settings.AutoDecompress) {}

// Leaves the settings fields (ParseAudioAttributes through AutoDecompress) untouched, so a tag can
// be reloaded with the same settings.
void TID3v2Tag::Clear() {
  Frames.clear();
  CodedSize = 0;
  FPosition = 0;
  FSourceFileType = TSourceFileType::sftUnknown;
  FPlayTime = 0;
  FFileSize = 0;
  FWasUnsynchronised = false;
  FSampleCount = 0;
  FBitRate = 0;
  FError = false;
  FID3v1Size = 0;
  SourceFileName.clear();
  Loaded = false;
  Flags = 0;
  Unsynchronised = false;
  Compressed = false;
  ExtendedHeader = false;
  Experimental = false;
  FooterPresent = false;
  ExtendedHeader3 = {};
  ExtendedHeader4 = {};
  PaddingSize = 0;
  PaddingToWrite = 4096;
  MPEGInfo = {};
  WAVInfo = {};
  AIFFInfo = {};
  DSFInfo = {};
  DFFInfo = {};
  APEv2TagSize = 0;
  MajorVersion = 3;
  MinorVersion = 0;
  Size = 0;
  ItemsLeftOut = 0;
}

int32_t TID3v2Tag::LoadFromFile(const std::filesystem::path& fileName, bool buffered) {
  Clear();
  const auto file = TFileStream::Open(fileName);
  if (!file) return kID3v2CannotOpen;
  const int32_t result = LoadFromStream(*file, buffered);
  // Codes below kID3v2CannotOpen are kID3v2Ok and kID3v2NoTag, so the name is kept unless the
  // version is unsupported. It is set after LoadFromStream because that call clears it.
  if (result < kID3v2CannotOpen) SourceFileName = fileName;
  return result;
}

int32_t TID3v2Tag::LoadFromMemory(std::span<const uint8_t> memory) {
  Clear();
  if (memory.size() < kHeaderSize || !StartsWithID3(memory)) return kID3v2NoTag;
  // The synchsafe size at bytes 6 to 9 plus the header, computed in 64 bits. For a stated size of
  // 1000 and a 5000-byte block, the stream is 1010 bytes; for a 500-byte block it is 500. The
  // container and MPEG searches therefore never look past the tag.
  const uint64_t tagSize = LoadSynchsafe32(memory.data() + 6) + static_cast<uint64_t>(kHeaderSize);
  TMemoryStream stream(memory.first(static_cast<size_t>(std::min<uint64_t>(tagSize, memory.size()))));
  return LoadFromStream(stream, false);
}

int32_t TID3v2Tag::LoadFromStream(TStream& stream, bool buffered) {
  Loaded = false;
  std::optional<TBufferedStream> buffer;
  // The optional keeps the buffered wrapper alive for the whole load; every read below goes
  // through input.
  TStream& input = buffered ? buffer.emplace(stream) : stream;
  Clear();
  FFileSize = input.GetSize();
  // The container search and the beginning scan both start from here, not from offset 0.
  const int64_t start = input.Position();
  const int32_t result = FindTagAndLoad(input, start);

  // Records the header flag before AutoRemoveUnsynchronisation clears it.
  FWasUnsynchronised = Unsynchronised;
  if (AutoRemoveUnsynchronisation) {
    // Runs before inflating, so DecompressFrames sees frame bodies without the inserted zero
    // bytes.
    RemoveUnsynchronisationOnAllFrames();
    Unsynchronised = false;
  }
  if (AutoDecompress) {
    // The size the header claims, but no more than the file holds.
    const auto tagSize = static_cast<size_t>(
        std::clamp<int64_t>(std::min<int64_t>(Size, FFileSize), 0, std::numeric_limits<int32_t>::max()));
    size_t budget =
        std::clamp(tagSize * kInflatedBytesPerTagByte, kMinDecompressedTagSize, kMaxDecompressedTagSize);
    DecompressFrames(*this, budget, 0);
  }
  if (FSourceFileType == TSourceFileType::sftUnknown) {
    // The audio follows the tag; without one it starts where the load began.
    input.SetPosition(Loaded ? FPosition + Size : start);
    // True leaves input at the first frame, which ParseMPEGAttributes expects.
    if (FindMPEGAudio(input, MPEGSearchLength)) {
      FSourceFileType = TSourceFileType::sftMPEG;
      if (ParseAudioAttributes) ParseMPEGAttributes(input);
    }
  }
  // The MPEG search also runs when no tag was found, so audio attributes can come with
  // kID3v2NoTag.
  return result;
}

int32_t TID3v2Tag::FindTagAndLoad(TStream& stream, int64_t start) {
  if (!ID3At(stream)) {
    TContainerAttributes attributes;
    const TContainerSearchResult container = SearchContainer(stream, start, ParseAudioAttributes, attributes);
    if (container.Type != TSourceFileType::sftUnknown) {
      FSourceFileType = container.Type;
      WAVInfo = attributes.WAVInfo;
      AIFFInfo = attributes.AIFFInfo;
      DSFInfo = attributes.DSFInfo;
      DFFInfo = attributes.DFFInfo;
      FPlayTime = attributes.PlayTime;
      FSampleCount = attributes.SampleCount;
      FBitRate = attributes.BitRate;
      // A recognised container without a tag chunk still keeps its audio attributes, and
      // FSourceFileType stops the MPEG search in LoadFromStream.
      if (container.TagSize == 0) return kID3v2NoTag;
    } else {
      // A BeginningSearchLength of 0, the default, turns this scan off.
      if (BeginningSearchLength == 0 || !stream.SetPosition(start)) return kID3v2NoTag;
      std::vector<uint8_t> head;
      if (!stream.ReadBytes(std::min<int64_t>(BeginningSearchLength, stream.Remaining()), head))
        return kID3v2NoTag;
      const uint8_t marker[] = {'I', 'D', '3'};
      // Takes the first occurrence. "ID3" at offset 300 of head puts the stream at start + 300.
      const auto hit = std::search(head.begin(), head.end(), std::begin(marker), std::end(marker));
      if (hit == head.end()) return kID3v2NoTag;
      stream.SetPosition(start + (hit - head.begin()));
    }
    // Both routes must end on "ID3" before the header is parsed.
    if (!ID3At(stream)) return kID3v2NoTag;
  }
  return LoadTagFromStream(stream);
}

// The stream must be at the first MPEG frame. Both readers restore the position, but the ID3v1
// load does not, hence frameStart.
void TID3v2Tag::ParseMPEGAttributes(TStream& stream) {
  APEv2TagSize = ReadAPEv2TagSize(stream);
  MPEGInfo = ReadMPEGFrameInfo(stream);
  const int64_t frameStart = stream.Position();
  TID3v1Tag id3v1;
  if (id3v1.LoadFromStream(stream) == kID3v1Ok) FID3v1Size = kID3v1TagSize + id3v1.LyricsTagSize();
  stream.SetPosition(frameStart);
  FBitRate = static_cast<int32_t>(MPEGInfo.BitRate);
  // For VBR the header's rate describes only the first frame, so the average over the audio bytes
  // replaces it. Example: 4,000,000 bytes over 200 s gives 160 kbit/s. This call to PlayTime
  // caches FPlayTime using the sizes measured just above.
  if (MPEGInfo.VBR && PlayTime() != 0)
    FBitRate = MPEGAverageBitRate(FFileSize - MPEGInfo.Position - APEv2TagSize, PlayTime());
}

double TID3v2Tag::PlayTime() {
  // Zero means not yet known, so an unknown play time is recomputed on each call. The order of
  // sources is the container value, then TLEN, then the frame count, then the bit rate.
  if (FPlayTime != 0) return FPlayTime;
  if (UseTLENForPlaytime && FrameExists("TLEN") >= 0)
    FPlayTime = static_cast<double>(ParseMilliseconds(GetUnicodeText("TLEN"))) / 1000;
  if (FPlayTime == 0 && FSourceFileType == TSourceFileType::sftMPEG) {
    if (MPEGInfo.FrameCount > 0)
      FPlayTime = MPEGPlayTimeFromFrameCount(MPEGInfo);
    else
      FPlayTime =
          MPEGPlayTimeFromBitRate(FFileSize - MPEGInfo.Position - FID3v1Size - APEv2TagSize, FBitRate);
  }
  return FPlayTime;
}

int64_t TID3v2Tag::SampleCount() {
  // Only MPEG audio is computed here; a container's count was stored during the load.
  if (FSampleCount == 0 && FSourceFileType == TSourceFileType::sftMPEG)
    FSampleCount = MPEGSampleCount(MPEGInfo);
  return FSampleCount;
}

}  // namespace sonalyne
