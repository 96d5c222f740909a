#include "platform/audio/media_view.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <map>
#include <string_view>
#include <utility>

#include "platform/io/byte_order.h"

namespace sonalyne::audio_detail {
namespace {

// Programs that record to a pipe or are stopped before they finish the
// header leave a size near 2 GB (0x7FFFFFFF, 0x7FFFF000) in the data chunk;
// such a size says nothing about how much audio there should be.
constexpr uint64_t kWavePlaceholderSize = 0x7FFF0000;

// Chunks or metadata blocks walked before the audio data is found. Real
// files have a handful, but FFmpeg reads any number: a walk that gets this
// far leaves the rest of the file as it is, for FFmpeg to read its own way.
constexpr int kMaxHeaderEntries = 1 << 20;
// The structure is read through a window of this many bytes, so walking a
// million small chunks is not a million reads of the file.
constexpr int64_t kReadWindow = 64 << 10;
// How far into an Ogg file the header packets are looked for.
constexpr int64_t kMaxOggScanBytes = int64_t{16} << 20;
constexpr size_t kMaxOggStreams = 16;
constexpr int64_t kApeFooterSize = 32;
constexpr int64_t kId3v1Size = 128;
constexpr int64_t kId3v2HeaderSize = 10;
constexpr uint8_t kFlacPadding = 1;
constexpr uint8_t kFlacVorbisComment = 4;
constexpr uint8_t kFlacPicture = 6;

constexpr std::array<uint8_t, 4> kJunk = {'J', 'U', 'N', 'K'};

class TReader {
 public:
  explicit TReader(TStream& stream) : FStream(stream), FSize(stream.GetSize()) {}

  int64_t Size() const { return FSize; }

  // Exactly count bytes at offset, or false.
  bool Read(int64_t offset, void* out, int64_t count) {
    if (offset < 0 || count < 0 || offset > FSize - count) return false;
    if (count > kReadWindow) return FStream.SetPosition(offset) && FStream.ReadExact(out, count);
    if (offset < FWindowStart || offset + count > FWindowStart + static_cast<int64_t>(FWindow.size())) {
      const int64_t length = std::min(kReadWindow, FSize - offset);
      FWindow.resize(static_cast<size_t>(length));
      FWindowStart = offset;
      if (!FStream.SetPosition(offset) || !FStream.ReadExact(FWindow.data(), length)) {
        FWindow.clear();
        return false;
      }
    }
    std::memcpy(out, FWindow.data() + (offset - FWindowStart), static_cast<size_t>(count));
    return true;
  }

  bool Is(int64_t offset, std::string_view text) {
    uint8_t bytes[8];
    return text.size() <= sizeof bytes && Read(offset, bytes, static_cast<int64_t>(text.size())) &&
           std::memcmp(bytes, text.data(), text.size()) == 0;
  }

 private:
  TStream& FStream;
  int64_t FSize;
  std::vector<uint8_t> FWindow;  // the file's bytes from FWindowStart on
  int64_t FWindowStart = 0;
};

// Chunk identifiers are four printable ASCII characters; anything else means
// the walk has left the chunks (zeros, or a size that pointed astray).
bool IsChunkID(const uint8_t* id) {
  return std::all_of(id, id + 4, [](uint8_t c) { return c >= 0x20 && c <= 0x7E; });
}

bool IdIs(const uint8_t* id, std::string_view text) {
  return std::memcmp(id, text.data(), 4) == 0;
}

constexpr std::array<uint32_t, 256> MakeOggCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t crc = i << 24;
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    table[i] = crc;
  }
  return table;
}
constexpr std::array<uint32_t, 256> kOggCrcTable = MakeOggCrcTable();

uint32_t OggCrc(const uint8_t* data, size_t size) {
  uint32_t crc = 0;
  for (size_t i = 0; i < size; ++i)
    crc = (crc << 8) ^ kOggCrcTable[((crc >> 24) ^ data[i]) & 0xFF];
  return crc;
}

class TPlanner {
 public:
  explicit TPlanner(TStream& stream) : FReader(stream) { FView.End = FReader.Size(); }

