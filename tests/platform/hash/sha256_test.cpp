/*
 * Checks FileSha256: uppercase hex digests for small files and for content larger than one read
 * block, and an empty string for a missing path, a directory or a cancelled run.
 */
#include "platform/hash/sha256.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace sonalyne {
namespace {

TEST(Sha256Test, HashesContentAcrossBlocksAndFailsEmpty) {
  test::TTempDir dir;
  test::WriteFile(dir / "abc", "abc");
  EXPECT_EQ(FileSha256(dir / "abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  test::WriteFile(dir / "empty", "");
  EXPECT_EQ(FileSha256(dir / "empty"), "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
  // Larger than one read block: the same bytes give the same digest, one more byte another.
  const std::string big(3 * 1024 * 1024 + 7, 'x');
  test::WriteFile(dir / "big1", big);
  test::WriteFile(dir / "big2", big);
  test::WriteFile(dir / "big3", big + "x");
  EXPECT_EQ(FileSha256(dir / "big1"), FileSha256(dir / "big2"));
  EXPECT_NE(FileSha256(dir / "big1"), FileSha256(dir / "big3"));
  EXPECT_EQ(FileSha256(dir / "missing"), "");
  EXPECT_EQ(FileSha256(dir.Path()), "");
  // The flag is already set before the call, so even a readable file gives an empty result.
  const std::atomic<bool> cancelled{true};
  EXPECT_EQ(FileSha256(dir / "big1", &cancelled), "");
}

}  // namespace
}  // namespace sonalyne
