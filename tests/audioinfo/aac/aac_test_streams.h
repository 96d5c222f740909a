/*
 * Builds AAC test streams byte by byte. TBitWriter packs header fields, and ADTSFrame and
 * ADIFHeader lay out the two header kinds from plain structs. Join, Head and Text glue pieces
 * together or cut a file short, and the tag builders add ID3v2 or ID3v1 tags. The defaults in
 * TADTSFrame and TADIFHeader give a valid stream, so each test sets only the fields it varies.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace sonalyne::test {

using TByteVector = std::vector<uint8_t>;

// Writes bit fields most significant bit first, as AAC headers store them.
class TBitWriter {
 public:
  // Writes the low count bits of value, highest first. A zero byte is appended each time the bit
  // count reaches a byte boundary, so an unfinished last byte is padded with zero bits. For
  // example, Put(0xFFF, 12).Put(1, 1) gives FF F8.
  TBitWriter& Put(uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) {
      if (FBits % 8 == 0) FBytes.push_back(0);
      if ((value >> i) & 1u) FBytes.back() |= static_cast<uint8_t>(0x80u >> (FBits % 8));
      ++FBits;
    }
    return *this;
  }
  const TByteVector& Bytes() const { return FBytes; }

 private:
  TByteVector FBytes;
  int FBits = 0;
};

inline TByteVector Join(std::initializer_list<TByteVector> parts) {
  TByteVector out;
  for (const auto& part : parts)
    out.insert(out.end(), part.begin(), part.end());
  return out;
}

// count is clamped to the size, so asking for more bytes than exist returns a plain copy.
inline TByteVector Head(const TByteVector& bytes, size_t count) {
  return TByteVector(bytes.begin(),
                     bytes.begin() + static_cast<std::ptrdiff_t>(std::min(count, bytes.size())));
}

inline TByteVector Text(std::string_view text) {
  return TByteVector(text.begin(), text.end());
}

// An ID3v2.4 header whose synchsafe size field says bodySize, followed by that
// many zero bytes when withBody.
inline TByteVector ID3v2Tag(uint32_t bodySize, bool withBody = true) {
  // The header is "ID3", major version 4, revision 0 and flags 0, followed by four size bytes of
  // seven bits each. For example, 4086 becomes 0, 0, 0x1F, 0x76. The 10 header bytes are not
  // counted in bodySize.
  TByteVector tag = {'I', 'D', '3', 4, 0, 0};
  for (int shift = 21; shift >= 0; shift -= 7)
    tag.push_back(static_cast<uint8_t>((bodySize >> shift) & 0x7F));
  if (withBody) tag.resize(tag.size() + bodySize, 0);
  return tag;
}

inline TByteVector ID3v1Tag() {
  TByteVector tag = Text("TAG");
  // 128 bytes in all: "TAG", then spaces.
  tag.resize(128, ' ');
  return tag;
}

struct TADTSFrame {
  bool MPEG2 = false;
  uint32_t ObjectType = 1;  // profile code minus one: 1 is LC
  uint32_t SampleRateIndex = 4;
  uint32_t ChannelConfig = 2;
  uint32_t Length = 372;  // header included
  uint32_t Fullness = 0x7FF;
};

// One ADTS frame: the 7-byte header and Length - 7 payload bytes.
inline TByteVector ADTSFrame(const TADTSFrame& f) {
  TBitWriter w;
  // The fields add up to 56 bits, so the header is exactly 7 bytes. Length goes into 13 bits, so
  // only its low 13 bits are kept.
  w.Put(0xFFF, 12).Put(f.MPEG2 ? 1 : 0, 1).Put(0, 2).Put(1, 1);
  w.Put(f.ObjectType, 2).Put(f.SampleRateIndex, 4).Put(0, 1).Put(f.ChannelConfig, 3);
  w.Put(0, 4).Put(f.Length, 13).Put(f.Fullness, 11).Put(0, 2);
  TByteVector frame = w.Bytes();
  // A Length under 7 leaves the bare 7-byte header, so lengths 0 or 3 still produce 7 bytes. The
  // payload filler is 0x5A.
  if (f.Length > frame.size()) frame.resize(f.Length, 0x5A);
  return frame;
}

// f is taken by value, so only the copy's Length changes from frame to frame.
inline TByteVector ADTSFrames(TADTSFrame f, std::initializer_list<uint32_t> lengths) {
  TByteVector out;
  for (uint32_t length : lengths) {
    f.Length = length;
    const TByteVector frame = ADTSFrame(f);
    out.insert(out.end(), frame.begin(), frame.end());
  }
  return out;
}

// The three element counts go into 4-bit fields and LfeElements into 2 bits, so at most 15
// elements of each kind and 3 LFE elements reach the stream intact.
struct TADIFHeader {
  bool CopyrightId = false;
  bool VBR = false;
  uint32_t BitRate = 256000;
  uint32_t ObjectType = 1;
  uint32_t SampleRateIndex = 3;
  std::vector<bool> FrontIsPair = {true};
  std::vector<bool> SideIsPair;
  std::vector<bool> BackIsPair;
  uint32_t LfeElements = 0;
  bool MonoMixdown = false;
  bool StereoMixdown = false;
  bool MatrixMixdown = false;
};

// An ADIF header with one program configuration element, then a few payload bytes.
inline TByteVector ADIFHeader(const TADIFHeader& h) {
  TBitWriter w;
  for (char c : std::string_view("ADIF"))
    w.Put(static_cast<uint8_t>(c), 8);
  w.Put(h.CopyrightId ? 1 : 0, 1);
  if (h.CopyrightId)
    for (int i = 0; i < 9; ++i)
      w.Put(0xA5, 8);
  w.Put(0, 1).Put(0, 1);  // original/copy, home
  w.Put(h.VBR ? 1 : 0, 1).Put(h.BitRate, 23).Put(0, 4);
  // Only CBR headers carry the 20-bit fullness, so VBR moves every later field 20 bits earlier.
  if (!h.VBR) w.Put(0xFFFFF, 20);  // buffer fullness
  w.Put(0, 4).Put(h.ObjectType, 2).Put(h.SampleRateIndex, 4);
  w.Put(static_cast<uint32_t>(h.FrontIsPair.size()), 4);
  w.Put(static_cast<uint32_t>(h.SideIsPair.size()), 4);
  w.Put(static_cast<uint32_t>(h.BackIsPair.size()), 4);
  w.Put(h.LfeElements, 2).Put(0, 3).Put(0, 4);
  w.Put(h.MonoMixdown ? 1 : 0, 1);
  if (h.MonoMixdown) w.Put(0xF, 4);
  w.Put(h.StereoMixdown ? 1 : 0, 1);
  if (h.StereoMixdown) w.Put(0xF, 4);
  w.Put(h.MatrixMixdown ? 1 : 0, 1);
  if (h.MatrixMixdown) w.Put(0x7, 3);
  // Each element is a pair flag and a 4-bit tag, written as front, then side, then back, matching
  // the counts above.
  for (const auto* group : {&h.FrontIsPair, &h.SideIsPair, &h.BackIsPair})
    for (bool pair : *group)
      w.Put(pair ? 1 : 0, 1).Put(0xF, 4);
  for (uint32_t i = 0; i < h.LfeElements; ++i)
    w.Put(0xF, 4);
  TByteVector bytes = w.Bytes();
  // 64 filler bytes follow the header, so the stream goes on past it.
  bytes.resize(bytes.size() + 64, 0x33);
  return bytes;
}

}  // namespace sonalyne::test
