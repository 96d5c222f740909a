/*
 * Picks the container by the first four bytes at start, optionally fills the matching attributes,
 * then asks the same module for its ID3 chunk. RIFF/RF64 and FORM are tested before "DSD " and the
 * FRM8 check. An unrecognised start leaves Type at sftUnknown and TagSize at 0.
 */
#include "tags/id3/containers/container_search.h"

#include "tags/id3/containers/aiff_container.h"
#include "tags/id3/containers/chunk_walk.h"
#include "tags/id3/containers/dff_container.h"
#include "tags/id3/containers/dsf_container.h"
#include "tags/id3/containers/riff_container.h"

namespace sonalyne {

TContainerSearchResult SearchContainer(TStream& stream, int64_t start, bool parseAttributes,
                                       TContainerAttributes& attributes) {
  TContainerSearchResult result;
  if (FourCCAt(stream, start, "RIFF") || FourCCAt(stream, start, "RF64")) {
    const bool rf64 = FourCCAt(stream, start, "RF64");
    result.Type = rf64 ? TSourceFileType::sftRF64 : TSourceFileType::sftWAVE;
    if (parseAttributes) ParseWaveAttributes(stream, start, rf64, attributes);
    result.TagSize = FindWaveTagChunk(stream, start, rf64);
  } else if (FourCCAt(stream, start, "FORM")) {
    result.Type = TSourceFileType::sftAIFF;
    if (parseAttributes) ParseAiffAttributes(stream, start, attributes);
    result.TagSize = FindAiffTagChunk(stream, start);
  } else if (FourCCAt(stream, start, "DSD ")) {
    result.Type = TSourceFileType::sftDSF;
    if (parseAttributes) ParseDsfAttributes(stream, start, attributes);
    result.TagSize = FindDsfTag(stream, start);
  } else if (IsDffForm(stream, start)) {
    result.Type = TSourceFileType::sftDFF;
    if (parseAttributes) {
      // TDFFInfo::LoadFromStream reads from the current position, so the stream is placed at start
      // first.
      stream.SetPosition(start);
      attributes.DFFInfo.LoadFromStream(stream);
    }
    result.TagSize = FindDffTagChunk(stream, start);
  }
  // Attribute parsing and failed searches move the stream, so without a tag chunk it is returned
  // to start.
  if (result.TagSize == 0) stream.SetPosition(start);
  return result;
}

}  // namespace sonalyne
