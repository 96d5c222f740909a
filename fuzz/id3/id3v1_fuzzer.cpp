// ID3v1 tags with their Lyrics3 block, read from the end of arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "platform/io/memory_stream.h"
#include "tags/id3/id3v1_tag.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace sonalyne;
  const std::span<const uint8_t> bytes(data, size);
  TMemoryStream stream(bytes);
  TID3v1Tag tag;
  // Fields are read only after a load that returns kID3v1Ok. Their sizes go into a volatile so the
  // reads are kept.
  if (tag.LoadFromStream(stream) == kID3v1Ok) {
    volatile size_t sink = tag.Title.size() + tag.Artist.size() + tag.Album.size() + tag.Year.size() +
                           tag.Comment.size() + tag.Genre.size() + tag.TrackString.size() +
                           tag.Lyrics().size();
    if (const TID3LyricsFrame* field = tag.FindLyricsFrame("IND")) sink = sink + field->Data.size();
    (void)sink;
  }
  // A second tag, with untrimmed text, unknown genres treated as other and no ANSI text, reads the
  // same bytes through the memory load.
  TID3v1Tag latin1({.TrimText = false, .TreatUnknownGenresAsOther = true, .ReturnANSIText = false});
  latin1.LoadFromMemory(bytes);
  return 0;
}
