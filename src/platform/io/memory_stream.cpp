/*
 * TMemoryStream keeps a byte vector and a position. Reads copy out of the vector, writes grow it,
 * and Seek follows the same rules as the file stream.
 */
#include "platform/io/memory_stream.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace sonalyne {

int32_t TMemoryStream::Read(void* buffer, int32_t count) {
  const auto size = static_cast<int64_t>(FBytes.size());
  // A position at or past the end reads nothing.
  if (count <= 0 || FPosition >= size) return 0;
  const auto n = static_cast<int32_t>(std::min<int64_t>(count, size - FPosition));
  std::memcpy(buffer, FBytes.data() + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

int32_t TMemoryStream::Write(const void* buffer, int32_t count) {
  if (count <= 0) return 0;
  const int64_t end = FPosition + count;
  // Writing past the end grows the vector and zero-fills the gap: with a size of 4 and a position
  // of 10, writing 2 bytes gives 12 bytes, with bytes 4 to 9 zero.
  if (end > static_cast<int64_t>(FBytes.size())) FBytes.resize(static_cast<size_t>(end));
  std::memcpy(FBytes.data() + FPosition, buffer, static_cast<size_t>(count));
  FPosition = end;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
  int64_t base = 0;
  if (origin == TSeekOrigin::Current) base = FPosition;
  if (origin == TSeekOrigin::End) base = static_cast<int64_t>(FBytes.size());
  if ((offset > 0 && base > std::numeric_limits<int64_t>::max() - offset) || base + offset < 0) return -1;
  FPosition = base + offset;
  return FPosition;
}

bool TMemoryStream::SetSize(int64_t newSize) {
  if (newSize < 0) return false;
  FBytes.resize(static_cast<size_t>(newSize));
  // A position beyond the new size is pulled back to it.
  FPosition = std::min(FPosition, newSize);
  return true;
}

}  // namespace sonalyne
