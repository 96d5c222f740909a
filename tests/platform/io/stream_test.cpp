#include <gtest/gtest.h>

#include <cerrno>

#include "platform/io/file_stream.h"
#include "platform/io/memory_stream.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

TEST(StreamTest, ShortReadZeroFillsAndReports) {
  TMemoryStream stream(std::vector<uint8_t>{1, 2, 3});
  uint8_t buffer[5] = {9, 9, 9, 9, 9};
  EXPECT_FALSE(stream.ReadExact(buffer, 5));
  EXPECT_EQ((std::vector<uint8_t>(buffer, buffer + 5)), (std::vector<uint8_t>{1, 2, 3, 0, 0}));
}

TEST(StreamTest, ReadBytesRefusesSizesBeyondTheEnd) {
  TMemoryStream stream(std::vector<uint8_t>(10, 7));
  stream.SetPosition(4);
  std::vector<uint8_t> out;
  EXPECT_FALSE(stream.ReadBytes(200'000'000, out));
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(stream.Position(), 4);
  EXPECT_TRUE(stream.ReadBytes(6, out));
  EXPECT_EQ(out.size(), 6u);
}

TEST(StreamTest, SeekBeforeStartFailsAndPastEndReadsNothing) {
  TMemoryStream stream(std::vector<uint8_t>(10, 1));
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
  int error = -1;
  auto stream = TFileStream::Open(dir / "a.bin", &error);
  ASSERT_TRUE(stream);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(stream->GetSize(), 5);
  char text[5];
  EXPECT_TRUE(stream->ReadExact(text, 5));
  EXPECT_EQ(std::string(text, 5), "hello");
  EXPECT_EQ(stream->Write("x", 1), 0);

  EXPECT_FALSE(TFileStream::Open(dir / "missing.bin", &error));
  EXPECT_EQ(error, ENOENT);
  EXPECT_FALSE(TFileStream::Open(dir.Path(), &error));
  EXPECT_EQ(error, EISDIR);
}

}  // namespace
}  // namespace sonalyne