  TMediaView Plan() {
    SkipLeadingId3v2();
    const int64_t at = FView.Start;
    if (FReader.Is(at, "fLaC")) {
      PlanFlac(at + 4);
    } else if (FReader.Is(at, "OggS")) {
      PlanOgg(at);
    } else if ((FReader.Is(at, "RIFF") || FReader.Is(at, "RIFX") || FReader.Is(at, "RF64") ||
                FReader.Is(at, "BW64")) &&
               FReader.Is(at + 8, "WAVE")) {
      PlanWave(at);
    } else if (FReader.Is(at, "FORM") && (FReader.Is(at + 8, "AIFF") || FReader.Is(at + 8, "AIFC"))) {
      PlanAiff(at);
    } else if (FReader.Is(at, "DSD ")) {
      PlanDsf(at);
    } else if (FReader.Is(at, "FRM8") && FReader.Is(at + 12, "DSD ")) {
      PlanDff(at);
    }
    CutTrailingApeTag();
    std::sort(FView.Patches.begin(), FView.Patches.end(),
              [](const TBytePatch& a, const TBytePatch& b) { return a.Offset < b.Offset; });
    // Only what lies inside the window can be shown.
    std::erase_if(FView.Patches, [this](const TBytePatch& patch) {
      return patch.Offset < FView.Start ||
             patch.Offset + static_cast<int64_t>(patch.Bytes.size()) > FView.End;
    });
    return std::move(FView);
  }

 private:
  void Patch(int64_t offset, TPatchBytes bytes) { FView.Patches.push_back({offset, bytes}); }

  // Consecutive ID3v2 tags at the start, each recognised as FFmpeg would.
  void SkipLeadingId3v2() {
    uint8_t header[kId3v2HeaderSize];
    while (FReader.Read(FView.Start, header, kId3v2HeaderSize) && std::memcmp(header, "ID3", 3) == 0 &&
           header[3] != 0xFF && header[4] != 0xFF && (header[6] & 0x80) == 0 && (header[7] & 0x80) == 0 &&
           (header[8] & 0x80) == 0 && (header[9] & 0x80) == 0) {
      int64_t length = kId3v2HeaderSize + LoadSynchsafe32(header + 6);
      if (header[5] & 0x10) length += kId3v2HeaderSize;  // footer
      FView.Start = std::min(FView.End, FView.Start + length);
    }
  }

  // Vorbis comments and pictures become padding: the block sizes stay, so
  // the walk to the audio frames is the same.
  void PlanFlac(int64_t position) {
    for (int n = 0; n < kMaxHeaderEntries; ++n) {
      uint8_t header[4];
      if (!FReader.Read(position, header, 4)) return;
      const uint8_t type = header[0] & 0x7F;
      if (type == kFlacVorbisComment || type == kFlacPicture)
        Patch(position, {static_cast<uint8_t>((header[0] & 0x80) | kFlacPadding)});
      if (header[0] & 0x80) return;
      position += 4 + static_cast<int64_t>(LoadBigEndian24(header + 1));
    }
  }

  // Walks RIFF-style chunks from `position` to `end`, calling visit(position,
  // id, size) for each; visit returns false to end the walk. A chunk that is
  // not a chunk ends the view there: the demuxer would otherwise walk the
  // same garbage, eight bytes at a time. Past the most chunks walked, the
  // rest is left to the demuxer.
  template <typename TVisit>
  void WalkChunks(int64_t position, int64_t end, bool bigEndian, int sizeBytes, TVisit&& visit) {
    const int headerSize = 4 + sizeBytes;
    for (int n = 0; n < kMaxHeaderEntries; ++n) {
      uint8_t header[12];
      if (position > end - headerSize || !FReader.Read(position, header, headerSize)) return;
      if (!IsChunkID(header)) {
        FView.End = std::min(FView.End, position);
        return;
      }
      uint64_t size = sizeBytes == 8 ? LoadBigEndian64(header + 4)
                      : bigEndian    ? LoadBigEndian32(header + 4)
                                     : LoadLittleEndian32(header + 4);
      if (!visit(position, header, size)) return;
      const int64_t body = position + headerSize;
      if (size > static_cast<uint64_t>(end - body)) return;
      position = body + static_cast<int64_t>(size + (size & 1));
    }
  }

