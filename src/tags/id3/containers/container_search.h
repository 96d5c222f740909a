#pragma once

#include <cstdint>

#include "platform/io/stream.h"
#include "tags/id3/containers/aiff_information.h"
#include "tags/id3/containers/dff_info.h"
#include "tags/id3/containers/dsf_info.h"
#include "tags/id3/containers/wave_fmt.h"

namespace sonalyne {

enum class TSourceFileType : uint8_t { sftUnknown, sftMPEG, sftWAVE, sftRF64, sftAIFF, sftDSF, sftDFF };

// What a container's attribute parse finds; PlayTime, SampleCount and BitRate
// are set only by the containers that define them (0 otherwise).
struct TContainerAttributes {
  TWaveFmt WAVInfo;
  TAIFFInformation AIFFInfo;
  TDSFInfo DSFInfo;
  TDFFInfo DFFInfo;
  double PlayTime = 0;
  int64_t SampleCount = 0;
  int32_t BitRate = 0;
};

struct TContainerSearchResult {
  // sftUnknown when no container was recognised at the start position.
  TSourceFileType Type = TSourceFileType::sftUnknown;
  // Size of the tag chunk; 0 when the container has none.
  uint64_t TagSize = 0;
};

// Recognises a RIFF WAVE, RF64, AIFF/AIFC, DSF or DSDIFF container at start,
// reads its audio attributes when parseAttributes is set, and looks for its
// ID3v2 tag chunk. When one is found (TagSize above 0) the stream stands at the
// chunk body.
TContainerSearchResult SearchContainer(TStream& stream, int64_t start, bool parseAttributes,
                                       TContainerAttributes& attributes);

}  // namespace sonalyne
