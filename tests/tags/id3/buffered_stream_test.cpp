/*
 * Tests TBufferedStream by wrapping a TCountingStream, which counts the Read and Write calls that
 * reach an in-memory stream of known bytes. Each test drives the buffered stream through reads,
 * seeks and writes. It then checks the returned positions and counts, and compares the bytes
 * against the wrapped stream's own buffer. The tests show that reads inside the current window
 * cost no extra inner read. They also show that large reads bypass the window, and that pending
 * writes reach the inner stream before the next read or when the buffered stream is destroyed.
 */
#include "tags/id3/buffered_stream.h"

#include <gtest/gtest.h>

#include <numeric>

#include "platform/io/memory_stream.h"

namespace sonalyne {
namespace {

// Counts the calls that reach the wrapped stream.
class TCountingStream final : public TStream {
 public:
  explicit TCountingStream(size_t size) : FInner(MakeBytes(size)) {}
  // Every call is counted, including calls that return fewer bytes than asked, so the counts
  // measure how many calls reach the inner stream rather than how many bytes.
  int32_t Read(void* buffer, int32_t count) override {
    ++Reads;
    return FInner.Read(buffer, count);
  }
  int32_t Write(const void* buffer, int32_t count) override {
    ++Writes;
    return FInner.Write(buffer, count);
  }
  // Seek, GetSize and SetSize pass straight through without being counted, so the tests see only
  // reads and writes.
  int64_t Seek(int64_t offset, TSeekOrigin origin) override { return FInner.Seek(offset, origin); }
  int64_t GetSize() override { return FInner.GetSize(); }
  bool SetSize(int64_t size) override { return FInner.SetSize(size); }
  const std::vector<uint8_t>& Bytes() const { return FInner.Bytes(); }

  int Reads = 0;
  int Writes = 0;

 private:
  static std::vector<uint8_t> MakeBytes(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
      bytes[i] = static_cast<uint8_t>(i * 7 + i / 256);
    return bytes;
  }
  TMemoryStream FInner;
};

TEST(BufferedStreamTest, SmallReadsAndSeeksInsideTheWindowCostOneRead) {
  TCountingStream inner(5000);
  TBufferedStream stream(inner);
  uint8_t a[3], b[3];
  ASSERT_EQ(stream.Read(a, 3), 3);
  // Seek returns the new absolute position, so moving back 3 from position 3 gives 0 and the
  // second read must come from the same fill.
  EXPECT_EQ(stream.Seek(-3, TSeekOrigin::Current), 0);
  ASSERT_EQ(stream.Read(b, 3), 3);
  EXPECT_EQ(inner.Reads, 1);
  EXPECT_EQ(std::vector<uint8_t>(a, a + 3), std::vector<uint8_t>(b, b + 3));
}

TEST(BufferedStreamTest, SeekToTheWindowEndKeepsBufferAndRefillsFromThere) {
  TCountingStream inner(5000);
  TBufferedStream stream(inner);
  uint8_t byte;
  stream.Read(&byte, 1);
  // Position 1024 is where the test expects the first fill to end, so landing there needs no inner
  // read yet, while the next Read must fill again from 1024.
  EXPECT_EQ(stream.Seek(1024, TSeekOrigin::Beginning), 1024);
  EXPECT_EQ(inner.Reads, 1);
  ASSERT_EQ(stream.Read(&byte, 1), 1);
  EXPECT_EQ(byte, inner.Bytes()[1024]);
  EXPECT_EQ(inner.Reads, 2);
}

TEST(BufferedStreamTest, SeekPastTheEndClampsAndReadsNothing) {
  TCountingStream inner(100);
  TBufferedStream stream(inner);
  // Seeks are clamped into the range 0 to the stream size rather than failing: 500 from the
  // beginning gives 100, and -500 from there gives 0.
  EXPECT_EQ(stream.Seek(500, TSeekOrigin::Beginning), 100);
  EXPECT_EQ(stream.Seek(-500, TSeekOrigin::Current), 0);
  EXPECT_EQ(stream.Seek(0, TSeekOrigin::End), 100);
  uint8_t byte;
  // At the end of the stream, Read returns 0 instead of an error.
  EXPECT_EQ(stream.Read(&byte, 1), 0);
}

TEST(BufferedStreamTest, LargeReadBypassesTheBufferFromTheLogicalPosition) {
  TCountingStream inner(5000);
  TBufferedStream stream(inner);
  uint8_t byte;
  stream.Read(&byte, 1);
  std::vector<uint8_t> big(2000);
  // A read this large is expected to skip the window, yet it must start at logical position 1 and
  // not where the inner stream stopped after the first fill.
  ASSERT_EQ(stream.Read(big.data(), 2000), 2000);
  EXPECT_TRUE(std::equal(big.begin(), big.end(), inner.Bytes().begin() + 1));
  EXPECT_EQ(stream.Position(), 2001);
  ASSERT_EQ(stream.Read(&byte, 1), 1);
  EXPECT_EQ(byte, inner.Bytes()[2001]);
}

TEST(BufferedStreamTest, WritesArePassedOnBeforeReadingContinues) {
  TCountingStream inner(3000);
  {
    TBufferedStream stream(inner);
    stream.Seek(10, TSeekOrigin::Beginning);
    const uint8_t data[4] = {0xAA, 0xBB, 0xCC, 0xDD};
    ASSERT_EQ(stream.Write(data, 4), 4);
    // Written bytes are held in the buffered stream, so nothing has reached the inner stream yet.
    EXPECT_EQ(inner.Writes, 0);
    uint8_t next;
    ASSERT_EQ(stream.Read(&next, 1), 1);
    // One inner Write carries all four pending bytes, and it happens before the read is served.
    EXPECT_EQ(inner.Writes, 1);
    // The read continues right after the written bytes, at 10 + 4 = 14.
    EXPECT_EQ(next, inner.Bytes()[14]);
    EXPECT_EQ(inner.Bytes()[10], 0xAA);
    EXPECT_EQ(inner.Bytes()[13], 0xDD);
    // Pending bytes at destruction are passed on too.
    stream.Write(data, 2);
  }
  // After the read of byte 14 the position is 15, so the two bytes written last land at 15 and 16
  // when the destructor flushes them.
  EXPECT_EQ(inner.Bytes()[15], 0xAA);
  EXPECT_EQ(inner.Bytes()[16], 0xBB);
}

}  // namespace
}  // namespace sonalyne
