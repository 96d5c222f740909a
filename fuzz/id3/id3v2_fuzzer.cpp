// ID3v2 tags: the load (tag, containers, MPEG audio after the tag) and every
// frame-content accessor on what was loaded, chapter sub-frames included.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/io/memory_stream.h"
#include "tags/id3/id3v2_chapter_frames.h"
#include "tags/id3/id3v2_tag.h"

namespace {

using namespace sonalyne;

// A volatile running total of every length read, so no accessor call can be dropped as unused.
volatile size_t gSink = 0;

void Consume(const std::string& text) {
  gSink = gSink + text.size();
}

// Every accessor on every frame of a list, by index and by identifier.
void ReadAll(const TID3v2Frames& frames) {
  // Indices run from -1 up to and including the frame count. So one index below the list and one
  // past it are asked too, and each accessor meets out-of-range input.
  for (int32_t i = -1; i <= frames.GetFrameCount(); ++i) {
    TLanguageID language;
    std::string description, text, email, owner, mime;
    uint8_t rating;
    uint32_t counter;
    int32_t coverType;
    std::vector<std::string> list;
    Consume(frames.GetUnicodeText(i));
    Consume(frames.GetUnicodeText(i, true));
    Consume(frames.GetURL(i));
    Consume(frames.GetUnicodeComment(i, language, description));
    Consume(frames.GetUnicodeLyrics(i, language, description));
    Consume(frames.GetUnicodeUserDefinedTextInformation(i, description));
    Consume(frames.GetUnicodeUserDefinedURLLink(i, description));
    frames.GetUnicodeListFrame(i, list);
    frames.GetPopularimeter(i, email, rating, counter);
    Consume(frames.GetUFID(i, owner));
    gSink = gSink + frames.GetUFIDBytes(i, owner).size();
    TMemoryStream picture;
    frames.GetUnicodeCoverPictureStream(i, picture, mime, description, coverType);
    // Sub-frames are recursed into only for an index inside the list, where Frames[i] exists.
    // Frames that carry sub-frames get the same full set of reads.
    if (i >= 0 && i < frames.GetFrameCount()) {
      if (const auto* chapter = dynamic_cast<const TID3v2FrameWithSubFrames*>(frames.Frames[i].get()))
        ReadAll(chapter->SubFrames);
    }
  }
  // "XYZ" is the only three-character identifier in the list, so lookups also meet an identifier
  // of another length.
  for (const char* id : {"TIT2", "TPE1", "TALB", "TCON", "WOAR", "TLEN", "TIPL", "TMCL", "COMM", "USLT",
                         "WXXX", "UFID", "APIC", "XYZ"}) {
    TLanguageID language;
    std::string description, mime;
    int32_t coverType;
    std::vector<std::string> list;
    Consume(frames.GetUnicodeText(id));
    Consume(frames.GetUnicodeComment(id, language, description));
    Consume(frames.GetUnicodeUserDefinedURLLink(id, description));
    frames.GetUnicodeListFrame(id, list);
    Consume(frames.GetUFID(id, description));
    TMemoryStream picture;
    frames.GetUnicodeCoverPictureStream(id, picture, mime, description, coverType);
  }
  TLanguageID language;
  std::string text;
  uint8_t rating;
  uint32_t counter;
  // Lookups by description, one of them with an empty description.
  frames.FindUnicodeCommentByDescription("", language, text);
  frames.FindTXXXByDescription("replaygain_track_gain", text);
  frames.FindUnicodeUserDefinedURLLinkByDescription("", text);
  frames.FindPopularimeter("Default", rating, counter);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  TMemoryStream stream(bytes);
  // The last byte picks settings the program never changes, so they are reached too.
  const uint8_t choice = size > 0 ? data[size - 1] : 0;
  TID3v2Settings settings;
  settings.BeginningSearchLength = choice & 1 ? 256 : 0;
  settings.UseTLENForPlaytime = choice & 2;
  settings.ParseCoverArts = !(choice & 4);
  settings.AutoRemoveUnsynchronisation = !(choice & 8);
  // Bits 4 and 5 give 0 to 3, reduced mod 3 to an encoding of 0 to 2. For example, choice 0x30
  // gives 3 % 3 = 0.
  settings.APICTextEncodingToWrite = static_cast<TAPICTextEncoding>((choice >> 4 & 3) % 3);
  settings.ISO88591AsANSI = choice & 0x40;
  TID3v2Tag tag(settings);
  // The top bit of choice sets the second argument: true when it is clear.
  tag.LoadFromStream(stream, !(choice & 0x80));
  gSink = gSink + static_cast<size_t>(tag.PlayTime() >= 0) + static_cast<size_t>(tag.SampleCount()) +
          static_cast<size_t>(tag.BitRate());
  ReadAll(tag);
  // Every accessor runs again on the frames after decompression.
  tag.DeCompressAllFrames();
  ReadAll(tag);

  // A tag with default settings loads the same bytes from memory.
  TID3v2Tag memory;
  memory.LoadFromMemory(bytes);
  ReadAll(memory);
  return 0;
}
