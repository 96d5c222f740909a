#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/memory_stream.h"
#include "platform/io/stream.h"
#include "tags/formats/ogg/ogg_records.h"
#include "tags/formats/ogg/opus_tag_frame.h"

namespace sonalyne {

class TOGGStream;

enum TOggFormat { ofUnknown, ofVorbis, ofOpus, ofTheora };

// The fields of a FLAC picture block carried Base64-encoded in a comment.
struct TOpusVorbisCoverArtInfo {
  uint32_t PictureType = 0;
  std::string MIMEType;
  std::string Description;
  uint32_t Width = 0;
  uint32_t Height = 0;
  uint32_t ColorDepth = 0;
  uint32_t NoOfColors = 0;
  uint32_t SizeOfPictureData = 0;
};

// Reads the comment header of an Ogg Opus, Vorbis or (as a fallback) Theora
// stream, following it across pages. Read-only; one object per file.
class TOpusTag {
 public:
  // Load results.
  static constexpr int kLoadOk = 0;
  static constexpr int kLoadNoFile = 4;
  static constexpr int kLoadDamaged = 7;
  static constexpr int kLoadNotFound = 0xFFFF;

  TOpusTag();
  TOpusTag(const TOpusTag&) = delete;
  TOpusTag& operator=(const TOpusTag&) = delete;

  // 4 when the file does not exist or cannot be opened.
  int LoadFromFile(const std::filesystem::path& fileName);
  // Reads from the start of the stream and restores its position.
  int LoadFromStream(TStream& stream);
  void Clear();

  int Count() const { return static_cast<int>(Frames.size()); }
  // GetAsText of the first frame whose name equals name ignoring ASCII case.
  std::string ReadFrameByNameAsText(std::string_view name) const;
  // Index of the first frame whose name equals name ignoring ASCII case, or -1.
  int FrameExists(std::string_view name) const;
  int CoverArtCount() const;
  // Decodes frame index's Base64 value as a FLAC picture block into
  // pictureStream (left at position 0). False on any damage.
  bool GetCoverArtFromFrame(int index, TMemoryStream& pictureStream,
                            TOpusVorbisCoverArtInfo& coverArtInfo) const;
  int64_t CalculateTagSize(bool includePadding) const;

  int64_t FileSize() const { return FFileSize; }

  std::string FileName;
  bool Loaded = false;
  std::vector<std::unique_ptr<TOpusTagFrame>> Frames;
  // Items read over and not kept, past kMaxTagItems.
  int64_t ItemsLeftOut = 0;
  TFileInfo Info;
  std::string VendorString;
  TMemoryStream FirstOGGPage;
  TOggFormat Format = ofUnknown;
  // For Vorbis and Theora: the header page data after the comment header.
  TMemoryStream VorbisData;

  // Compute Info.SampleCount, PlayTime and BitRate while loading (the
  // application leaves this off); the deep scans measure the bit rate from
  // every page's size.
  bool ParsePlayTime = false;
  bool DeepOpusBitRateScan = false;
  bool DeepVorbisBitRateScan = false;

  // Settings of the writer, which this system does not have.
  bool WritePadding = false;
  int32_t PaddingSizeToWrite = 2048;
  bool UpperCaseFieldNamesToWrite = true;

 private:
  int GetInfo(TStream& stream);
  int ReadTag(TMemoryStream& work, TOGGStream& pages);
  void SetTagItem(std::span<const uint8_t> entry);
  void ComputePlayTime(TStream& stream);

  int64_t FFileSize = 0;
};

}  // namespace sonalyne
