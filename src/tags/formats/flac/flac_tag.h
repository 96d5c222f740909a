#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/memory_stream.h"
#include "platform/io/stream.h"
#include "tags/formats/flac/flac_picture.h"
#include "tags/formats/flac/flac_records.h"
#include "tags/formats/flac/vorbis_comment.h"

namespace sonalyne {

class TOGGStream;

enum TFlacStreamType { fstUnknown, fstNativeFlac, fstOggFlac };

// One kept metadata block. For a PICTURE block the header is {6, 0, 0, 0} and
// CoverArtInfo holds its parsed fields (PictureData points into Data).
struct TMetaData {
  TMetaDataBlockHeader MetaDataBlockHeader{};
  TMemoryStream Data;
  int32_t BlockType = 0;
  TFlacTagCoverArtInfo CoverArtInfo;
};

// Reads the metadata of a native FLAC stream (after an optional ID3v2 tag) or
// of FLAC in Ogg: STREAMINFO attributes, Vorbis comments, pictures and the
// other blocks. Read-only; one object per file.
class TFlacTag {
 public:
  // Load results.
  static constexpr int kLoadOk = 0;
  static constexpr int kLoadStreamInfoLast = 1;
  static constexpr int kLoadNoFile = 4;
  static constexpr int kLoadNotOggFlac = 7;
  static constexpr int kLoadNotFlac = 8;
  static constexpr int kLoadReadError = 0xFFFF;

  TFlacTag();
  TFlacTag(const TFlacTag&) = delete;
  TFlacTag& operator=(const TFlacTag&) = delete;

  // Opens the file read-only and loads it; 4 when it cannot be opened. Read
  // errors give 0xFFFF with Loaded and Valid false; comments read before stay.
  int LoadFromFile(const std::filesystem::path& fileName, bool buffered = true);
  // Loads from the start of a stream the caller owns, whatever its position.
  int LoadFromStream(TStream& stream, bool buffered = true);
  void Clear();

  int Count() const { return static_cast<int>(Tags.size()); }
  // The text of the first comment whose name equals name ignoring ASCII case.
  std::string ReadFrameByNameAsText(std::string_view name) const;
  // The index of the first comment named exactly name (case-sensitive), or -1.
  int FrameExists(std::string_view name) const;
  // Every comment named tagName (ignoring ASCII case), in file order.
  bool GetMultipleValues(std::string_view tagName, std::vector<std::string>& list) const;

  int CoverArtCount() const { return static_cast<int>(MetaBlocksCoverArts.size()); }
  // Copies picture index's bytes into pictureStream (left at position 0).
  bool GetCoverArt(int index, TMemoryStream& pictureStream, TFlacTagCoverArtInfo& info) const;
  // The same without copying: info.PictureData points into the stored block.
  bool GetCoverArtInfoPointer(int index, TFlacTagCoverArtInfo& info) const;

  // Byte counts of what the metadata would take, for the audio size estimate.
  // CalculateVorbisCommentsSize sets an empty VendorString to the reference
  // encoder's string first.
  int64_t CalculateTagSize(bool includePadding);
  int64_t CalculateVorbisCommentsSize();
  int64_t CalculateMetaBlocksSize(bool includePadding) const;

  bool Valid() const;
  double Playtime() const;
  double Ratio() const;
  std::string ChannelMode() const;
  int32_t Bitrate() const { return FBitrate; }
  uint8_t Channels() const { return FChannels; }
  int32_t SampleRate() const { return FSampleRate; }
  uint8_t BitsPerSample() const { return FBitsPerSample; }
  int64_t FileSize() const { return FFileSize; }
  int64_t SampleCount() const { return FSamples; }
  bool Exists() const { return FExists; }
  int64_t AudioOffset() const { return FAudioOffset; }
  int64_t AudioSize() const { return FAudioSize; }
  int64_t VCOffset() const { return FVCOffset; }

  std::vector<std::unique_ptr<TVorbisComment>> Tags;
  // Items read over and not kept, past kMaxTagItems.
  int64_t ItemsLeftOut = 0;
  std::string VendorString;
  bool Loaded = false;
  std::vector<std::unique_ptr<TMetaData>> MetaBlocksCoverArts;
  std::vector<std::unique_ptr<TMetaData>> aMetaBlockOther;
  TFlacStreamType StreamType = fstUnknown;

  // Settings of the writer, which this system does not have; only
  // UpperCaseFieldNamesToWrite affects CalculateVorbisCommentsSize.
  bool PreserveDate = false;
  int32_t PaddingSizeToWrite = 4092;
  bool UpperCaseFieldNamesToWrite = true;
  bool ForceReWrite = false;

 private:
  int Load(TStream& stream);
  int LoadNative(TStream& stream);
  int LoadOgg(TStream& stream, int64_t audioStart);
  // Walks the metadata blocks after STREAMINFO; pages, when given, supplies
  // more data to data as it runs short. Returns a load result.
  int WalkBlocks(TStream& data, TOGGStream* pages);
  bool ReadVorbisComments(TStream& data);
  void KeepBlock(const TMetaDataBlockHeader& header, uint8_t type, std::vector<uint8_t> body);
  void TakeStreamInfo(const TFlacHeader& header);
  void SetAudioOffset(int64_t offset);

  TFlacHeader FHeader;
  TOggFlacHeader FOggFlacHeader;
  int32_t FPaddingIndex = 0;
  bool FPaddingLast = false;
  bool FPaddingFragments = false;
  int32_t FVorbisIndex = 0;
  int32_t FPadding = 0;
  int64_t FVCOffset = 0;
  int64_t FAudioOffset = 0;
  int64_t FAudioSize = 0;
  uint8_t FChannels = 0;
  int32_t FSampleRate = 0;
  uint8_t FBitsPerSample = 0;
  int32_t FBitrate = 0;
  int64_t FFileSize = 0;
  int64_t FSamples = 0;
  int64_t FTagSize = 0;
  int64_t FMetaBlocksSize = 0;
  int64_t FKeptBytes = 0;  // of the blocks kept, against kMaxKeptTagBytes
  bool FExists = false;
};

}  // namespace sonalyne
