#pragma once

#include <string>

#include "framework/time/date_time.h"

namespace quorix {

/// Dates and countdowns on the device's clock, which also stands in for the server's.
/// A text that is no date, or no stamp, throws std::invalid_argument.
class TimeTool {
public:
    static DateTime GetLocalTime() { return DateTime::Now(); }
    static DateTime GetServerTime() { return DateTime::Now(); }
    /// At 00:00.
    static DateTime GetToDay() { return GetLocalTime().Date(); }
    static DateTime GetFutureDay(int day) { return GetToDay().AddDays(day); }
    /// Whole days of `d1` - `d2`, truncated towards zero.
    static int GetLeadDay(DateTime d1, DateTime d2) { return static_cast<int>((d1 - d2).TotalDays()); }
    /// How far that date is from now, in either direction.
    static TimeSpan GetLeadTimeSpanLocal(const std::string& leaveTime);

    /// Whether the date is today.
    static bool IsSameDay(DateTime lastdat);
    static bool IsSameDay(const std::string& formatStr) { return IsSameDay(DateTime::Parse(formatStr)); }

    /// The local time of a Unix stamp.
    static DateTime GetTimeBySpan(const std::string& timeStamp);
    /// The Unix stamp of the wall clock, read as if it were UTC.
    static std::string GetTimeStamp();

    static std::string GetSpanFormat(double seconds);
    /// The time left until midnight.
    static std::string GetCountDwonDayLocal() { return TimeToMidnight(GetLocalTime()); }
    static std::string GetCountDwonDayServer() { return TimeToMidnight(GetServerTime()); }
    static std::string GetFormatTimeServer(const std::string& form) { return GetServerTime().ToString(form); }

    /// Blocks. The body of the reply, or `GetTimeStamp` after a failure.
    static std::string GetWebClient(const std::string& url);
    /// Blocks. The time of the public time service as "yyyy/MM/dd HH:mm:ss".
    static std::string GetDateTimeServer();

    // Usage samples.

    /// Logs the time since New Year 2020.
    static void GetLeadTimeDemo();
    /// Writes one date with a range of patterns and keeps nothing.
    static void FromatTime();

private:
    static std::string TimeToMidnight(DateTime now);
};

}  // namespace quorix
