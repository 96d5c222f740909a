/*
 * Reads Ogg pages one after another from a borrowed stream. A header is the 27 fixed bytes
 * followed by as many lacing bytes as byte 26 states, and TOggHeader::Assign unpacks them. A
 * page's data size is the sum of its lacing values. GetNextPageData appends one page's data to a
 * target stream. GetNextPageHeader checks "OggS", then either copies or skips the whole page. Both
 * move the source past the page and add one to LastPageQueried.
 */
#include "tags/formats/ogg/ogg_page_reader.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace sonalyne {

void TOggHeader::Assign(const uint8_t* bytes, size_t count) {
  std::array<uint8_t, kFullSize> raw{};
  // Copies at most kFullSize bytes; any shortfall stays zero in raw.
  std::memcpy(raw.data(), bytes, std::min(count, raw.size()));
  const uint8_t* p = raw.data();
  std::copy_n(p, 4, ID.begin());
  StreamVersion = p[4];
  TypeFlag = p[5];
  std::copy_n(p + 6, 8, AbsolutePosition.begin());
  std::copy_n(p + 14, 4, Serial.begin());
  std::copy_n(p + 18, 4, PageNumber.begin());
  std::copy_n(p + 22, 4, Checksum.begin());
  Segments = p[26];
  // Lacing slots beyond Segments stay zero, whatever bytes follow the header.
  LacingValues.fill(0);
  // Segments is at most 255, which fits LacingValues, and 27 + 255 = 282 = kFullSize.
  std::copy_n(p + kFixedSize, Segments, LacingValues.begin());
}

// For example, lacing values 255, 255 and 10 give 520 data bytes.
int64_t TOggHeader::DataSize() const {
  int64_t size = 0;
  for (int i = 0; i < Segments; ++i)
    size += LacingValues[static_cast<size_t>(i)];
  return size;
}

TOGGStream::TOGGStream(TStream& source) : FSource(source) {
  const int64_t start = FSource.Position();
  std::array<uint8_t, TOggHeader::kFullSize> raw{};
  // raw starts zeroed, so a header cut short yields zero fields rather than stale bytes.
  FSource.ReadExact(raw.data(), raw.size());
  FirstOGGHeader.Assign(raw.data(), raw.size());
  FSource.SetPosition(start);
}

bool TOGGStream::ReadHeader(TOggHeader& header) {
  std::array<uint8_t, TOggHeader::kFullSize> raw{};
  if (!FSource.ReadExact(raw.data(), TOggHeader::kFixedSize)) return false;
  // Byte 26 holds the segment count, which is how many lacing bytes follow.
  FSource.ReadExact(raw.data() + TOggHeader::kFixedSize, raw[26]);
  header.Assign(raw.data(), raw.size());
  return true;
}

bool TOGGStream::GetNextPageData(TStream& target) {
  TOggHeader header;
  if (!ReadHeader(header)) return false;
  ++LastPageQueried;
  std::vector<uint8_t> data;
  // The data is read in full before target is touched, so a short read appends nothing.
  if (!FSource.ReadBytes(header.DataSize(), data)) return false;
  const int64_t position = target.Position();
  // Writes at the end of target, then restores the caller's position.
  target.Seek(0, TSeekOrigin::End);
  const bool written = data.empty() || target.Write(data.data(), static_cast<int32_t>(data.size())) ==
                                           static_cast<int32_t>(data.size());
  target.SetPosition(position);
  return written;
}

bool TOGGStream::GetNextPageHeader(TOggHeader& header, TStream* target) {
  const int64_t start = FSource.Position();
  std::array<uint8_t, TOggHeader::kFullSize> raw{};
  FSource.ReadExact(raw.data(), TOggHeader::kFixedSize);
  if (raw[0] != 'O' || raw[1] != 'g' || raw[2] != 'g' || raw[3] != 'S') {
    FSource.SetPosition(start);
    return false;
  }
  FSource.ReadExact(raw.data() + TOggHeader::kFixedSize, raw[26]);
  header.Assign(raw.data(), raw.size());
  // For example, 27 + 3 lacing bytes + 520 data bytes = a 550-byte page.
  const int64_t pageSize = TOggHeader::kFixedSize + header.Segments + header.DataSize();
  // Rewinds so the copy or skip covers the page header too.
  FSource.SetPosition(start);
  if (target != nullptr) {
    std::vector<uint8_t> page;
    if (!FSource.ReadBytes(pageSize, page)) return false;
    target->Write(page.data(), static_cast<int32_t>(page.size()));
  } else {
    // A last page cut short still counts with its declared size; the next
    // header read there fails.
    FSource.Seek(pageSize, TSeekOrigin::Current);
  }
  ++LastPageQueried;
  return true;
}

}  // namespace sonalyne
