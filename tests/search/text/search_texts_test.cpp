/*
 * Checks the text helpers: byte counts shown in 1024-based units, seconds as hours, minutes,
 * seconds and hundredths, whole-second durations with a day count, and the whole seconds between
 * two TDateTime values.
 */
#include "search/text/search_texts.h"

#include <gtest/gtest.h>

namespace sonalyne {
namespace {

TEST(SearchTextsTest, FileSizeToText) {
  struct TCase {
    int64_t Bytes;
    const char* Text;
  };
  // Each unit step divides by 1024, so 5000000 bytes is 4.768 MB and shows as 4.77 MB. 1048575
  // stays in KB although it rounds to 1024.00.
  const TCase cases[] = {{1023, "1023 Byte"},   {-1, "-1 Byte"},        {1024, "1.00 KB"},
                         {123456, "120.60 KB"}, {5000000, "4.77 MB"},   {1048575, "1024.00 KB"},
                         {3000000, "2.86 MB"},  {1LL << 40, "1.00 TB"}, {INT64_MAX, "8.00 EB"}};
  for (const auto& c : cases)
    EXPECT_EQ(FileSizeToText(c.Bytes), c.Text) << c.Bytes;
  // The second argument sets the decimal separator.
  EXPECT_EQ(FileSizeToText(3000000, ','), "2,86 MB");
}

TEST(SearchTextsTest, SecondsToTimeText) {
  struct TCase {
    double Seconds;
    const char* Text;
  };
  // Hundredths are cut, not rounded: 59.999 stays 59.99 instead of carrying to a minute. Hours are
  // not capped at two digits, so 360000 seconds shows as 100 hours.
  const TCase cases[] = {{185.5, "00:03:05.50"},        {3725.129, "01:02:05.12"}, {0, "00:00:00.00"},
                         {4294967295.0, "00:00:00.00"}, {360000, "100:00:00.00"},  {59.999, "00:00:59.99"}};
  for (const auto& c : cases)
    EXPECT_EQ(SecondsToTimeText(c.Seconds), c.Text) << c.Seconds;
}

TEST(SearchTextsTest, DurationTextAndSecondsBetween) {
  EXPECT_EQ(DurationText(0), "00:00:00");
  EXPECT_EQ(DurationText(3661), "01:01:01");
  // From one day up a day count is put in front, with "day" for exactly one day.
  EXPECT_EQ(DurationText(86400 + 3661), "1 day 01:01:01");
  EXPECT_EQ(DurationText(3 * 86400 + 5), "3 days 00:00:05");

  // TDateTime counts days, so adding 90.4/86400 adds 90.4 seconds. The result drops the fraction,
  // giving 90.
  const TDateTime start = 45000.25;
  EXPECT_EQ(SecondsBetween(start, start + 90.4 / 86400), 90);
  EXPECT_EQ(SecondsBetween(start + 90.4 / 86400, start), 90);
  EXPECT_EQ(SecondsBetween(start, start + 1 + 61.0 / 86400), 86400 + 61);
  EXPECT_EQ(SecondsBetween(start, start - 1 - 61.0 / 86400), -86400 + 61);
  // An infinite end is expected to give 0.
  EXPECT_EQ(SecondsBetween(0, 1.0 / 0.0), 0);
}

}  // namespace
}  // namespace sonalyne
