/*
 * Decodes the values held in MP4 item children: text, big-endian integers and flags. Each getter
 * sets AlreadyParsed once it has looked at a value. TMP4Atom::GetAsText reads only the first data
 * child and picks the text or integer path by its DataType.
 */
#include "tags/formats/mp4/mp4_atom.h"

#include "platform/io/byte_order.h"
#include "platform/text/text_encoding.h"

namespace sonalyne {
namespace {

bool IsIntegerType(uint32_t dataType) {
  return dataType == 0 || dataType == 21;
}

}  // namespace

std::string TMP4AtomData::GetAsText() const {
  if (DataType != 1) return {};
  AlreadyParsed = true;
  return SanitizeUtf8(Data.Bytes());
}

bool TMP4AtomData::GetAsInteger(uint64_t& value) const {
  value = 0;
  const auto& bytes = Data.Bytes();
  const bool integer = IsIntegerType(DataType);
  AlreadyParsed = true;
  switch (bytes.size()) {
    case 1:
      if (integer) value = bytes[0];
      return true;
    case 2:
      if (integer) value = LoadBigEndian16(bytes.data());
      return true;
    case 4:
      if (integer) value = LoadBigEndian32(bytes.data());
      return true;
    case 6:
      if (!integer) return false;
      // Bytes 00 01 00 00 00 02 give 1 << 32 | 2 = 4294967298.
      value = uint64_t{LoadBigEndian16(bytes.data())} << 32 | LoadBigEndian32(bytes.data() + 2);
      return true;
    case 8:
      if (!integer) return false;
      value = LoadBigEndian64(bytes.data());
      return true;
    default:
      return false;
  }
}

uint64_t TMP4AtomData::IntegerOrZero() const {
  uint64_t value = 0;
  return GetAsInteger(value) ? value : 0;
}

bool TMP4AtomData::GetAsBool() const {
  uint64_t value = 0;
  // The size test comes first, so a 2-byte value of 1 still yields false.
  return Data.Bytes().size() == 1 && GetAsInteger(value) && value != 0;
}

std::string TMP4AtomText::GetAsText() const {
  const auto& bytes = Data.Bytes();
  if (bytes.size() <= 3) return {};
  AlreadyParsed = true;
  // The first four bytes are the child's version and flags, not text.
  return SanitizeUtf8(std::span(bytes).subspan(4));
}

std::string TMP4Atom::GetAsText() const {
  if (Datas.empty()) return {};
  const TMP4AtomData& data = *Datas.front();
  AlreadyParsed = true;
  if (data.DataType == 1) return data.GetAsText();
  uint64_t value = 0;
  // A DataType 21 value of the two bytes 01 00 gives "256".
  return data.GetAsInteger(value) ? std::to_string(value) : std::string();
}

}  // namespace sonalyne