  // Only what decoding needs stays visible before the audio data; the view
  // ends with the audio data, so the demuxer does not walk on after it.
  void PlanWave(int64_t start) {
    uint8_t form[4];
    FReader.Read(start, form, 4);
    const bool bigEndian = IdIs(form, "RIFX");
    const bool sized64 = IdIs(form, "RF64") || IdIs(form, "BW64");
    uint64_t ds64DataSize = 0;
    WalkChunks(start + 12, FView.End, bigEndian, 4, [&](int64_t position, const uint8_t* id, uint64_t size) {
      const int64_t body = position + 8;
      if (sized64 && IdIs(id, "ds64")) {
        uint8_t bytes[8];
        if (FReader.Read(body + 8, bytes, 8)) ds64DataSize = LoadLittleEndian64(bytes);
        return true;
      }
      if (IdIs(id, "data")) {
        uint64_t dataSize = size;
        if (sized64 && size == 0xFFFFFFFF) dataSize = ds64DataSize;
        // Unknown sizes (streamed files) run to the end of the file.
        if (dataSize != 0 && !(size == 0xFFFFFFFF && !sized64)) {
          if (dataSize <= static_cast<uint64_t>(FView.End - body))
            FView.End = body + static_cast<int64_t>(dataSize);
          else if (sized64 || size < kWavePlaceholderSize)
            FView.DeclaredAudioBytes = static_cast<int64_t>(
                std::min<uint64_t>(dataSize, static_cast<uint64_t>(std::numeric_limits<int64_t>::max())));
        }
        return false;
      }
      if (!IdIs(id, "fmt ") && !IdIs(id, "fact") && !IdIs(id, "XMA2") && !IdIs(id, "JUNK"))
        Patch(position, TPatchBytes(kJunk));
      return true;
    });
  }

  void PlanAiff(int64_t start) {
    WalkChunks(start + 12, FView.End, true, 4, [&](int64_t position, const uint8_t* id, uint64_t) {
      if (IdIs(id, "ID3 ") || IdIs(id, "NAME") || IdIs(id, "AUTH") || IdIs(id, "(c) ") || IdIs(id, "ANNO"))
        Patch(position, TPatchBytes(kJunk));
      return true;
    });
  }

  // The pointer to the ID3v2 tag at the end of a DSF file reads as "none".
  void PlanDsf(int64_t start) {
    uint8_t pointer[8];
    if (FReader.Read(start + 20, pointer, 8) && LoadLittleEndian64(pointer) != 0)
      Patch(start + 20, {0, 0, 0, 0, 0, 0, 0, 0});
  }

  void PlanDff(int64_t start) {
    WalkChunks(start + 16, FView.End, true, 8, [&](int64_t position, const uint8_t* id, uint64_t) {
      if (IdIs(id, "ID3 ") || IdIs(id, "COMT") || IdIs(id, "DIIN")) Patch(position, TPatchBytes(kJunk));
      return true;
    });
  }

  // An APEv2 tag at the end (before an ID3v1 tag or not) is left out.
  void CutTrailingApeTag() {
    for (const int64_t footer : {FView.End - kApeFooterSize, FView.End - kId3v1Size - kApeFooterSize}) {
      if (footer == FView.End - kId3v1Size - kApeFooterSize && !FReader.Is(FView.End - kId3v1Size, "TAG"))
        continue;
      uint8_t bytes[kApeFooterSize];
      if (footer < FView.Start || !FReader.Read(footer, bytes, kApeFooterSize) ||
          std::memcmp(bytes, "APETAGEX", 8) != 0)
        continue;
      const int64_t size = LoadLittleEndian32(bytes + 12);
      const bool hasHeader = (LoadLittleEndian32(bytes + 20) & 0x80000000u) != 0;
      const int64_t tagStart = footer + kApeFooterSize - size - (hasHeader ? kApeFooterSize : 0);
      if (size >= kApeFooterSize && tagStart >= FView.Start) FView.End = tagStart;
      return;
    }
  }

