/*
 * Answers date and countdown questions through `DateTime` and `MyTool`, with the device's clock as
 * the source of the present. `GetDateTimeServer` goes over the network instead: it fetches a
 * reply, cuts the stamp out of it, converts that to local time and prints it.
 */
#include "framework/tools/time_tool.h"

#include "engine/core/log.h"
#include "engine/platform/http.h"
#include "framework/my_tool.h"
#include "framework/settings.h"
#include "framework/time/web_clock.h"

namespace quorix {

TimeSpan TimeTool::GetLeadTimeSpanLocal(const std::string& leaveTime) {
    return {std::abs((GetLocalTime() - DateTime::Parse(leaveTime)).milliseconds)};
}

bool TimeTool::IsSameDay(DateTime lastdat) {
    return MyTool::IsSameDay(GetServerTime(), lastdat);
}

DateTime TimeTool::GetTimeBySpan(const std::string& timeStamp) {
    Log::Info("时间戳1：{}", timeStamp);
    // The same stamp in ticks of 100 ns.
    Log::Info("时间戳2：{}0000000", timeStamp);
    return MyTool::GetTimeBySpan(timeStamp);
}

std::string TimeTool::GetTimeStamp() {
    return MyTool::GetTimeStamp(GetLocalTime());
}

std::string TimeTool::GetSpanFormat(double seconds) {
    return MyTool::GetSpanFormat(seconds);
}

std::string TimeTool::TimeToMidnight(DateTime now) {
    // Midnight of the next day less now: 22:30:00 leaves 5400 seconds, and exactly 00:00 leaves
    // the full 86,400.
    return GetSpanFormat((now.Date().AddDays(1) - now).TotalSeconds());
}

std::string TimeTool::GetWebClient(const std::string& url) {
    const HttpResponse response =
        Http::Get().Send({.url = url, .timeoutMilliseconds = kClockTimeoutMilliseconds});
    if (response.Ok()) return response.body;
    // The failure shows only in the log, since the caller gets a string either way.
    Log::Info("{}", response.error);
    return GetTimeStamp();
}

std::string TimeTool::GetDateTimeServer() {
    return GetTimeBySpan(StampOfTimeReply(GetWebClient(settings::TimeServiceUrl()))).ToString();
}

void TimeTool::GetLeadTimeDemo() {
    const TimeSpan passed = GetLocalTime() - DateTime(2020, 1, 1);
    Log::Info("元旦(2020/1/1 00:00:00)已经过去{}天，累计{}小时", passed.TotalDays(), passed.TotalHours());
}

void TimeTool::FromatTime() {
    // The values tell similar patterns apart: hour 13 is "13" under "HH" but "01" under "hh", and
    // month 4 is "4" under "M" but "04" under "MM".
    const DateTime sample(2017, 4, 1, 13, 16, 32, 108);
    for (const char* pattern : {"y yy yyyy", "M MM", "d dd", "H HH", "h hh", "m mm", "s ss", "f ff fff",
                                "yyyyMMdd", "yyyy-MM-dd", "yyyy/M/d", "yyyy年M月d日", "HH:mm", "HH:mm:ss",
                                "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm:ss.fff", "yyyyMMddHHmmssfff"}) {
        sample.ToString(pattern);
    }
}

}  // namespace quorix
