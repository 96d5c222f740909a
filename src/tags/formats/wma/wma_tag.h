#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/memory_stream.h"
#include "platform/io/stream.h"
#include "tags/formats/wma/wma_tag_frame.h"

namespace sonalyne {

// Reads the file-level attributes of a Windows Media (ASF) file through our
// own header reader, with the stream properties that the attribute interface
// derives from the header. Read-only; one object per file.
class TWMATag {
 public:
  // Load results. With the built-in header reader there is no library to
  // load, no editor to create and no header-info interface to ask for, so
  // 2, 3 and 4 never occur.
  static constexpr int kLoadOk = 0;
  static constexpr int kLoadNoFile = 1;
  static constexpr int kLoadNoHeader = 5;
  static constexpr int kLoadError = 0xFFFF;

  TWMATag() { Frames.reserve(256); }
  TWMATag(const TWMATag&) = delete;
  TWMATag& operator=(const TWMATag&) = delete;

  // 1 for a missing file; 5 when it is not ASF or its header cannot be read.
  int LoadFromFile(const std::filesystem::path& fileName);
  // The same on a stream (FileSize is then the stream's size).
  int LoadFromStream(TStream& stream);
  void Clear();

  int Count() const { return static_cast<int>(Frames.size()); }
  // The first frame whose name equals name under full Unicode upper-casing:
  // strings as text, other types as the decimal text of their integer.
  std::string ReadFrameByNameAsText(std::string_view name) const;
  int64_t ReadAsInteger(std::string_view name) const;
  // Reads a "WM/Picture" value: type at offset 8, data length at 17, MIME
  // type and description from 29 up to a zero character each, then the data.
  bool GetCoverArtFromFrame(int index, TMemoryStream& pictureStream, std::string& mimeType,
                            uint8_t& pictureType, std::string& description) const;
  int64_t CalculateTagSize() const;

  int64_t FileSize() const { return FFileSize; }
  const std::string& CodecInfo() const { return FCodecInfo; }
  const std::string& CodecDescription() const { return FCodecDescription; }

  // In milliseconds and kbit/s.
  int64_t Duration() const { return ReadAsInteger("Duration") / 10000; }
  int32_t BitRate() const;
  int64_t CurrentBitrate() const { return ReadAsInteger("CurrentBitrate"); }
  int64_t OptimalBitrate() const { return ReadAsInteger("OptimalBitrate"); }
  int64_t NumberOfFrames() const { return ReadAsInteger("NumberOfFrames"); }
  std::string SignatureName() const { return ReadFrameByNameAsText("Signature_Name"); }
  bool Seekable() const { return ReadAsInteger("Seekable") > 0; }
  bool Stridable() const { return ReadAsInteger("Stridable") > 0; }
  bool Broadcast() const { return ReadAsInteger("Broadcast") > 0; }
  bool IsProtected() const { return ReadAsInteger("Is_Protected") > 0; }
  bool IsTrusted() const { return ReadAsInteger("Is_Trusted") > 0; }
  bool HasAudio() const { return ReadAsInteger("HasAudio") > 0; }
  bool HasImage() const { return ReadAsInteger("HasImage") > 0; }
  bool HasScript() const { return ReadAsInteger("HasScript") > 0; }
  bool HasVideo() const { return ReadAsInteger("HasVideo") > 0; }
  bool HasAttachedImages() const { return ReadAsInteger("HasAttachedImages") > 0; }
  bool CanSkipBackward() const { return ReadAsInteger("Can_Skip_Backward") > 0; }
  bool CanSkipForward() const { return ReadAsInteger("Can_Skip_Forward") > 0; }
  bool HasArbitraryDataStream() const { return ReadAsInteger("HasArbitraryDataStream") > 0; }
  bool HasFileTransferStream() const { return ReadAsInteger("HasFileTransferStream") > 0; }
  bool ContainerFormat() const { return ReadAsInteger("WM/ContainerFormat") > 0; }

  std::string FileName;
  bool Loaded = false;
  std::vector<std::unique_ptr<TWMATagFrame>> Frames;
  // Items read over and not kept, past kMaxTagItems.
  int64_t ItemsLeftOut = 0;
  bool NormalizeRatingTo255 = false;

 private:
  int Load(TStream& stream);
  const TWMATagFrame* FindFrame(std::string_view name) const;

  int64_t FFileSize = -1;
  // The frames' names upper-cased once at load, in frame order: lookups
  // compare against these instead of upper-casing every name each time.
  std::vector<std::string> FNameKeys;
  std::string FCodecInfo;
  std::string FCodecDescription;
};

}  // namespace sonalyne
