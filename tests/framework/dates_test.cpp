/*
 * Pins down how dates are parsed, printed, compared and turned into spans, mostly at the edges:
 * leap days, the first and last year, overflow, negative spans and midnight. The cases are plain
 * calls without an engine, and SortTool's maximum is checked along with them.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <limits>

#include "framework/my_tool.h"
#include "framework/tools/small_tools.h"
#include "framework/tools/time_tool.h"

namespace quorix {
namespace {

TEST(Dates, TheTextFormReadsBackTheSame) {
    for (const char* text :
         {"2026/03/07 09:05:00", "2024/02/29 23:59:59", "0001/01/01 00:00:00", "9999/12/31 23:59:59"}) {
        EXPECT_EQ(MyTool::GetTimeByTimeString(text).ToString(), text);
    }
    // Single digits, a T as separator, missing seconds, outer spaces and a missing time are
    // accepted. In the last case hh is the twelve-hour clock, so 13 gives 01, and ff cuts 108
    // milliseconds to 10.
    EXPECT_EQ(DateTime::Parse("2026-3-7T9:05"), DateTime(2026, 3, 7, 9, 5));
    EXPECT_EQ(DateTime::Parse(" 2026/3/7 "), DateTime(2026, 3, 7));
    EXPECT_EQ(DateTime(2017, 4, 1, 13, 16, 32, 108).ToString("yy年M月d日 hh.ff"), "17年4月1日 01.10");
}

TEST(Dates, WhatIsNoDateIsRefused) {
    for (const char* text : {"", "soon", "2026/03", "2025/02/29", "2026/13/01", "2026/259/1",
                             "2026/03/07 24:00:00", "2026/03/07 09", "2026/03/07 09:05:00 x",
                             "99999999999/1/1", "-1/1/1", "Sat, 07 Foo 2026 09:05:00 GMT"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    EXPECT_THROW(MyTool::GetTimeByTimeString("soon"), std::invalid_argument);
    EXPECT_THROW(MyTool::GetTimeBySpan("12x"), std::invalid_argument);
}

TEST(Dates, WebDatesAndStampsBecomeLocalTime) {
    // In this POSIX form the sign is reversed: CST-8 lies eight hours east of UTC, so 19:05 GMT
    // becomes 03:05 on the next day. The C library takes up the new zone through tzset.
    setenv("TZ", "CST-8", 1);
    tzset();
    EXPECT_EQ(DateTime::Parse("Sat, 07 Mar 2026 19:05:00 GMT"), DateTime(2026, 3, 8, 3, 5));
    EXPECT_EQ(MyTool::GetTimeBySpan("86400"), DateTime(1970, 1, 2, 8));
    // The stamp counts the given clock fields without taking off the eight hours: one day and 0.6
    // seconds is 86400.6, which goes up to 86401.
    EXPECT_EQ(MyTool::GetTimeStamp(DateTime(1970, 1, 2, 0, 0, 0, 600)), "86401");
}

TEST(Dates, SecondsBetweenDatesAreWholeNeverNegativeAndSaturate) {
    const DateTime ten(2026, 3, 7, 10);
    EXPECT_EQ(MyTool::GetSeconds(ten, ten.AddSeconds(-1)), 0);
    // The difference is 1.2 seconds, cut to 1; subtracting the seconds shown on the clock would
    // give 2.
    EXPECT_EQ(MyTool::GetSeconds(ten.AddSeconds(0.9), ten.AddSeconds(2.1)), 1);
    EXPECT_EQ(MyTool::GetSeconds(ten, ten.AddDays(2)), 172800);
    EXPECT_EQ(MyTool::GetSeconds(DateTime::MinValue(), ten), std::numeric_limits<int>::max());
    EXPECT_EQ(ten.AddDays(-1e300), DateTime::MinValue());
}

TEST(Dates, DaysEndAtMidnight) {
    const DateTime late(2026, 12, 31, 23, 59);
    EXPECT_TRUE(MyTool::IsSameDay(late, late.AddHours(-23)));
    EXPECT_FALSE(MyTool::IsSameDay(late, late.AddSeconds(120)));
    // Lead days follow elapsed time and not midnights: 36 hours is a day and a half, cut toward
    // zero to one day, though two midnights lie between.
    EXPECT_EQ(TimeTool::GetLeadDay(late, late.AddHours(36)), -1);
    EXPECT_EQ(TimeTool::GetLeadDay(late.AddHours(36), late), 1);
}

TEST(Dates, SpansDropTheFractionAndShowDaysOnlyWhenThereAreAny) {
    EXPECT_EQ(MyTool::GetSpanFormat(3599.9999), "00:59:59");
    EXPECT_EQ(MyTool::GetSpanFormat(90061), "1.01:01:01");
    // The fraction is cut toward zero before the sign is written, so -61.5 shows 61 seconds with a
    // minus, and -0.5 becomes a plain zero.
    EXPECT_EQ(MyTool::GetSpanFormat(-61.5), "-00:01:01");
    EXPECT_EQ(MyTool::GetSpanFormat(-0.5), "00:00:00");
}

TEST(SortTool, TheGreatestValueStartsFromZero) {
    EXPECT_EQ(SortTool::GetIntArrayMaxValue({}), 0);
    EXPECT_EQ(SortTool::GetIntArrayMaxValue(std::vector{-5, -2}), 0);
    EXPECT_EQ(SortTool::GetIntArrayMaxValue(std::vector{3, 9, 1}), 9);
}

}  // namespace
}  // namespace quorix
