/*
 * Serves reads, writes and seeks from one window of the wrapped stream held in FBuf, in either a
 * reading or a writing mode. FStreamPos is the wrapped-stream offset of the window's first byte
 * and FBufPos the caller's place inside it. Requests larger than the buffer drop the window and go
 * straight to the wrapped stream. Written bytes reach the wrapped stream only when flushed: when
 * the buffer fills, on a switch to reading, on a seek outside the window, on SetSize, on a large
 * write or on destruction.
 */
#include "tags/id3/buffered_stream.h"

#include <algorithm>
#include <cstring>

namespace sonalyne {

TBufferedStream::TBufferedStream(TStream& stream)
    : FStream(stream), FStreamPos(std::max<int64_t>(stream.Position(), 0)), FStreamSize(stream.GetSize()) {}

TBufferedStream::~TBufferedStream() {
  if (FWriting) FlushPending();
}

bool TBufferedStream::FlushPending() {
  if (FBufSize == 0) return true;
  return FStream.Write(FBuf.data(), FBufSize) == FBufSize;
}

int32_t TBufferedStream::Read(void* buffer, int32_t count) {
  if (FWriting) {
    FlushPending();
    FWriting = false;
    // The window restarts at the caller's logical place. The SetPosition is needed because the
    // flush left the wrapped stream at FStreamPos + FBufSize, which differs whenever the caller
    // had seeked back inside the window.
    FStreamPos += FBufPos;
    FStream.SetPosition(FStreamPos);
    EmptyBuffer();
  }
  if (count <= 0) return 0;
  auto* out = static_cast<uint8_t*>(buffer);
  if (count > kBufferSize) {
    FStream.SetPosition(FStreamPos + FBufPos);
    const int32_t got = FStream.Read(out, count);
    FStreamPos = FStream.Position();
    EmptyBuffer();
    return got;
  }
  int32_t done = 0;
  while (done < count) {
    // Advancing by FBufSize works because in read mode the wrapped stream already stands at
    // FStreamPos + FBufSize, so the next fetch continues right after the old window.
    if (FBufPos == FBufSize) {
      FStreamPos += FBufSize;
      FBufSize = FStream.Read(FBuf.data(), kBufferSize);
      FBufPos = 0;
      // A short or failed fetch ends the loop; the caller gets the count copied so far.
      if (FBufSize <= 0) {
        FBufSize = 0;
        break;
      }
    }
    const int32_t n = std::min(count - done, FBufSize - FBufPos);
    std::memcpy(out + done, FBuf.data() + FBufPos, static_cast<size_t>(n));
    FBufPos += n;
    done += n;
  }
  return done;
}

int32_t TBufferedStream::Write(const void* buffer, int32_t count) {
  if (count <= 0) return 0;
  const auto* in = static_cast<const uint8_t*>(buffer);
  if (count > kBufferSize) {
    const int64_t logical = FStreamPos + FBufPos;
    if (FWriting) FlushPending();
    FWriting = false;
    // Written at the logical position, also after a read: the wrapped stream
    // then stands at the end of the fetched window, which is not where the
    // caller is.
    FStream.SetPosition(logical);
    const int32_t written = FStream.Write(in, count);
    FStreamPos = FStream.Position();
    FStreamSize = FStream.GetSize();
    EmptyBuffer();
    return written;
  }
  if (!FWriting) {
    // Entering write mode. For example, after reading 10 bytes of a 1024-byte window at 5000,
    // FStreamPos becomes 5010 and the wrapped stream moves there from 6024.
    FStreamPos += FBufPos;
    FStream.SetPosition(FStreamPos);
    EmptyBuffer();
    FWriting = true;
  }
  int32_t done = 0;
  while (done < count) {
    const int32_t n = std::min(count - done, kBufferSize - FBufPos);
    std::memcpy(FBuf.data() + FBufPos, in + done, static_cast<size_t>(n));
    FBufPos += n;
    done += n;
    // FBufSize only grows to the furthest byte written, so a seek back and a shorter rewrite keep
    // the later pending bytes.
    FBufSize = std::max(FBufSize, FBufPos);
    FStreamSize = std::max(FStreamSize, FStreamPos + FBufSize);
    if (FBufPos == kBufferSize) {
      if (!FlushPending()) return done;
      FStreamPos += FBufSize;
      EmptyBuffer();
    }
  }
  return done;
}

int64_t TBufferedStream::Seek(int64_t offset, TSeekOrigin origin) {
  int64_t base = 0;
  if (origin == TSeekOrigin::Current) base = FStreamPos + FBufPos;
  if (origin == TSeekOrigin::End) base = FStreamSize;
  int64_t target;
  // On overflow the target goes to whichever end the offset points toward.
  if (__builtin_add_overflow(base, offset, &target)) target = offset < 0 ? 0 : FStreamSize;
  target = std::clamp<int64_t>(target, 0, FStreamSize);
  // A target inside the window, including its end, only moves FBufPos. No call is made on the
  // wrapped stream, and pending written bytes stay buffered.
  if (target >= FStreamPos && target <= FStreamPos + FBufSize) {
    FBufPos = static_cast<int32_t>(target - FStreamPos);
    return target;
  }
  if (FWriting) {
    FlushPending();
    FWriting = false;
  }
  FStream.SetPosition(target);
  FStreamPos = target;
  EmptyBuffer();
  return target;
}

bool TBufferedStream::SetSize(int64_t newSize) {
  if (newSize == FStreamSize) return true;
  if (FWriting) {
    FlushPending();
    FWriting = false;
  }
  const bool resized = FStream.SetSize(newSize);
  // If the resize fails, the wrapped stream's actual size is adopted. Either way the position
  // moves to the new end.
  FStreamPos = FStreamSize = resized ? newSize : FStream.GetSize();
  FStream.SetPosition(FStreamPos);
  EmptyBuffer();
  return resized;
}

}  // namespace sonalyne
