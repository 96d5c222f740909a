#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tags/formats/wma/asf_header_reader.h"

namespace sonalyne {

// Value bytes of the fixed-size attribute types, little-endian.
std::vector<uint8_t> AsfWordValue(uint16_t value);
std::vector<uint8_t> AsfDWordValue(uint32_t value);
std::vector<uint8_t> AsfQWordValue(uint64_t value);
std::vector<uint8_t> AsfBoolValue(bool value);

// A UTF-16LE name from the file, without its final zero characters.
std::string AsfNameText(std::span<const uint8_t> utf16);

// Builds the attribute of one extended content descriptor or metadata record
// (asfType as stored there). BOOL values, 4 bytes in the former and 2 in the
// latter, are delivered as 4 bytes; "WM/Picture" is repacked.
TAsfAttribute MakeAsfAttribute(std::span<const uint8_t> name, uint16_t asfType,
                               std::span<const uint8_t> value);

// Entries of an object's body, in file order; damage ends the list.
void ReadContentDescription(std::span<const uint8_t> body, std::vector<TAsfAttribute>& out);
void ReadExtendedContentDescription(std::span<const uint8_t> body, std::vector<TAsfAttribute>& out);
// Metadata and Metadata Library records share one layout; only stream 0's are kept.
void ReadMetadataRecords(std::span<const uint8_t> body, std::vector<TAsfAttribute>& out);
// Name and description of the first codec, each at most 127 characters;
// false when the list holds no whole entry.
bool ReadFirstCodec(std::span<const uint8_t> body, std::string& name, std::string& description);

}  // namespace sonalyne
