#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/stream.h"
#include "tags/formats/mp4/mp4_atom.h"
#include "tags/formats/mp4/mp4_xtra.h"

namespace sonalyne {

enum TMP4AudioFormat { mp4afUnknown, mp4afAAC, mp4afALAC, mpfafAC3 };
enum TMP4XtraUsageConversion {
  mp4eucNone,
  mp4eucParse,
  mp4eucWrite,
  mp4eucParseAndWrite,
  mp4eucWriteJustXtra
};
enum TMP4XtraPriority { mp4epXtraHasPriority, mp4epCommonHasPriority };

// Reads the items of moov/udta/meta/ilst, the Xtra atom beside meta and a few
// audio attributes of an MP4 (ISO base media) file. Read-only; one object per file.
class TMP4Tag {
 public:
  // Load results.
  static constexpr int kLoadOk = 0;
  static constexpr int kLoadNoItems = 1;
  static constexpr int kLoadNoFile = 4;
  static constexpr int kLoadCorrupt = 5;
  static constexpr int kLoadNotMP4 = 9;

  TMP4Tag();
  TMP4Tag(const TMP4Tag&) = delete;
  TMP4Tag& operator=(const TMP4Tag&) = delete;

  // Opens the file read-only and loads it buffered; 4 when it cannot be opened.
  int LoadFromFile(const std::filesystem::path& fileName);
  // Loads from the stream's current position (the ftyp atom).
  int LoadFromStream(TStream& stream, bool buffered = true);
  void Clear();

  int Count() const { return static_cast<int>(Atoms.size()); }
  // The first item whose type bytes are the low eight bits of the first four
  // characters of name (missing characters count as 0), or null.
  const TMP4Atom* FindAtom(std::string_view name) const;
  // GetAsText of FindAtom(name), empty when there is none.
  std::string GetText(std::string_view name) const;
  // The bytes the items would take in an ilst atom (with its header).
  int64_t CalculateSize() const;

  bool Loaded() const { return FLoaded; }
  int64_t FileSize() const { return FFileSize; }
  int64_t mdatAtomPosition() const { return FAtommdatPosition; }
  int64_t mdatAtomSize() const { return FAtommdatSize; }
  double Playtime() const { return FPlaytime; }
  uint16_t AudioChannelCount() const { return FAudioChannelCount; }
  int32_t AudioResolution() const { return FAudioResolution; }
  uint32_t AudioSampleRate() const { return FAudioSampleRate; }
  int32_t BitRate() const { return FBitRate; }
  int32_t VideoWidth() const { return FVideoWidth; }
  int32_t VideoHeight() const { return FVideoHeight; }
  TMP4AudioFormat AudioFormat() const { return FAudioFormat; }
  int64_t AtommoovPosition() const { return FAtommoovPosition; }
  int64_t AtommoovSize() const { return FAtommoovSize; }
  int64_t AtomudtaPosition() const { return FAtomudtaPosition; }
  int64_t AtomudtaSize() const { return FAtomudtaSize; }
  int64_t AtommetaPosition() const { return FAtommetaPosition; }
  int64_t AtommetaSize() const { return FAtommetaSize; }
  int64_t AtomilstPosition() const { return FAtomilstPosition; }
  int64_t AtomilstSize() const { return FAtomilstSize; }

  std::string FileName;
  std::vector<std::unique_ptr<TMP4Atom>> Atoms;
  // Items read over and not kept, past kMaxTagItems.
  int64_t ItemsLeftOut = 0;
  std::vector<std::unique_ptr<TMP4Xtra>> Xtras;
  uint8_t Version = 0;
  uint32_t Flags = 0;

  bool ParseXtra = true;
  bool ParseCoverArts = true;
  // Settings of the writer, which this system does not have.
  uint32_t PaddingToWrite = 4096;
  TMP4XtraUsageConversion XtraUsageConversion = mp4eucParseAndWrite;
  TMP4XtraPriority XtraPriority = mp4epXtraHasPriority;

 private:
  int Load(TStream& stream);
  // The udta/meta/ilst walk below moov; returns a load result.
  int WalkTagPath(TStream& stream);
  enum class TMetaEnd { EndLoading, GoOnWithUdta, Corrupt };
  TMetaEnd WalkMeta(TStream& stream, const TMP4AtomHeader& meta, bool xtraRead);
  void ReadItem(TStream& stream, int64_t ilstEnd, TMP4Atom& item);
  void FindMdat(TStream& stream);
  double ReadPlaytime(TStream& stream);
  void ReadAudioAttributes(TStream& stream);
  void ReadTrack(TStream& stream, const TMP4AtomHeader& trak);
  void ReadSampleDescription(TStream& stream, const TMP4AtomHeader& stsd);

  bool FLoaded = false;
  int64_t FKeptBytes = 0;  // of the items' values kept, against kMaxKeptTagBytes
  int64_t FFileSize = 0;
  int64_t FAtommdatPosition = -1;
  int64_t FAtommdatSize = 0;
  double FPlaytime = 0;
  uint16_t FAudioChannelCount = 0;
  int32_t FAudioResolution = 0;
  uint32_t FAudioSampleRate = 0;
  int32_t FBitRate = 0;
  int32_t FVideoWidth = 0;
  int32_t FVideoHeight = 0;
  TMP4AudioFormat FAudioFormat = mp4afUnknown;
  int64_t FAtommoovPosition = 0;
  int64_t FAtommoovSize = 0;
  int64_t FAtomudtaPosition = 0;
  int64_t FAtomudtaSize = 0;
  int64_t FAtommetaPosition = 0;
  int64_t FAtommetaSize = 0;
  int64_t FAtomilstPosition = 0;
  int64_t FAtomilstSize = 0;
};

}  // namespace sonalyne
