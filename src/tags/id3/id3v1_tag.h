#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/io/stream.h"

namespace sonalyne {

// Result codes of the ID3v1 loaders.
inline constexpr int32_t kID3v1Ok = 0;
inline constexpr int32_t kID3v1FileNotFound = 3;
inline constexpr int32_t kID3v1ReadError = 4;
inline constexpr int32_t kID3v1NoTag = 65535;

inline constexpr int64_t kID3v1TagSize = 128;

// One Lyrics3 v2.00 field: its three-letter identifier and its bytes, one
// character per byte (ISO-8859-1).
struct TID3LyricsFrame {
  std::string ID;
  std::string Data;
};

// Reader settings a tag starts with; the program uses the defaults.
struct TID3v1Settings {
  bool TrimText = true;
  bool TreatUnknownGenresAsOther = false;
  bool ReturnANSIText = true;
  bool SetANSIText = true;
};

// The 128-byte ID3v1 (and ID3v1.1) tag at the end of a file and the Lyrics3
// v2.00 block before it. Texts are UTF-8.
class TID3v1Tag {
 public:
  explicit TID3v1Tag(const TID3v1Settings& settings = {});

  void Clear();

  // kID3v1Ok, kID3v1FileNotFound, kID3v1NoTag (also when the file cannot be
  // opened) or kID3v1ReadError.
  int32_t LoadFromFile(const std::filesystem::path& fileName);
  // kID3v1Ok, kID3v1NoTag, or kID3v1ReadError (malformed Lyrics3 numbers; the
  // tag is then cleared).
  int32_t LoadFromStream(TStream& tagStream);
  // Reads the first 128 bytes of memory as a tag; no Lyrics3 block is looked
  // for. kID3v1NoTag for empty memory.
  int32_t LoadFromMemory(std::span<const uint8_t> memory);
  // kID3v1Ok when at least one Lyrics3 field was read, kID3v1ReadError when a
  // size or length field is not decimal, else kID3v1NoTag.
  int32_t LoadLyricsTag(TStream& tagStream);

  // The first Lyrics3 field with this identifier (case-sensitive), or null.
  const TID3LyricsFrame* FindLyricsFrame(std::string_view id) const;
  // The data of the last "LYR" field; empty when there is none.
  std::string GetLyrics() const;
  std::string Lyrics() const { return GetLyrics(); }

  int64_t FileSize() const { return FFileSize; }
  // Bytes of the Lyrics3 block including its size digits and end marker.
  uint32_t LyricsTagSize() const { return FLyricsTagSize; }

  std::filesystem::path SourceFileName;
  bool Loaded = false;
  bool Revision1 = false;
  std::string Title;
  std::string Artist;
  std::string Album;
  std::string Year;
  std::string Comment;
  uint8_t Track = 0;
  std::string TrackString;
  std::string Genre;
  std::vector<TID3LyricsFrame> LyricsFrames;
  bool LyricsHasTimeStamp = false;
  bool InhibitTracksForRandomSelection = false;
  bool TrimText;
  bool TreatUnknownGenresAsOther;
  bool ReturnANSIText;
  bool SetANSIText;

 private:
  void ApplyLyricsField(const TID3LyricsFrame& field, std::span<const uint8_t> raw);

  uint32_t FLyricsTagSize = 0;
  int64_t FFileSize = 0;
};

}  // namespace sonalyne
