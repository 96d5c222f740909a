/*
 * Loads an ID3v1 tag from the last kID3v1TagSize bytes of a file, a stream or a memory block,
 * together with a Lyrics3 v2.00 block just before it. LoadFromStream clears all fields, checks the
 * "TAG" marker and decodes the fixed slots, the genre and the revision 1 track. It then calls
 * LoadLyricsTag, which walks the lyrics fields and lets some of them replace the title, artist or
 * album. A malformed lyrics block clears everything and yields kID3v1ReadError, while a missing
 * one leaves the tag loaded.
 */
#include "tags/id3/id3v1_tag.h"

#include <cerrno>
#include <cstring>

#include "platform/io/file_stream.h"
#include "platform/io/memory_stream.h"
#include "platform/text/text_encoding.h"
#include "tags/id3/id3v1_genres.h"
#include "tags/id3/text_trim.h"

namespace sonalyne {
namespace {

// The Lyrics3 v2.00 block ends with six size digits and "LYRICS200" just
// before the ID3v1 tag.
constexpr int64_t kLyricsMarkerOffset = 137;
// The six size digits sit right before the marker: 137 + 6.
constexpr int64_t kLyricsSizeOffset = 143;
constexpr size_t kLyricsSizeDigits = 6;
constexpr size_t kLyricsFieldLengthDigits = 5;
// The size digits and the end marker, which the stated size leaves out.
constexpr uint32_t kLyricsTrailerSize = 15;

// This genre byte means no genre is set.
constexpr uint8_t kUnsetGenre = 255;

// Reads count bytes at position into out (zeros where the stream ends); false
// when the position lies before the start of the stream.
bool ReadAt(TStream& stream, int64_t position, uint8_t* out, int32_t count) {
  if (position < 0 || !stream.SetPosition(position)) {
    std::memset(out, 0, static_cast<size_t>(count));
    return false;
  }
  stream.ReadExact(out, count);
  return true;
}

// Every byte has to be an ASCII digit, and empty input fails: "000123" gives 123.
bool ParseDecimal(std::span<const uint8_t> digits, uint32_t& value) {
  value = 0;
  for (uint8_t d : digits) {
    if (d < '0' || d > '9') return false;
    value = value * 10 + (d - '0');
  }
  return !digits.empty();
}

// A slot's text runs up to its first zero byte.
std::string SlotText(const uint8_t* slot, size_t size, bool ansi) {
  const auto* end = static_cast<const uint8_t*>(std::memchr(slot, 0, size));
  const std::span<const uint8_t> bytes(slot, end ? static_cast<size_t>(end - slot) : size);
  return ansi ? AnsiToUtf8(bytes) : Latin1ToUtf8(bytes);
}

}  // namespace

TID3v1Tag::TID3v1Tag(const TID3v1Settings& settings)
    : TrimText(settings.TrimText),
      TreatUnknownGenresAsOther(settings.TreatUnknownGenresAsOther),
      ReturnANSIText(settings.ReturnANSIText),
      SetANSIText(settings.SetANSIText) {}

void TID3v1Tag::Clear() {
  SourceFileName.clear();
  Loaded = false;
  Revision1 = false;
  Title.clear();
  Artist.clear();
  Album.clear();
  Year.clear();
  Comment.clear();
  Track = 0;
  TrackString.clear();
  Genre.clear();
  LyricsFrames.clear();
  LyricsHasTimeStamp = false;
  InhibitTracksForRandomSelection = false;
  FLyricsTagSize = 0;
  FFileSize = 0;
}

int32_t TID3v1Tag::LoadFromFile(const std::filesystem::path& fileName) {
  Clear();
  int error = 0;
  const auto file = TFileStream::Open(fileName, &error);
  // Only a missing file or directory reports not found; any other open failure counts as no tag.
  if (!file) return error == ENOENT || error == ENOTDIR ? kID3v1FileNotFound : kID3v1NoTag;
  const int32_t result = LoadFromStream(*file);
  if (result == kID3v1Ok) SourceFileName = fileName;
  return result;
}

int32_t TID3v1Tag::LoadFromMemory(std::span<const uint8_t> memory) {
  if (memory.empty()) {
    Clear();
    return kID3v1NoTag;
  }
  // Only the first tag-sized bytes are kept, so the tag has to be at the block's start. A block of
  // exactly that size never gets a lyrics search.
  TMemoryStream stream(memory.first(std::min<size_t>(memory.size(), kID3v1TagSize)));
  return LoadFromStream(stream);
}

int32_t TID3v1Tag::LoadFromStream(TStream& tagStream) {
  Loaded = false;
  Clear();
  FFileSize = tagStream.GetSize();
  // A stream shorter than a tag holds none; its start is not a tag.
  if (FFileSize < kID3v1TagSize) return kID3v1NoTag;
  uint8_t tag[kID3v1TagSize];
  ReadAt(tagStream, FFileSize - kID3v1TagSize, tag, kID3v1TagSize);
  if (std::memcmp(tag, "TAG", 3) != 0) return kID3v1NoTag;

  Title = SlotText(tag + 3, 30, ReturnANSIText);
  Artist = SlotText(tag + 33, 30, ReturnANSIText);
  Album = SlotText(tag + 63, 30, ReturnANSIText);
  Year = SlotText(tag + 93, 4, ReturnANSIText);
  Comment = SlotText(tag + 97, 30, ReturnANSIText);

  // Numbers below 192 name a genre. Any higher number, 255 included, becomes "Other" when that
  // setting is on. Otherwise the number is kept as text, except 255, which leaves Genre empty.
  const uint8_t genre = tag[127];
  if (genre < kID3v1GenreCount)
    Genre = kID3v1Genres[genre];
  else if (TreatUnknownGenresAsOther)
    Genre = "Other";
  else if (genre != kUnsetGenre)
    Genre = std::to_string(genre);

  if (TrimText) {
    for (std::string* text : {&Title, &Artist, &Album, &Year, &Comment, &Genre})
      *text = TrimControlAndBlanks(*text);
  }

  // Revision 1 stores a zero at byte 125 and the track at byte 126. The comment slot already
  // stopped at that zero, so the track never reaches Comment.
  if (tag[125] == 0) {
    Track = tag[126];
    TrackString = std::to_string(Track);
    Revision1 = true;
  }

  // Tried only when data precedes the tag; finding no lyrics block is not an error.
  if (FFileSize > kID3v1TagSize && LoadLyricsTag(tagStream) == kID3v1ReadError) {
    Clear();
    return kID3v1ReadError;
  }
  Loaded = true;
  return kID3v1Ok;
}

int32_t TID3v1Tag::LoadLyricsTag(TStream& tagStream) {
  const int64_t size = tagStream.GetSize();
  uint8_t marker[9];
  // The nine marker bytes end exactly where the ID3v1 tag begins.
  if (!ReadAt(tagStream, size - kLyricsMarkerOffset, marker, 9) || std::memcmp(marker, "LYRICS200", 9) != 0)
    return kID3v1NoTag;
  uint8_t digits[kLyricsSizeDigits];
  if (!ReadAt(tagStream, size - kLyricsSizeOffset, digits, kLyricsSizeDigits)) return kID3v1NoTag;
  uint32_t blockSize;
  // Once the marker is present, size digits that are not all decimal digits fail the whole load.
  if (!ParseDecimal(digits, blockSize)) return kID3v1ReadError;
  uint8_t begin[11];
  // The stated size counts from "LYRICSBEGIN" to the end of the last field. A size of 1000 in a
  // 10,000-byte stream puts it at 10,000 − 143 − 1000 = 8857.
  if (!ReadAt(tagStream, size - kLyricsSizeOffset - blockSize, begin, 11) ||
      std::memcmp(begin, "LYRICSBEGIN", 11) != 0)
    return kID3v1NoTag;
  FLyricsTagSize = blockSize + kLyricsTrailerSize;

  const int64_t fieldsEnd = size - kLyricsSizeOffset;
  // Reading "LYRICSBEGIN" leaves the stream at the first field. Each field is a three-letter ID,
  // five length digits and that many bytes.
  do {
    uint8_t id[3];
    uint8_t length[kLyricsFieldLengthDigits];
    tagStream.ReadExact(id, 3);
    tagStream.ReadExact(length, kLyricsFieldLengthDigits);
    uint32_t fieldSize;
    if (!ParseDecimal(length, fieldSize)) return kID3v1ReadError;
    // Capped at the bytes the stream still holds, so the buffer never outgrows the stream.
    std::vector<uint8_t> raw(static_cast<size_t>(std::min<int64_t>(fieldSize, tagStream.Remaining())));
    tagStream.ReadExact(raw.data(), static_cast<int64_t>(raw.size()));
    TID3LyricsFrame field{Latin1ToUtf8(id), Latin1ToUtf8(raw)};
    ApplyLyricsField(field, raw);
    LyricsFrames.push_back(std::move(field));
    // A field that claims more than the stream holds ends the block.
    if (raw.size() < fieldSize) break;
  } while (tagStream.Position() < fieldsEnd);
  return kID3v1Ok;
}

void TID3v1Tag::ApplyLyricsField(const TID3LyricsFrame& field, std::span<const uint8_t> raw) {
  if (field.ID == "IND") {
    // Byte 1 flags time stamps and byte 2 the random-selection inhibit; each is set only by the
    // character '1'. A shorter field changes neither.
    if (raw.size() >= 3) {
      LyricsHasTimeStamp = raw[1] == '1';
      InhibitTracksForRandomSelection = raw[2] == '1';
    }
    return;
  }
  std::string* target = nullptr;
  if (field.ID == "EAL") target = &Album;
  if (field.ID == "EAR") target = &Artist;
  if (field.ID == "ETT") target = &Title;
  // An extended field replaces the ID3v1 value only when that value is non-empty and occurs inside
  // it: a Title of "Some Long Na" and an ETT of "Some Long Name" give the full name.
  if (target && !target->empty() && field.Data.find(*target) != std::string::npos) *target = field.Data;
}

const TID3LyricsFrame* TID3v1Tag::FindLyricsFrame(std::string_view id) const {
  // Returns the first field with that ID, or null.
  for (const auto& field : LyricsFrames)
    if (field.ID == id) return &field;
  return nullptr;
}

std::string TID3v1Tag::GetLyrics() const {
  // Searches from the back, so the last "LYR" field wins.
  for (auto it = LyricsFrames.rbegin(); it != LyricsFrames.rend(); ++it)
    if (it->ID == "LYR") return it->Data;
  return {};
}

}  // namespace sonalyne
