#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/io/stream.h"
#include "tags/id3/containers/container_search.h"
#include "tags/id3/id3v2_extended_header.h"
#include "tags/id3/id3v2_frames.h"
#include "tags/mpeg/mpeg_header.h"

namespace sonalyne {

// Result codes of the ID3v2 loaders.
inline constexpr int32_t kID3v2Ok = 0;
inline constexpr int32_t kID3v2NoTag = 1;
inline constexpr int32_t kID3v2CannotOpen = 4;
inline constexpr int32_t kID3v2UnsupportedVersion = 8;

// DeCompress never produces more than this, whatever a frame claims.
inline constexpr uint32_t kMaxDecompressedFrameSize = 64u << 20;
// What inflating the compressed frames of one tag while it loads may produce
// in all, frames that fail included: a few kilobytes of zlib can claim
// gigabytes, and a tag may hold many such frames. Text and pictures shrink a
// few times at most; more than kInflatedBytesPerTagByte times the tag's own
// size (and never more than kMaxDecompressedTagSize, nor less than
// kMinDecompressedTagSize) is a frame built to inflate.
inline constexpr size_t kMaxDecompressedTagSize = size_t{16} << 20;
inline constexpr size_t kMinDecompressedTagSize = size_t{64} << 10;
inline constexpr size_t kInflatedBytesPerTagByte = 16;

enum class TAPICTextEncoding : uint8_t { ateUnicode, ateUTF8, ateANSI };

// Reader settings a tag starts with; the program uses the defaults.
struct TID3v2Settings {
  bool ParseAudioAttributes = true;
  uint32_t BeginningSearchLength = 0;
  int32_t MPEGSearchLength = 4096;
  bool AutoRemoveUnsynchronisation = true;
  bool UseTLENForPlaytime = false;
  bool ParseCoverArts = true;
  bool TrimText = true;
  TAPICTextEncoding APICTextEncodingToWrite = TAPICTextEncoding::ateUnicode;
  // Decode text encoding 0 with the ANSI code page instead of ISO-8859-1.
  bool ISO88591AsANSI = false;
  // Inflate compressed frames right after loading, within the budget above
  // for the whole tag; a frame that does not inflate within it (or at all)
  // is left with an empty body.
  bool AutoDecompress = true;
};

// An ID3v2 tag (versions 2.2, 2.3 and 2.4) at the start of a file or in a
// WAV, RF64, AIFF, DSF or DFF container, with the file's audio attributes
// found while loading. Frame bodies stay as bytes until an accessor of
// TID3v2Frames decodes them.
class TID3v2Tag final : public TID3v2Frames {
 public:
  explicit TID3v2Tag(const TID3v2Settings& settings = {});

  void Clear();

  // kID3v2Ok, kID3v2NoTag, kID3v2CannotOpen (missing or unreadable file) or
  // kID3v2UnsupportedVersion.
  int32_t LoadFromFile(const std::filesystem::path& fileName, bool buffered = true);
  // From the stream's position: a tag there, else a container's tag chunk.
  // The MPEG audio after the tag is parsed as well.
  int32_t LoadFromStream(TStream& stream, bool buffered = true);
  // Reads the tag header and frames at the stream's position.
  int32_t LoadTagFromStream(TStream& stream);
  // A tag at the start of memory (no further than its end).
  int32_t LoadFromMemory(std::span<const uint8_t> memory);

  bool RemoveUnsynchronisationOnAllFrames();
  void DeCompressAllFrames();

  // A frame declared a size larger than the whole tag.
  bool Error() const { return FError; }
  int64_t Position() const { return FPosition; }
  TSourceFileType SourceFileType() const { return FSourceFileType; }
  int64_t FileSize() const { return FFileSize; }
  bool WasUnsynchronised() const { return FWasUnsynchronised; }
  // Seconds; computed on first use, 0 when unknown.
  double PlayTime();
  int64_t SampleCount();
  // kbit/s; 0 when unknown.
  int32_t BitRate() const { return FBitRate; }

  uint32_t CodedSize = 0;
  std::filesystem::path SourceFileName;
  bool Loaded = false;
  uint8_t Flags = 0;
  bool Unsynchronised = false;
  bool Compressed = false;
  bool ExtendedHeader = false;
  bool Experimental = false;
  bool FooterPresent = false;
  TID3v2ExtendedHeader3 ExtendedHeader3;
  TID3v2ExtendedHeader4 ExtendedHeader4;
  uint32_t PaddingSize = 0;
  uint32_t PaddingToWrite = 4096;
  TMPEGHeader MPEGInfo;
  TWaveFmt WAVInfo;
  TAIFFInformation AIFFInfo;
  TDSFInfo DSFInfo;
  TDFFInfo DFFInfo;
  bool ParseAudioAttributes;
  uint32_t BeginningSearchLength;
  int32_t MPEGSearchLength;
  bool AutoRemoveUnsynchronisation;
  bool UseTLENForPlaytime;
  int32_t APEv2TagSize = 0;
  uint8_t MajorVersion = 3;
  uint8_t MinorVersion = 0;
  // Decoded tag size plus the 10 header bytes (a footer not included).
  uint32_t Size = 0;
  // Frames read over and not kept, past kMaxTagItems in one list.
  int64_t ItemsLeftOut = 0;
  bool ParseCoverArts;
  bool TrimText;
  TAPICTextEncoding APICTextEncodingToWrite;
  bool ISO88591AsANSI;
  bool AutoDecompress;

 private:
  friend class TID3v2Frames;

  void ReadExtendedHeader(TStream& stream);
  // AutoDecompress for one frame list (chapter frames hold lists of their own).
  void DecompressFrames(TID3v2Frames& list, size_t& budget, int32_t depth);
  void ParseMPEGAttributes(TStream& stream);
  int32_t FindTagAndLoad(TStream& stream, int64_t start);

  int64_t FPosition = 0;
  TSourceFileType FSourceFileType = TSourceFileType::sftUnknown;
  double FPlayTime = 0;
  int64_t FFileSize = 0;
  bool FWasUnsynchronised = false;
  int64_t FSampleCount = 0;
  int32_t FBitRate = 0;
  bool FError = false;
  // Bytes of an ID3v1 tag (with its Lyrics3 block) at the end of MPEG audio,
  // measured during the load for the play time.
  int64_t FID3v1Size = 0;
};

}  // namespace sonalyne
