/*
 * Tests the byte streams: TMemoryStream over a vector and TFileStream opened from a path share
 * ReadExact, ReadBytes, Seek and Reserve. The memory tests cover short reads, oversized requests
 * and seeking outside the data. The file tests cover how Open reports why it failed through an
 * errno-style out value, that only regular files open, that very long paths work and that the size
 * is fixed at open, and that ReadBytes and Reserve on a file draw on one allowance of
 * kFileReadBudget bytes.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io/file_stream.h"
#include "platform/io/memory_stream.h"
#include "platform/io/open_file.h"
#include "support/hostile_files.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

TEST(StreamTest, ShortReadZeroFillsAndReports) {
  TMemoryStream stream(std::vector<uint8_t>{1, 2, 3});
  uint8_t buffer[5] = {9, 9, 9, 9, 9};
  // Only 3 of 5 bytes exist: the call fails but copies those 3 and zeroes the other 2, so a caller
  // sees zeros instead of the earlier 9s.
  EXPECT_FALSE(stream.ReadExact(buffer, 5));
  EXPECT_EQ((std::vector<uint8_t>(buffer, buffer + 5)), (std::vector<uint8_t>{1, 2, 3, 0, 0}));
}

TEST(StreamTest, ReadBytesRefusesSizesBeyondTheEnd) {
  TMemoryStream stream(std::vector<uint8_t>(10, 7));
  stream.SetPosition(4);
  std::vector<uint8_t> out;
  // 200 million bytes against 6 remaining is refused before anything is read: out stays empty and
  // the position stays 4, and the exact 6 then succeed.
  EXPECT_FALSE(stream.ReadBytes(200'000'000, out));
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(stream.Position(), 4);
  EXPECT_TRUE(stream.ReadBytes(6, out));
  EXPECT_EQ(out.size(), 6u);
}

TEST(StreamTest, SeekBeforeStartFailsAndPastEndReadsNothing) {
  TMemoryStream stream(std::vector<uint8_t>(10, 1));
  // End − 128 would be −118, so the seek fails with −1 and leaves the position at 0; seeking past
  // the end is allowed, and a read there gives 0 bytes and Remaining 0.
  EXPECT_EQ(stream.Seek(-128, TSeekOrigin::End), -1);
  EXPECT_EQ(stream.Position(), 0);
  EXPECT_EQ(stream.Seek(5, TSeekOrigin::End), 15);
  uint8_t byte = 0;
  EXPECT_EQ(stream.Read(&byte, 1), 0);
  EXPECT_EQ(stream.Remaining(), 0);
}

TEST(FileStreamTest, ReadsAFileAndTellsMissingFromOtherFailures) {
  test::TTempDir dir;
  test::WriteFile(dir / "a.bin", "hello");
  // Starting at −1 makes the check that Open writes 0 on success meaningful.
  int error = -1;
  auto stream = TFileStream::Open(dir / "a.bin", &error);
  ASSERT_TRUE(stream);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(stream->GetSize(), 5);
  char text[5];
  EXPECT_TRUE(stream->ReadExact(text, 5));
  EXPECT_EQ(std::string(text, 5), "hello");
  // A file stream only reads: Write returns 0.
  EXPECT_EQ(stream->Write("x", 1), 0);

  EXPECT_FALSE(TFileStream::Open(dir / "missing.bin", &error));
  EXPECT_EQ(error, ENOENT);
  EXPECT_FALSE(TFileStream::Open(dir.Path(), &error));
  EXPECT_EQ(error, EISDIR);
  // Neither blocks nor reads for ever: a FIFO waits for a writer, /dev/zero never ends.
  ASSERT_EQ(::mkfifo((dir / "fifo.mp3").c_str(), 0600), 0);
  EXPECT_FALSE(TFileStream::Open(dir / "fifo.mp3", &error));
  // A FIFO and a character device both give kNotRegularFile, an own code apart from errno values.
  EXPECT_EQ(error, kNotRegularFile);
  EXPECT_FALSE(TFileStream::Open("/dev/zero", &error));
  EXPECT_EQ(error, kNotRegularFile);
}

TEST(FileStreamTest, OpensPathsOfAnyLengthAndReadsTheFileAsItWasWhenOpened) {
  test::TTempDir dir;
  // Twenty levels of 250-character names make a path over 4096 bytes, the Linux PATH_MAX, and
  // StatPath, Open and OpenPath must still reach the file.
  const auto deep = test::MakeDeepTree(dir / "deep", 20, std::string(250, 'd'), "a.bin", "hello");
  ASSERT_GT(deep.native().size(), 4096u);
  struct stat info {};
  EXPECT_EQ(StatPath(deep, info), 0);
  EXPECT_EQ(info.st_size, 5);
  auto stream = TFileStream::Open(deep);
  ASSERT_TRUE(stream);
  // Bytes written after the open are not part of what is read.
  const int fd = OpenPath(deep, O_WRONLY | O_APPEND);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, " world", 6), 6);
  ::close(fd);
  // The file now holds 11 bytes, yet the size stays 5 and a read from 3 returns only 2.
  EXPECT_EQ(stream->GetSize(), 5);
  stream->SetPosition(3);
  char text[8] = {};
  EXPECT_EQ(stream->Read(text, 8), 2);
}

TEST(FileStreamTest, ReadersOfAFileShareOneBudget) {
  test::TTempDir dir;
  // Gigabytes of holes: every size field in them could be "believed".
  test::WriteSparseFile(dir / "sparse.bin", "x", uint64_t{2} << 30);
  auto stream = TFileStream::Open(dir / "sparse.bin");
  ASSERT_TRUE(stream);
  std::vector<uint8_t> out;
  // One byte over the allowance is refused with nothing read; half is then taken by the read, and
  // Reserve accepts at most the other half, after which even one more byte fails.
  EXPECT_FALSE(stream->ReadBytes(kFileReadBudget + 1, out));
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(stream->ReadBytes(kFileReadBudget / 2, out));
  EXPECT_FALSE(stream->Reserve(kFileReadBudget / 2 + 1));
  EXPECT_TRUE(stream->Reserve(kFileReadBudget / 2));
  EXPECT_FALSE(stream->ReadBytes(1, out));
  // Memory streams, made of what was already taken, have no budget.
  TMemoryStream memory(std::vector<uint8_t>(10));
  // A memory stream accepts a reservation of 2^40 bytes.
  EXPECT_TRUE(memory.Reserve(int64_t{1} << 40));
}

}  // namespace
}  // namespace sonalyne
