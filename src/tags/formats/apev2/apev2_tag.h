#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/memory_stream.h"
#include "platform/io/stream.h"
#include "tags/formats/apev2/apev2_frame.h"

namespace sonalyne {

// Reads an APE tag (version 2.0, or 1.0 converted on reading) whose footer is
// the last 32 bytes of the file or sits just before an ID3v1 tag. Read-only;
// one object per file.
class TAPEv2Tag {
 public:
  // Load results.
  static constexpr int kLoadOk = 0;
  static constexpr int kLoadNoTag = 1;
  static constexpr int kLoadNoFile = 4;
  static constexpr int kLoadDamaged = 7;
  static constexpr int kLoadBadVersion = 8;
  static constexpr int kLoadShortFooter = 9;
  static constexpr int kLoadReadError = 0xFFFF;

  TAPEv2Tag() { Frames.reserve(256); }
  TAPEv2Tag(const TAPEv2Tag&) = delete;
  TAPEv2Tag& operator=(const TAPEv2Tag&) = delete;

  // 4 when the file does not exist or cannot be opened.
  int LoadFromFile(const std::filesystem::path& fileName);
  // The stream position is the same afterwards.
  int LoadFromStream(TStream& stream);
  void Clear();

  int Count() const { return static_cast<int>(Frames.size()); }
  // The text of the first frame whose key equals name ignoring ASCII case,
  // when it is a text frame; else empty.
  std::string ReadFrameByNameAsText(std::string_view name) const;
  int FrameExists(std::string_view name) const;
  int CoverArtCount() const;
  // Takes the picture out of frame index's value: the description is the
  // bytes up to the first 0 byte, the picture starts at the first image
  // signature after it. False when there is no signature.
  bool GetCoverArtFromFrame(int index, TMemoryStream& pictureStream, TAPEv2PictureFormat& pictureFormat,
                            std::string& description) const;

  int64_t FileSize() const { return FFileSize; }

  std::string FileName;
  bool Loaded = false;
  uint32_t Version = 0;
  uint32_t Flags = 0;
  uint32_t Size = 0;  // the footer's tag size: items plus footer
  std::vector<std::unique_ptr<TAPEv2Frame>> Frames;
  // Items read over and not kept, past kMaxTagItems.
  int64_t ItemsLeftOut = 0;
  bool UpperCaseFieldNamesToWrite = true;  // writer setting

 private:
  int Load(TStream& stream);
  int ReadItems(TStream& stream, int64_t itemsStart, int64_t itemsEnd, int64_t count);

  int64_t FFileSize = 0;
};

}  // namespace sonalyne
