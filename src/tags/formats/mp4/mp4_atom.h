#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/memory_stream.h"
#include "tags/formats/mp4/mp4_atom_header.h"

namespace sonalyne {

class TMP4Tag;
class TMP4Atom;

// One "data" child of an item.
class TMP4AtomData {
 public:
  TMP4AtomData(const TMP4Atom* parent, int index) : Parent(parent), Index(index) {}

  // The value as UTF-8 for DataType 1, else empty.
  std::string GetAsText() const;
  // A big-endian unsigned number of 1, 2, 4, 6 (16-bit high and 32-bit low
  // part) or 8 bytes. The 1, 2 and 4 byte forms succeed for every type but read
  // the bytes only for DataType 0 or 21; the 6 and 8 byte forms succeed only
  // for those types. Other sizes fail.
  bool GetAsInteger(uint64_t& value) const;
  // The value of GetAsInteger cut to the width, 0 when it fails.
  uint8_t GetAsInteger8() const { return static_cast<uint8_t>(IntegerOrZero()); }
  uint16_t GetAsInteger16() const { return static_cast<uint16_t>(IntegerOrZero()); }
  uint32_t GetAsInteger32() const { return static_cast<uint32_t>(IntegerOrZero()); }
  uint64_t GetAsInteger48() const { return IntegerOrZero() & 0xFFFFFFFFFFFFull; }
  uint64_t GetAsInteger64() const { return IntegerOrZero(); }
  // The 1-byte form, non-zero meaning true.
  bool GetAsBool() const;

  TMemoryStream Data;
  uint32_t DataType = 0;  // version byte and type indicator: 1 UTF-8, 0 or 21 integer
  uint32_t Reserved = 0;  // the locale bytes in memory order
  const TMP4Atom* Parent;
  int Index;
  mutable bool AlreadyParsed = false;

 private:
  uint64_t IntegerOrZero() const;
};

// The "mean" or "name" child of a freeform item: four bytes of version and
// flags, then UTF-8 text.
class TMP4AtomText {
 public:
  explicit TMP4AtomText(const TMP4Atom* parent) : Parent(parent) {}
  // The text after the first four bytes; empty for three bytes or fewer.
  std::string GetAsText() const;

  TMemoryStream Data;
  const TMP4Atom* Parent;
  mutable bool AlreadyParsed = false;
};
using TMP4Atommean = TMP4AtomText;
using TMP4Atomname = TMP4AtomText;

// One item of the ilst atom.
class TMP4Atom {
 public:
  TMP4Atom(const TMP4Tag* parent, int index) : mean(this), name(this), Parent(parent), FIndex(index) {}
  TMP4Atom(const TMP4Atom&) = delete;
  TMP4Atom& operator=(const TMP4Atom&) = delete;

  // From the first data child: its text for DataType 1, else its number in
  // decimal when GetAsInteger succeeds, else empty.
  std::string GetAsText() const;
  int Count() const { return static_cast<int>(Datas.size()); }
  int Index() const { return FIndex; }

  TAtomName ID{};
  uint32_t Size = 0;  // as read from the file
  TMP4Atommean mean;
  TMP4Atomname name;
  std::vector<std::unique_ptr<TMP4AtomData>> Datas;
  uint32_t Flags = 0;
  const TMP4Tag* Parent;
  mutable bool AlreadyParsed = false;

 private:
  int FIndex;
};

}  // namespace sonalyne
