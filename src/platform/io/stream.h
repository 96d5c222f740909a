#pragma once

#include <cstdint>
#include <vector>

namespace sonalyne {

enum class TSeekOrigin { Beginning, Current, End };

// The one stream interface every parser reads through. Implementations never
// read out of bounds: a read near the end returns fewer bytes than asked and
// leaves the rest of the caller's buffer untouched. A seek to a negative
// position fails (returns -1, position unchanged); a seek past the end is
// allowed and later reads there return 0, so "N bytes before the end" on a
// file shorter than N is seen as a failure, not as a read of the start.
class TStream {
 public:
  virtual ~TStream() = default;

  // Returns the number of bytes read (0 at the end, never negative).
  virtual int32_t Read(void* buffer, int32_t count) = 0;
  // Returns the number of bytes written; 0 for streams opened read-only.
  virtual int32_t Write(const void* buffer, int32_t count) = 0;
  // Returns the new position, or -1 when the target would lie before the start.
  virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
  virtual int64_t GetSize() = 0;
  // Returns false when the stream cannot be resized (read-only streams).
  virtual bool SetSize(int64_t newSize) = 0;

  int64_t Position() { return Seek(0, TSeekOrigin::Current); }
  // Returns false when the position is negative.
  bool SetPosition(int64_t position) { return Seek(position, TSeekOrigin::Beginning) == position; }
  // Bytes between the position and the end, 0 when the position is at or past it.
  int64_t Remaining();

  // Reads exactly count bytes. On a short read the bytes not read are set to
  // zero and false is returned, so a damaged file gives zeros, never garbage.
  bool ReadExact(void* buffer, int64_t count);

  // Reads count bytes into out, but only when that many bytes remain: a size
  // field from a file is never trusted with an allocation before this check.
  // On failure out is empty and the position is unchanged.
  bool ReadBytes(int64_t count, std::vector<uint8_t>& out);

  // Skips count bytes forward when that many remain; false otherwise (position unchanged).
  bool Skip(int64_t count);

  // What readers may still take from this stream into memory, in all.
  // ReadBytes charges it, and a reader that allocates from a size field some
  // other way calls Reserve first: a size field never makes a reader hold
  // more, even in a sparse file of gigabytes whose holes read as zeros.
  // Unlimited unless set; file streams set it.
  void SetReadBudget(int64_t bytes) { FReadBudget = bytes; }
  // Takes count bytes from the budget; false (nothing taken) when too few are left.
  bool Reserve(int64_t count);
  // The stream whose budget reads through this one charge: itself, or for a
  // wrapper the stream it wraps.
  virtual TStream& BudgetOwner() { return *this; }

 private:
  int64_t FReadBudget = -1;
};

}  // namespace sonalyne