  // What is known about one logical stream of an Ogg file while its header
  // packets go by.
  struct TOggStream {
    enum class TCodec { Unknown, Vorbis, Opus, Speex, Flac };
    uint32_t Serial = 0;
    TCodec Codec = TCodec::Unknown;
    bool Done = false;
    int64_t Packet = 0;       // index of the packet being read
    int64_t PacketBytes = 0;  // bytes of it read so far
    uint8_t Head[8] = {};     // its first bytes
    // The 4-byte little-endian field being collected from the comment
    // packet: the vendor length, then the comment count.
    int64_t FieldAt = -1;
    int FieldStage = 0;
    uint8_t Field[4] = {};
    int64_t FieldOffsets[4] = {};
    std::pair<int64_t, int64_t> FieldPages[4] = {};  // offset and length of the page of each byte
  };

  // The comment packets of Vorbis, Opus and Speex streams claim no comments,
  // and FLAC streams' comment and picture blocks read as padding. Bytes are
  // changed in place and each page touched gets its checksum again, so the
  // demuxer reads every page as before.
  void PlanOgg(int64_t position) {
    std::vector<TOggStream> streams;
    std::map<int64_t, int64_t> touchedPages;  // page offset -> page length
    const int64_t scanEnd = std::min(FView.End, position + kMaxOggScanBytes);
    bool pastStarts = false;
    std::vector<uint8_t> body;
    while (position < scanEnd) {
      uint8_t header[27];
      uint8_t lacing[255];
      if (!FReader.Read(position, header, 27) || std::memcmp(header, "OggS", 4) != 0) break;
      const int segments = header[26];
      if (!FReader.Read(position + 27, lacing, segments)) break;
      int64_t bodySize = 0;
      for (int i = 0; i < segments; ++i)
        bodySize += lacing[i];
      const int64_t bodyStart = position + 27 + segments;
      const int64_t pageSize = 27 + segments + bodySize;
      const uint8_t type = header[5];
      const uint32_t serial = LoadLittleEndian32(header + 14);
      auto stream = std::find_if(streams.begin(), streams.end(),
                                 [serial](const TOggStream& s) { return s.Serial == serial; });
      if (type & 0x02) {
        if (stream == streams.end() && streams.size() < kMaxOggStreams) {
          streams.push_back(TOggStream{serial});
          stream = streams.end() - 1;
        }
      } else {
        pastStarts = true;
      }
      if (stream != streams.end() && !stream->Done) {
        body.resize(static_cast<size_t>(bodySize));
        if (!FReader.Read(bodyStart, body.data(), bodySize)) break;
        // A page that does not continue a packet starts a new one.
        if (!(type & 0x01) && stream->PacketBytes > 0) EndPacket(*stream);
        int64_t offset = 0;
        for (int i = 0; i < segments && !stream->Done; ++i) {
          for (int k = 0; k < lacing[i] && !stream->Done; ++k, ++offset)
            FeedByte(*stream, body[static_cast<size_t>(offset)], bodyStart + offset, position, pageSize,
                     touchedPages);
          if (lacing[i] < 255) EndPacket(*stream);
        }
      }
      position += pageSize;
      const bool allDone =
          std::all_of(streams.begin(), streams.end(), [](const TOggStream& s) { return s.Done; });
      if (pastStarts && allDone) break;
    }
    for (const auto& [page, size] : touchedPages)
      RecomputeOggChecksum(page, size);
  }

  void EndPacket(TOggStream& stream) {
    using TCodec = TOggStream::TCodec;
    if (stream.Packet == 0) {
      const std::string_view head(reinterpret_cast<const char*>(stream.Head),
                                  static_cast<size_t>(std::min<int64_t>(stream.PacketBytes, 8)));
      if (head.starts_with("\x01vorbis"))
        stream.Codec = TCodec::Vorbis;
      else if (head.starts_with("OpusHead"))
        stream.Codec = TCodec::Opus;
      else if (head.starts_with("Speex   "))
        stream.Codec = TCodec::Speex;
      else if (head.starts_with("\x7F"
                                "FLAC"))
        stream.Codec = TCodec::Flac;
      else
        stream.Done = true;
    } else if (stream.Codec != TCodec::Flac || stream.Head[0] == 0xFF) {
      // The comment packet has gone by, or the first FLAC audio frame.
      stream.Done = true;
    }
    ++stream.Packet;
    stream.PacketBytes = 0;
    stream.FieldAt = -1;
    stream.FieldStage = 0;
  }

