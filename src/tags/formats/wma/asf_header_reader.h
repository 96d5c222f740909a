#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/io/stream.h"
#include "tags/formats/wma/wmt_attr_datatype.h"

namespace sonalyne {

// One file-level attribute as the Windows Media attribute interface delivers
// it: name, type and value bytes in that type's layout.
struct TAsfAttribute {
  std::string Name;  // UTF-8
  WMT_ATTR_DATATYPE Type = WMT_TYPE_UNKNOWN;
  std::vector<uint8_t> Value;
};

struct TAsfHeaderInfo {
  std::vector<TAsfAttribute> Attributes;
  std::string CodecName;  // codec 0 of the codec list
  std::string CodecDescription;
};

// Reads the header object of an ASF file at the start of the stream and lists
// its file-level attributes in this order: those derived from the header
// (Duration, Bitrate, Seekable, Broadcast, HasAudio, HasVideo, HasImage,
// HasScript, Is_Protected, FileSize), the content description, the extended
// content description, then the stream-0 entries of the metadata and metadata
// library objects in file order. "WM/Picture" values are repacked into the
// layout with pointer slots that the attribute interface gives. False when the
// stream is not ASF or its header object cannot be read.
bool ReadAsfHeader(TStream& stream, TAsfHeaderInfo& info);

}  // namespace sonalyne
