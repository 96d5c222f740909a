/*
 * Loads an MP4 file's tag items. Load checks for ftyp, then takes the mdat position, playtime, bit
 * rate and track attributes, each leaving the stream where the next step needs it, before
 * WalkTagPath descends through moov, udta and meta to ilst. ReadItem fills each item's mean, name
 * and data children. The item and kept-byte limits cap how much is held in memory.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "platform/io/byte_order.h"
#include "platform/io/file_stream.h"
#include "tags/formats/bit_rate.h"
#include "tags/formats/mp4/mp4_tag.h"
#include "tags/id3/buffered_stream.h"
#include "tags/tag_limits.h"

namespace sonalyne {
namespace {

constexpr TAtomName kftyp = AtomName("ftyp");
constexpr TAtomName kmoov = AtomName("moov");
constexpr TAtomName kudta = AtomName("udta");
constexpr TAtomName kmeta = AtomName("meta");
constexpr TAtomName kilst = AtomName("ilst");
constexpr TAtomName kXtra = AtomName("Xtra");
constexpr TAtomName kmean = AtomName("mean");
constexpr TAtomName kname = AtomName("name");
constexpr TAtomName kdata = AtomName("data");
constexpr TAtomName kcovr = AtomName("covr");

// A data child: 8 bytes of atom header, 4 of type, 4 of locale.
constexpr int64_t kDataHeaderSize = 16;

}  // namespace

int TMP4Tag::LoadFromFile(const std::filesystem::path& fileName) {
  Clear();
  const auto file = TFileStream::Open(fileName);
  if (!file) return kLoadNoFile;
  return LoadFromStream(*file, true);
}

int TMP4Tag::LoadFromStream(TStream& stream, bool buffered) {
  Clear();
  try {
    std::optional<TBufferedStream> buffer;
    TStream& source = buffered ? buffer.emplace(stream) : stream;
    return Load(source);
  } catch (const std::exception&) {
    return kLoadCorrupt;
  }
}

int TMP4Tag::Load(TStream& stream) {
  TMP4AtomHeader ftyp;
  // Read without the size check, so only the type decides whether this is MP4; a ftyp size below
  // its header is reported as corrupt only after the audio values are taken.
  ReadAtomHeader(stream, false, ftyp);
  if (!ftyp.Read || ftyp.Type != kftyp) return kLoadNotMP4;
  FFileSize = stream.GetSize();
  FindMdat(stream);
  FPlaytime = ReadPlaytime(stream);
  // Bytes per second over 125 is kbit/s: 1,000,000 mdat bytes over 8 s give 1000.
  if (FPlaytime != 0) FBitRate = TruncateToInt32(static_cast<double>(FAtommdatSize) / FPlaytime / 125 + 0.5);
  if (ftyp.SmallerThanHeader()) return kLoadCorrupt;
  stream.SetPosition(ftyp.End());
  const int64_t afterFtyp = stream.Position();
  // The track walk leaves the stream anywhere, so the position after ftyp is saved and restored.
  ReadAudioAttributes(stream);
  stream.SetPosition(afterFtyp);
  return WalkTagPath(stream);
}

int TMP4Tag::WalkTagPath(TStream& stream) {
  // Stays kLoadNoItems until some item is kept, even when the walk ends without damage.
  int result = kLoadNoItems;
  const int64_t size = stream.GetSize();
  TMP4AtomHeader atom;
  // Top level: everything up to the first moov is skipped.
  for (;;) {
    if (!ReadAtomHeader(stream, true, atom)) return kLoadCorrupt;
    if (!atom.Read) return result;
    if (atom.Type == kmoov) break;
    stream.SetPosition(atom.End());
    if (stream.Position() >= size) return result;
  }
  FAtommoovPosition = atom.Start;
  FAtommoovSize = static_cast<int64_t>(atom.Size);
  const int64_t moovEnd = atom.End();
  for (;;) {
    // Each checked read here uses moovEnd as its limit, so a child running past moov makes the
    // load corrupt.
    if (!ReadAtomHeader(stream, true, atom, moovEnd)) return kLoadCorrupt;
    if (!atom.Read) return result;
    if (atom.Type == kudta) break;
    stream.SetPosition(atom.End());
    if (stream.Position() >= size || stream.Position() >= moovEnd) return result;
  }
  FAtomudtaPosition = atom.Start;
  FAtomudtaSize = static_cast<int64_t>(atom.Size);
  const int64_t udtaEnd = atom.End();
  bool xtraRead = false;
  for (;;) {
    if (!ReadAtomHeader(stream, true, atom, udtaEnd)) return kLoadCorrupt;
    if (!atom.Read) return result;
    if (atom.Type == kmeta) {
      const TMetaEnd end = WalkMeta(stream, atom, xtraRead);
      if (FLoaded) result = kLoadOk;
      if (end == TMetaEnd::Corrupt) return kLoadCorrupt;
      // GoOnWithUdta keeps walking udta so that an Xtra atom placed after meta can still be read.
      if (end == TMetaEnd::EndLoading) return result;
    } else if (atom.Type == kXtra && ParseXtra) {
      // The body size excludes the header: a 100-byte Xtra with an 8-byte header gives 92.
      if (!ReadXtraBody(stream, static_cast<int64_t>(atom.Size) - atom.HeaderSize, this, Xtras))
        return kLoadCorrupt;
      xtraRead = true;
      if (FLoaded) return result;
    }
    stream.SetPosition(atom.End());
    if (stream.Position() >= size || stream.Position() >= udtaEnd) return result;
  }
}

TMP4Tag::TMetaEnd TMP4Tag::WalkMeta(TStream& stream, const TMP4AtomHeader& meta, bool xtraRead) {
  FAtommetaPosition = meta.Start;
  FAtommetaSize = static_cast<int64_t>(meta.Size);
  // meta is a full box: one version byte and three flag bytes come before its children.
  std::array<uint8_t, 4> versionAndFlags{};
  stream.ReadExact(versionAndFlags.data(), versionAndFlags.size());
  Version = versionAndFlags[0];
  Flags = LoadBigEndian24(versionAndFlags.data() + 1);
  const int64_t size = stream.GetSize();
  const int64_t metaEnd = meta.End();
  TMP4AtomHeader atom;
  // Children are looked for inside meta only: atoms after it are not its children.
  while (stream.Position() < metaEnd) {
    if (!ReadAtomHeader(stream, true, atom, metaEnd)) return TMetaEnd::Corrupt;
    if (!atom.Read) break;
    if (atom.Type != kilst) {
      stream.SetPosition(atom.End());
      // The level also ends when the position plus the skipped child's size reaches the end of the
      // stream: at 900 of 1000, after a 100-byte child, the walk stops.
      if (stream.Position() >= size || stream.Position() + static_cast<int64_t>(atom.Size) >= size) break;
      continue;
    }
    FAtomilstPosition = atom.Start;
    FAtomilstSize = static_cast<int64_t>(atom.Size);
    const int64_t ilstEnd = atom.End();
    while (stream.Position() < ilstEnd) {
      const int64_t start = stream.Position();
      // kMaxTagItems bounds memory; later items are only counted in ItemsLeftOut.
      if (static_cast<int64_t>(Atoms.size()) >= kMaxTagItems) {
        // Past the most items kept, each is read over by its size alone.
        std::array<uint8_t, 8> header{};
        stream.ReadExact(header.data(), header.size());
        const uint32_t itemSize = LoadBigEndian32(header.data());
        // A size below the header cannot move the walk forward, so the rest of ilst is given up.
        if (itemSize < 8) {
          stream.SetPosition(ilstEnd);
          break;
        }
        ++ItemsLeftOut;
        stream.SetPosition(std::min(start + int64_t{itemSize}, ilstEnd));
        if (stream.Position() <= start) break;
        continue;
      }
      auto item = std::make_unique<TMP4Atom>(this, Count());
      ReadItem(stream, ilstEnd, *item);
      // An item smaller than its own header ends the list.
      if (item->Size < 8) {
        stream.SetPosition(ilstEnd);
        break;
      }
      Atoms.push_back(std::move(item));
      FLoaded = true;
      if (stream.Position() <= start) break;
    }
    if (ParseXtra && !xtraRead) break;
    return TMetaEnd::EndLoading;
  }
  stream.SetPosition(metaEnd);
  return TMetaEnd::GoOnWithUdta;
}

void TMP4Tag::ReadItem(TStream& stream, int64_t ilstEnd, TMP4Atom& item) {
  const int64_t start = stream.Position();
  std::array<uint8_t, 8> header{};
  stream.ReadExact(header.data(), header.size());
  item.Size = LoadBigEndian32(header.data());
  std::copy_n(header.begin() + 4, 4, item.ID.begin());
  // The caller sees a Size below 8 and ends the list; nothing more is read.
  if (item.Size < 8) return;
  // With ParseCoverArts off, covr data children are still listed with their types but hold no
  // value.
  const bool wantValues = ParseCoverArts || item.ID != kcovr;
  // Damage inside an item ends the item; the list goes on at the item's
  // declared end, which never lies past the end of ilst.
  const int64_t itemEnd = std::min(start + int64_t{item.Size}, ilstEnd);
  while (stream.Position() < itemEnd) {
    const int64_t childStart = stream.Position();
    stream.ReadExact(header.data(), header.size());
    const int64_t childSize = LoadBigEndian32(header.data());
    TAtomName type;
    std::copy_n(header.begin() + 4, 4, type.begin());
    // A child must hold its own header and fit in what is left of the item: a 40-byte child at
    // offset 30 of a 60-byte item stops the loop.
    if (childSize < 8 || childSize > itemEnd - childStart) break;
    // Past the most bytes kept, values are read over and left empty.
    const bool keep = FKeptBytes + childSize <= kMaxKeptTagBytes;
    // The budget is charged the whole child size, header included, whether or not the value is
    // then read.
    if (keep) FKeptBytes += childSize;
    if (type == kmean || type == kname) {
      if (childSize > 8 && keep) {
        std::vector<uint8_t> body;
        // The stored body keeps the four version and flag bytes that TMP4AtomText::GetAsText
        // skips.
        if (!stream.ReadBytes(childSize - 8, body)) break;
        (type == kmean ? item.mean : item.name).Data = TMemoryStream(std::move(body));
      }
    } else if (type == kdata) {
      if (childSize < kDataHeaderSize) break;
      std::array<uint8_t, 8> typeAndLocale{};
      stream.ReadExact(typeAndLocale.data(), typeAndLocale.size());
      auto data = std::make_unique<TMP4AtomData>(&item, item.Count());
      data->DataType = LoadBigEndian32(typeAndLocale.data());
      data->Reserved = LoadLittleEndian32(typeAndLocale.data() + 4);
      if (wantValues && keep && childSize > kDataHeaderSize) {
        std::vector<uint8_t> value;
        if (!stream.ReadBytes(childSize - kDataHeaderSize, value)) break;
        data->Data = TMemoryStream(std::move(value));
      }
      item.Datas.push_back(std::move(data));
    }
    stream.SetPosition(childStart + childSize);
  }
  // Leaving at itemEnd puts the caller at the next item even when a child stopped the loop early.
  stream.SetPosition(itemEnd);
}

}  // namespace sonalyne