  void FeedByte(TOggStream& stream, uint8_t byte, int64_t fileOffset, int64_t page, int64_t pageSize,
                std::map<int64_t, int64_t>& touchedPages) {
    using TCodec = TOggStream::TCodec;
    const int64_t at = stream.PacketBytes++;
    if (at < 8) stream.Head[at] = byte;
    if (stream.Packet == 0) return;
    if (stream.Codec == TCodec::Flac) {
      // Header packets after the first are metadata blocks, type first.
      const uint8_t blockType = byte & 0x7F;
      if (at == 0 && byte != 0xFF && (blockType == kFlacVorbisComment || blockType == kFlacPicture)) {
        Patch(fileOffset, {static_cast<uint8_t>((byte & 0x80) | kFlacPadding)});
        touchedPages[page] = pageSize;
      }
      return;
    }
    if (stream.Packet != 1) return;
    // The vendor length sits after the packet's magic; the count after the vendor.
    if (at == 0) stream.FieldAt = stream.Codec == TCodec::Vorbis ? 7 : stream.Codec == TCodec::Opus ? 8 : 0;
    if (at < stream.FieldAt || at >= stream.FieldAt + 4) return;
    const auto index = static_cast<size_t>(at - stream.FieldAt);
    stream.Field[index] = byte;
    stream.FieldOffsets[index] = fileOffset;
    // The field may span two pages.
    stream.FieldPages[index] = {page, pageSize};
    if (index != 3) return;
    const uint32_t value = LoadLittleEndian32(stream.Field);
    if (stream.FieldStage == 0) {
      stream.FieldStage = 1;
      stream.FieldAt += 4 + static_cast<int64_t>(value);
      return;
    }
    if (value != 0) {
      for (size_t i = 0; i < 4; ++i) {
        Patch(stream.FieldOffsets[i], {0});
        touchedPages[stream.FieldPages[i].first] = stream.FieldPages[i].second;
      }
    }
    stream.Done = true;
  }

  void RecomputeOggChecksum(int64_t page, int64_t size) {
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!FReader.Read(page, bytes.data(), size)) return;
    bool changed = false;
    for (const TBytePatch& patch : FView.Patches) {
      for (size_t i = 0; i < patch.Bytes.size(); ++i) {
        const int64_t at = patch.Offset + static_cast<int64_t>(i) - page;
        if (at >= 0 && at < size) {
          bytes[static_cast<size_t>(at)] = patch.Bytes[i];
          changed = true;
        }
      }
    }
    if (!changed) return;
    std::fill(bytes.begin() + 22, bytes.begin() + 26, 0);
    const uint32_t crc = OggCrc(bytes.data(), bytes.size());
    Patch(page + 22, {static_cast<uint8_t>(crc), static_cast<uint8_t>(crc >> 8),
                      static_cast<uint8_t>(crc >> 16), static_cast<uint8_t>(crc >> 24)});
  }

  TReader FReader;
  TMediaView FView;
};

}  // namespace

TMediaView PlanMediaView(TStream& stream) {
  return TPlanner(stream).Plan();
}

void ApplyPatches(const TMediaView& view, int64_t offset, uint8_t* buffer, int64_t count) {
  // The first patch that ends after offset.
  auto patch = std::partition_point(view.Patches.begin(), view.Patches.end(), [offset](const TBytePatch& p) {
    return p.Offset + static_cast<int64_t>(p.Bytes.size()) <= offset;
  });
  for (; patch != view.Patches.end() && patch->Offset < offset + count; ++patch) {
    const int64_t from = std::max(offset, patch->Offset);
    const int64_t to = std::min(offset + count, patch->Offset + static_cast<int64_t>(patch->Bytes.size()));
    std::memcpy(buffer + (from - offset), patch->Bytes.data() + (from - patch->Offset),
                static_cast<size_t>(to - from));
  }
}

}  // namespace sonalyne::audio_detail
