/*
 * Builds bounded reads on top of TStream's virtual Read, Seek and GetSize. Remaining measures what
 * is left; ReadExact calls Read in int32-sized pieces and zero-fills any shortfall; ReadBytes and
 * Skip check Remaining before they touch any data. Reserve draws on a read budget kept on
 * BudgetOwner, so a wrapper and the stream it wraps share one limit.
 */
#include "platform/io/stream.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace sonalyne {

int64_t TStream::Remaining() {
  const int64_t position = Position();
  const int64_t size = GetSize();
  // A position past the end, which Seek allows, counts as nothing left rather than a negative
  // number.
  return position < 0 || position >= size ? 0 : size - position;
}

bool TStream::ReadExact(void* buffer, int64_t count) {
  if (count <= 0) return count == 0;
  auto* out = static_cast<uint8_t*>(buffer);
  int64_t done = 0;
  while (done < count) {
    const auto piece =
        static_cast<int32_t>(std::min<int64_t>(count - done, std::numeric_limits<int32_t>::max()));
    const int32_t got = Read(out + done, piece);
    if (got <= 0) break;
    done += got;
  }
  if (done < count) {
    std::memset(out + done, 0, static_cast<size_t>(count - done));
    return false;
  }
  return true;
}

bool TStream::Reserve(int64_t count) {
  TStream& owner = BudgetOwner();
  if (count < 0) return false;
  // A negative budget is the unlimited default, so every count is granted.
  if (owner.FReadBudget < 0) return true;
  if (count > owner.FReadBudget) return false;
  owner.FReadBudget -= count;
  return true;
}

bool TStream::ReadBytes(int64_t count, std::vector<uint8_t>& out) {
  out.clear();
  if (count < 0 || count > Remaining() || !Reserve(count)) return false;
  const int64_t start = Position();
  out.resize(static_cast<size_t>(count));
  if (!ReadExact(out.data(), count)) {
    out.clear();
    SetPosition(start);
    return false;
  }
  return true;
}

bool TStream::Skip(int64_t count) {
  if (count < 0 || count > Remaining()) return false;
  return Seek(count, TSeekOrigin::Current) >= 0;
}

}  // namespace sonalyne
