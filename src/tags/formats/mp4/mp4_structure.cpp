// The walks that find the audio attributes beside the tags: the mdat atom,
// the movie header's duration and the first sample description of each track.
// Each catches its own damage and keeps what it found.
#include <algorithm>
#include <array>

#include "platform/io/byte_order.h"
#include "tags/formats/mp4/mp4_tag.h"

namespace sonalyne {
namespace {

constexpr TAtomName kftyp = AtomName("ftyp");
constexpr TAtomName kmoov = AtomName("moov");
constexpr TAtomName kmdat = AtomName("mdat");
constexpr TAtomName kmvhd = AtomName("mvhd");
constexpr TAtomName ktrak = AtomName("trak");
constexpr TAtomName ktkhd = AtomName("tkhd");
constexpr TAtomName kmdia = AtomName("mdia");
constexpr TAtomName kminf = AtomName("minf");
constexpr TAtomName kstbl = AtomName("stbl");
constexpr TAtomName kstsd = AtomName("stsd");
constexpr TAtomName kmp4a = AtomName("mp4a");
constexpr TAtomName kac3 = AtomName("ac-3");
constexpr TAtomName kalac = AtomName("alac");
constexpr TAtomName kNoName{};

// A 96 kHz rate does not fit the 16-bit integer part of the sample entry.
constexpr uint32_t kTruncated96k = 0x7700;

uint16_t Read16(TStream& stream) {
  std::array<uint8_t, 2> bytes{};
  stream.ReadExact(bytes.data(), bytes.size());
  return LoadBigEndian16(bytes.data());
}
uint32_t Read32(TStream& stream) {
  std::array<uint8_t, 4> bytes{};
  stream.ReadExact(bytes.data(), bytes.size());
  return LoadBigEndian32(bytes.data());
}
uint64_t Read64(TStream& stream) {
  std::array<uint8_t, 8> bytes{};
  stream.ReadExact(bytes.data(), bytes.size());
  return LoadBigEndian64(bytes.data());
}

// Headers read without the size check still must lead forward: a size below
// the header, 0, a type of four zero bytes or an end before the start ends an
// unchecked walk.
bool LeadsForward(const TMP4AtomHeader& atom) {
  return atom.Read && atom.Size != 0 && atom.Type != kNoName && !atom.SmallerThanHeader() &&
         atom.End() > atom.Start;
}

enum class TLevelEnd {
  AtEnd,
  // The sample-description levels also end once the position plus the size
  // of the child just skipped reaches the end of the stream.
  AlsoWhenLastSizeReachesEnd
};

// Looks among the children from the current position up to end for type,
// reading headers with the size check. Leaves the stream after the found
// header. False when it is not there or a header is corrupt.
bool FindChild(TStream& stream, int64_t end, const TAtomName& type, TMP4AtomHeader& found,
               TLevelEnd levelEnd = TLevelEnd::AtEnd) {
  const int64_t size = stream.GetSize();
  while (stream.Position() < end) {
    if (!ReadAtomHeader(stream, true, found, end) || !found.Read) return false;
    if (found.Type == type) return true;
    stream.SetPosition(found.End());
    if (levelEnd == TLevelEnd::AlsoWhenLastSizeReachesEnd &&
        stream.Position() + static_cast<int64_t>(found.Size) >= size)
      return false;
  }
  return false;
}

}  // namespace

void TMP4Tag::FindMdat(TStream& stream) {
  const int64_t back = stream.Position();
  stream.SetPosition(0);
  TMP4AtomHeader atom;
  for (;;) {
    ReadAtomHeader(stream, false, atom);
    if (!atom.Read) break;
    if (atom.Type == kmdat) {
      if (atom.Size <= static_cast<uint64_t>(INT64_MAX)) {
        FAtommdatPosition = atom.Start;
        FAtommdatSize = static_cast<int64_t>(atom.Size);
      }
      break;
    }
    if (!LeadsForward(atom)) break;
    stream.SetPosition(atom.End());
  }
  stream.SetPosition(back);
}

double TMP4Tag::ReadPlaytime(TStream& stream) {
  const int64_t back = stream.Position();
  double playtime = 0;
  stream.SetPosition(0);
  TMP4AtomHeader atom;
  ReadAtomHeader(stream, false, atom);
  if (atom.Type == kftyp && LeadsForward(atom)) {
    stream.SetPosition(atom.End());
    TMP4AtomHeader moov, mvhd;
    if (FindChild(stream, stream.GetSize(), kmoov, moov) && FindChild(stream, moov.End(), kmvhd, mvhd)) {
      uint8_t version = 0;
      stream.ReadExact(&version, 1);
      stream.Seek(3, TSeekOrigin::Current);
      uint32_t timeScale = 0;
      uint64_t duration = 0;
      if (version == 1) {
        stream.Seek(16, TSeekOrigin::Current);
        timeScale = Read32(stream);
        duration = Read64(stream);
      } else {
        stream.Seek(8, TSeekOrigin::Current);
        timeScale = Read32(stream);
        duration = Read32(stream);
      }
      if (duration != 0 && timeScale != 0) playtime = static_cast<double>(duration) / timeScale;
    }
  }
  stream.SetPosition(back);
  return playtime;
}

void TMP4Tag::ReadAudioAttributes(TStream& stream) {
  FVideoWidth = FVideoHeight = 0;
  const int64_t size = stream.GetSize();
  TMP4AtomHeader atom;
  for (;;) {
    ReadAtomHeader(stream, false, atom);
    if (!LeadsForward(atom)) return;
    if (atom.Type == kmoov) break;
    stream.SetPosition(atom.End());
  }
  const int64_t moovEnd = std::min(atom.End(), size);
  while (stream.Position() < moovEnd) {
    ReadAtomHeader(stream, false, atom);
    if (!LeadsForward(atom)) return;
    if (atom.Type == ktrak) ReadTrack(stream, atom);
    stream.SetPosition(atom.End());
  }
}

void TMP4Tag::ReadTrack(TStream& stream, const TMP4AtomHeader& trak) {
  const int64_t body = trak.Start + trak.HeaderSize;
  const int64_t trakEnd = std::min(trak.End(), stream.GetSize());
  TMP4AtomHeader tkhd;
  if (FindChild(stream, trakEnd, ktkhd, tkhd)) {
    stream.Seek(76, TSeekOrigin::Current);
    const int32_t width = Read16(stream);
    stream.Seek(2, TSeekOrigin::Current);
    const int32_t height = Read16(stream);
    if (width >= FVideoWidth && height >= FVideoHeight) {
      FVideoWidth = width;
      FVideoHeight = height;
    }
  }
  stream.SetPosition(body);
  TMP4AtomHeader mdia, minf, stbl, stsd;
  constexpr auto kLevel = TLevelEnd::AlsoWhenLastSizeReachesEnd;
  if (FindChild(stream, trakEnd, kmdia, mdia, kLevel) && FindChild(stream, mdia.End(), kminf, minf, kLevel) &&
      FindChild(stream, minf.End(), kstbl, stbl, kLevel) &&
      FindChild(stream, stbl.End(), kstsd, stsd, kLevel))
    ReadSampleDescription(stream, stsd);
}

void TMP4Tag::ReadSampleDescription(TStream& stream, const TMP4AtomHeader& stsd) {
  stream.Seek(4, TSeekOrigin::Current);
  if (Read32(stream) != 1) return;
  TMP4AtomHeader entry;
  ReadAtomHeader(stream, false, entry);
  TMP4AudioFormat format = mp4afUnknown;
  if (entry.Type == kmp4a) format = mp4afAAC;
  if (entry.Type == kac3) format = mpfafAC3;
  if (entry.Type == kalac) format = mp4afALAC;
  if (format == mp4afUnknown || entry.Start >= stsd.End()) return;
  FAudioFormat = format;
  stream.Seek(16, TSeekOrigin::Current);
  FAudioChannelCount = Read16(stream);
  FAudioResolution = Read16(stream);
  // AAC and AC-3: the two reserved bytes and the integer part of the 16.16
  // rate at body offset 22; ALAC: the rate of its specific box at offset 60.
  stream.Seek(format == mp4afALAC ? 40 : 2, TSeekOrigin::Current);
  FAudioSampleRate = Read32(stream);
  if (FAudioSampleRate == kTruncated96k) FAudioSampleRate = 96000;
}

}  // namespace sonalyne
