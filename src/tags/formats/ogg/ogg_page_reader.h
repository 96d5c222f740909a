#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/io/stream.h"

namespace sonalyne {

// An Ogg page header exactly as stored (numbers little-endian).
struct TOggHeader {
  std::array<uint8_t, 4> ID{};  // "OggS"
  uint8_t StreamVersion = 0;
  uint8_t TypeFlag = 0;
  std::array<uint8_t, 8> AbsolutePosition{};  // granule position
  std::array<uint8_t, 4> Serial{};
  std::array<uint8_t, 4> PageNumber{};
  std::array<uint8_t, 4> Checksum{};
  uint8_t Segments = 0;  // number of lacing values
  std::array<uint8_t, 255> LacingValues{};

  static constexpr int kFixedSize = 27;
  static constexpr int kFullSize = 282;

  bool HasOggSignature() const { return ID == std::array<uint8_t, 4>{'O', 'g', 'g', 'S'}; }
  // Fills the fields from bytes as stored; missing bytes count as zero.
  void Assign(const uint8_t* bytes, size_t count);
  int64_t DataSize() const;
};

// Reads Ogg pages one after the other from a stream it does not own. Neither
// the checksums nor packet boundaries are looked at: tag readers only need the
// concatenated page data of the header pages.
class TOGGStream {
 public:
  // Reads the header at the current position into FirstOGGHeader and returns
  // to that position.
  explicit TOGGStream(TStream& source);

  // Appends the data of the page at the current position to the end of
  // target (whose position is left where it was). False, with nothing
  // appended, when fewer than 27 header bytes or fewer data bytes than the
  // lacing values declare are left. Does not check "OggS".
  bool GetNextPageData(TStream& target);
  // Reads the header of the page at the current position. False (position
  // unchanged) when it does not start with "OggS"; otherwise copies the whole
  // page to target, or skips it when target is null.
  bool GetNextPageHeader(TOggHeader& header, TStream* target = nullptr);

  int64_t GetPosition() { return FSource.Position(); }
  int64_t GetSize() { return FSource.GetSize(); }

  TOggHeader FirstOGGHeader;
  int64_t LastPageQueried = 0;

 private:
  bool ReadHeader(TOggHeader& header);

  TStream& FSource;
};

}  // namespace sonalyne
